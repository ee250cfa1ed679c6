/*
 * Expands party placeholders in story text and escapes outside text for rich-text display. The
 * member function fetches the party's records and hands them to the free function, which collects
 * the tags from the original text, works out a word for each and replaces it throughout a copy.
 * Since tags are collected before any replacement, inserted words are never scanned for new ones.
 */
#include "state/Pronouns.h"

#include "state/Global.h"
#include "state/Lord.h"

#include <vector>

#include <spdlog/spdlog.h>

using eng::Var;

// Escaping the opening bracket alone is enough, as a lone "]" starts nothing: "[b]" becomes
// "[lb]b]".
std::string 富文本转义(const std::string& 文本) {
    std::string out;
    out.reserve(文本.size());
    for (char ch : 文本) {
        if (ch == '[') out += "[lb]";
        else out += ch;
    }
    return out;
}

namespace {

// Empty parts are kept, so "队伍::名称" gives three parts, the middle one empty.
std::vector<std::string> 切分(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The limit of nine digits keeps std::stoi within int: 999999999 still fits.
bool 全是数字(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

std::string 规则词(const std::string& rule, const Var& hero) {
    static const char* 性别[] = {"男", "女", "其他", "不详"};
    static const char* 代词[] = {"他", "她", "它", "他/她"};
    static const char* 指代[] = {"先生", "女士", "", ""};
    static const char* 其他1[] = {"弟弟", "妹妹", "家伙", "家伙"};
    int sex = hero.get("性别", 0).ii();
    // A value outside 0 to 3 reads as 不详, which also keeps the table indexes in range.
    if (sex < 0 || sex > 3) sex = 3;
    if (rule == "名称") return 富文本转义(hero.get("名称", "").s());
    if (rule == "性别") return 性别[sex];
    if (rule == "代词") return 代词[sex];
    if (rule == "指代") return 指代[sex];
    if (rule == "其他1") return 其他1[sex];
    return "(!游戏错误!)";
}

void 全部替换(std::string& text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skipping past the inserted text keeps the loop finite even when to contains from.
        at += to.size();
    }
}

}  // namespace

std::string 替换代词(const std::string& 内容, const eng::Array& 队伍) {
    // Tags in text order: "[^", one or more characters other than "]" and "^", "^]".
    std::vector<std::string> tags;
    for (size_t at = 内容.find("[^"); at != std::string::npos; at = 内容.find("[^", at + 1)) {
        size_t j = at + 2;
        while (j < 内容.size() && 内容[j] != ']' && 内容[j] != '^') ++j;
        if (j > at + 2 && j + 1 < 内容.size() && 内容[j] == '^' && 内容[j + 1] == ']')
            tags.push_back(内容.substr(at, j + 2 - at));
    }
    std::string out = 内容;
    for (const std::string& tag : tags) {
        const auto parts = 切分(tag.substr(2, tag.size() - 4), ':');
        if (parts.size() < 3) {
            spdlog::warn("替换代词: tag {} has fewer than three parts, left as it is", tag);
            continue;
        }
        if (!全是数字(parts[1])) continue;  // its rebuilt form cannot be in the text
        const int n = std::stoi(parts[1]);
        std::string word = "(!游戏错误!)";
        if (parts[0] == "队伍" && n < static_cast<int>(队伍.size())) word = 规则词(parts[2], 队伍[static_cast<size_t>(n)]);
        // The tag is rebuilt from its parsed parts, so only the plain form matches: "[^队伍:01:名称^]"
        // is rebuilt with 1 and stays in the text. A repeated tag is fully replaced the first
        // time, and its later turns find nothing. An N beyond the party puts the error word in the
        // text.
        全部替换(out, "[^" + parts[0] + ":" + std::to_string(n) + ":" + parts[2] + "^]", word);
    }
    return out;
}

std::string LordData::替换代词(const std::string& 内容) const {
    // Text without a tag opening returns early and spares gathering the party's records.
    if (内容.find("[^") == std::string::npos) return 内容;
    return ::替换代词(内容, Global->探索_队伍英雄数据());
}
