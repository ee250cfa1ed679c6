/*
 * Reads the game's C++ sources and JSON tables as plain text, so that checks can ask which
 * literals and constants reach which calls. Each source is first split into code with blanked
 * comments and the spans of its strings; then its constants are gathered, its own first, those of
 * included headers next and reference aliases last. The call search walks that code and works out
 * each argument from these constants. Blanking keeps the length, so one offset is valid in both
 * the raw text and the code. On the table side, values are visited with a path that can be matched
 * against a pattern.
 */
#include "BuildPaths.h"
#include "ContentScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/Json.h"

namespace fs = std::filesystem;
using eng::Var;

namespace 校验 {
namespace {

// Bytes from 0x80 up belong to UTF-8 sequences, so a Chinese name counts as one word. The
// parameter is unsigned because isalnum is undefined for negative values.
bool 标识符字节(unsigned char c) { return c == '_' || std::isalnum(c) || c >= 0x80; }

std::string 去空白(std::string s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// The code with comments blanked, and the spans of its string literals.
void 切分(const std::string& t, std::string& 代码, std::vector<std::pair<size_t, size_t>>& 串) {
    代码 = t;
    const size_t n = t.size();
    size_t i = 0;
    // Newlines survive and every other byte becomes one space, so offsets and line numbers stay
    // the same as in the raw text.
    auto 抹 = [&](size_t a, size_t b) {
        for (size_t k = a; k < b && k < n; ++k)
            if (代码[k] != '\n') 代码[k] = ' ';
    };
    while (i < n) {
        const char c = t[i];
        if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            size_t e = t.find('\n', i);
            if (e == std::string::npos) e = n;
            抹(i, e);
            i = e;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
            size_t e = t.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            抹(i, e);
            i = e;
        } else if (c == 'R' && i + 1 < n && t[i + 1] == '"' && (i == 0 || !标识符字节(t[i - 1]) || t[i - 1] == '8')) {
            // A raw string ends only at its own delimiter: R"x(a)x" is closed by )x", and quotes
            // or backslashes inside mean nothing. The condition above refuses an R that ends a
            // longer identifier, but lets the 8 of a u8R prefix through.
            const size_t open = t.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + t.substr(i + 2, open - i - 2) + "\"";
            size_t e = t.find(close, open);
            e = e == std::string::npos ? n : e + close.size();
            串.push_back({i, e});
            i = e;
        } else if (c == '"') {
            // A backslash takes the next byte with it, so \" does not end the string. A newline
            // does, which keeps an unclosed quote from swallowing the following lines.
            size_t e = i + 1;
            while (e < n && t[e] != '"' && t[e] != '\n') e += t[e] == '\\' ? 2 : 1;
            // Stepping by two can overshoot the end of the text, hence the min. The span is
            // half-open and includes both quotes.
            e = std::min(n, e + 1);
            串.push_back({i, e});
            i = e;
        } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(t[i - 1])) && i + 1 < n &&
                                  std::isdigit(static_cast<unsigned char>(t[i + 1])))) {
            // Character literals are skipped without being recorded; otherwise the quote in '"'
            // would open a string. The condition above leaves out digit separators, as in 1'000.
            size_t e = i + 1;
            while (e < n && t[e] != '\'' && t[e] != '\n') e += t[e] == '\\' ? 2 : 1;
            i = std::min(n, e + 1);
        } else {
            ++i;
        }
    }
}

std::string 反转义(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        // Besides \n and \t, an escape yields the character after the backslash, which is right
        // for \" and \\.
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    return out;
}

// Where the statement holding 位置 starts: after the last ";", "{" or "}" before it.
size_t 语句起点(const std::string& 代码, size_t 位置) {
    size_t i = 位置;
    while (i > 0 && 代码[i - 1] != ';' && 代码[i - 1] != '{' && 代码[i - 1] != '}') --i;
    return i;
}

// The identifier ending just before 位置 (spaces skipped), and where it starts.
std::string 前一个名字(const std::string& 代码, size_t 位置, size_t* 起 = nullptr) {
    size_t e = 位置;
    while (e > 0 && std::isspace(static_cast<unsigned char>(代码[e - 1]))) --e;
    // Nothing but identifier bytes are taken, so the result is empty when a bracket or an operator
    // stands there.
    size_t a = e;
    while (a > 0 && 标识符字节(static_cast<unsigned char>(代码[a - 1]))) --a;
    if (起) *起 = a;
    return 代码.substr(a, e - a);
}

// Matches whole words: "const" is not found in "constexpr", which is why callers ask for both.
bool 有词(const std::string& s, const std::string& 词) {
    for (size_t at = s.find(词); at != std::string::npos; at = s.find(词, at + 1)) {
        const bool before = at == 0 || !标识符字节(static_cast<unsigned char>(s[at - 1]));
        const size_t end = at + 词.size();
        const bool after = end >= s.size() || !标识符字节(static_cast<unsigned char>(s[end]));
        if (before && after) return true;
    }
    return false;
}

// NAME = "text" of a const char* or string declaration, and NAME = 12 of an int one.
void 读常量(const 源文件& f, std::map<std::string, std::string>& 文字, std::map<std::string, int64_t>& 整数,
            const std::vector<std::pair<size_t, size_t>>& 串, std::map<std::string, std::string>& 别名) {
    const std::string& c = f.代码;
    for (const auto& [a, b] : 串) {
        // Works backwards from each literal: over the spaces to a "=", then to the name, then to
        // the start of the statement. For const char* A = "x"; the name is A and decl is "const
        // char* ".
        size_t i = a;
        while (i > 0 && std::isspace(static_cast<unsigned char>(c[i - 1]))) --i;
        // A second look one byte back rules out the comparisons ==, !=, <= and >=.
        if (i == 0 || c[i - 1] != '=' || (i >= 2 && (c[i - 2] == '=' || c[i - 2] == '!' || c[i - 2] == '<' || c[i - 2] == '>')))
            continue;
        size_t start = 0;
        const std::string name = 前一个名字(c, i - 1, &start);
        if (name.empty()) continue;
        const std::string decl = c.substr(语句起点(c, start), start - 语句起点(c, start));
        // Not a parameter's default nor a reference: a constant of its own.
        if (decl.find('(') != std::string::npos || decl.find('&') != std::string::npos) continue;
        if (!(有词(decl, "const") || 有词(decl, "constexpr")) || !(有词(decl, "char") || decl.find("string") != std::string::npos))
            continue;
        // The literal is the whole value: "a" + b is built at run time.
        size_t after = b;
        while (after < c.size() && std::isspace(static_cast<unsigned char>(c[after]))) ++after;
        if (after < c.size() && c[after] != ';' && c[after] != ',') continue;
        // emplace keeps the first value when a name is declared twice.
        if (auto v = 读字面(c, a)) 文字.emplace(name, *v);
    }
    // A constant reference to a text constant: "const std::string& 房 = 房间前缀;".
    for (size_t at = c.find("& "); at != std::string::npos; at = c.find("& ", at + 1)) {
        const size_t s0 = 语句起点(c, at);
        const std::string head = c.substr(s0, at - s0);
        if (!有词(head, "const") || head.find('(') != std::string::npos || head.find("string") == std::string::npos) continue;
        const size_t end = c.find(';', at);
        if (end == std::string::npos) continue;
        const std::string body = c.substr(at + 2, end - at - 2);
        const size_t eq = body.find(" = ");
        if (eq == std::string::npos) continue;
        const std::string name = 去空白(body.substr(0, eq)), from = 去空白(body.substr(eq + 3));
        bool idents = !name.empty() && !from.empty();
        // Both sides must be bare identifiers, so a reference bound to a call or a longer
        // expression is passed over. The pair is only noted here; 源 looks up its value once the
        // header constants are in.
        for (unsigned char ch : name + from) idents = idents && 标识符字节(ch);
        if (idents) 别名.emplace(name, from);
    }
    for (const char* kw : {"int ", "int64_t "}) {
        for (size_t at = c.find(kw); at != std::string::npos; at = c.find(kw, at + 1)) {
            // Rejects a match inside a longer type name, such as the end of "uint ".
            if (at > 0 && 标识符字节(static_cast<unsigned char>(c[at - 1]))) continue;
            const size_t s0 = 语句起点(c, at);
            const std::string head = c.substr(s0, at - s0);
            if (!(有词(head, "const") || 有词(head, "constexpr"))) continue;
            const size_t end = c.find(';', at);
            if (end == std::string::npos) continue;
            const std::string body = c.substr(at + std::string(kw).size(), end - at - std::string(kw).size());
            if (body.find('(') != std::string::npos || body.find('{') != std::string::npos) continue;
            std::stringstream parts(body);
            std::string part;
            // One declaration may hold several constants: constexpr int A = 1, B = 2; gives both A
            // and B.
            while (std::getline(parts, part, ',')) {
                const size_t eq = part.find('=');
                if (eq == std::string::npos) continue;
                const std::string name = 去空白(part.substr(0, eq)), value = 去空白(part.substr(eq + 1));
                if (name.empty() || value.empty()) continue;
                char* stop = nullptr;
                const long long v = std::strtoll(value.c_str(), &stop, 10);
                // The number must fill the whole value: "12" is kept, while "A + 1" and "0x10" are
                // dropped because the parse stops early.
                if (stop && *stop == '\0') 整数.emplace(name, v);
            }
        }
    }
}

bool 在串中(const std::vector<std::pair<size_t, size_t>>& 串, size_t at) {
    // The spans are in ascending order and do not overlap, so only the last one starting at or
    // before the offset can hold it. With spans {5, 9} and {20, 25}, offset 8 is inside and 9 is
    // not.
    auto it = std::upper_bound(串.begin(), 串.end(), at, [](size_t v, const auto& s) { return v < s.first; });
    if (it == 串.begin()) return false;
    --it;
    return at >= it->first && at < it->second;
}

// The value of terms joined by "+" at the top level when each is a literal, a
// std::string of one, or a text constant of the file; none otherwise.
std::optional<std::string> 拼接(const 源文件& f, const std::string& t) {
    std::vector<std::string> terms;
    size_t from = 0;
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '"') {
            size_t end = 0;
            if (!读字面(t, i, &end)) return std::nullopt;
            // Jumps over the literal, so a "+" or a bracket in its text does not split the terms;
            // the loop's own ++i makes up for the - 1.
            i = end - 1;
        } else if (t[i] == '(' || t[i] == '[' || t[i] == '{') {
            ++depth;
        } else if (t[i] == ')' || t[i] == ']' || t[i] == '}') {
            --depth;
        } else if (t[i] == '+' && depth == 0) {
            terms.push_back(去空白(t.substr(from, i - from)));
            from = i + 1;
        }
    }
    terms.push_back(去空白(t.substr(from)));
    // A single term is no join; 评估 has already tried it as a literal and as a constant.
    if (terms.size() < 2) return std::nullopt;
    std::string out;
    for (std::string term : terms) {
        for (const char* wrap : {"std::string(", "std::string_view("})
            if (term.rfind(wrap, 0) == 0 && !term.empty() && term.back() == ')')
                term = 去空白(term.substr(std::string(wrap).size(), term.size() - std::string(wrap).size() - 1));
        if (term.empty()) return std::nullopt;
        size_t end = 0;
        // The literal must reach the end of the term, or something else follows it and the value
        // is not known.
        if (auto v = 读字面(term, 0, &end); v && end == term.size()) {
            out += *v;
            continue;
        }
        // Constants are stored without their scope, so the qualifier is cut off before the lookup.
        if (const size_t q = term.rfind("::"); q != std::string::npos) term = term.substr(q + 2);
        auto it = f.文字常量.find(term);
        // One unknown term makes the whole value unknown; a partial text is never returned.
        if (it == f.文字常量.end()) return std::nullopt;
        out += it->second;
    }
    return out;
}

// Tries the readings from the most to the least certain: literal, named constant, number, join of
// constants, and last a mere sign that a literal takes part. 起 is the offset of 文字 in f.代码 and
// must belong to the untrimmed text, since string spans are compared with it further down.
实参 评估(const 源文件& f, std::string 文字, const std::vector<std::pair<size_t, size_t>>& 串, size_t 起) {
    实参 a;
    a.文字 = 去空白(文字);
    const std::string& t = a.文字;
    if (t.empty()) return a;
    // Lone literals, adjacent ones joined, and std::string("...").
    std::string inner = t;
    for (const char* wrap : {"std::string(", "std::string_view("})
        if (inner.rfind(wrap, 0) == 0 && inner.back() == ')') inner = 去空白(inner.substr(std::string(wrap).size(), inner.size() - std::string(wrap).size() - 1));
    if (inner.front() == '"') {
        std::string joined;
        size_t i = 0;
        bool lone = true;
        while (i < inner.size()) {
            // Only white space may stand between adjacent literals: "a" "b" becomes ab, while "a"
            // + x leaves the loop and goes on to the later readings.
            if (inner[i] != '"') {
                if (!std::isspace(static_cast<unsigned char>(inner[i]))) {
                    lone = false;
                    break;
                }
                ++i;
                continue;
            }
            size_t end = 0;
            auto v = 读字面(inner, i, &end);
            if (!v) {
                lone = false;
                break;
            }
            joined += *v;
            i = end;
        }
        if (lone) {
            a.字面 = joined;
            return a;
        }
    }
    // A named constant (qualified or not).
    std::string name = t;
    if (const size_t q = name.rfind("::"); q != std::string::npos) name = name.substr(q + 2);
    bool ident = !name.empty();
    for (unsigned char ch : name) ident = ident && 标识符字节(ch);
    if (ident) {
        if (auto it = f.文字常量.find(name); it != f.文字常量.end()) a.字面 = it->second;
        if (auto it = f.整数常量.find(name); it != f.整数常量.end()) a.整数 = it->second;
    }
    if (!a.字面 && !a.整数) {
        char* stop = nullptr;
        const long long v = std::strtoll(t.c_str(), &stop, 10);
        // The whole argument must be a decimal number; "3 * n" stops at the space and stays
        // unknown.
        if (stop && *stop == '\0') a.整数 = v;
    }
    if (a.字面) return a;
    // Literals and text constants joined by "+": 野 + "8_选项A".
    if (auto joined = 拼接(f, t)) {
        a.字面 = joined;
        return a;
    }
    // Built at run time: a literal joined to something by "+".
    for (const auto& [s, e] : 串) {
        // Considers only strings that begin inside this argument.
        if (s < 起 || s >= 起 + 文字.size()) continue;
        size_t after = e;
        while (after < 起 + 文字.size() && (f.代码[after] == ' ' || f.代码[after] == ')')) ++after;
        size_t before = s;
        while (before > 起 && f.代码[before - 1] == ' ') --before;
        if (before >= 起 + 1 && f.代码[before - 1] == '(') {  // std::string("...")
            size_t b2 = before - 1;
            while (b2 > 起 && f.代码[b2 - 1] == ' ') --b2;
            // 11 is the length of "std::string"; moving before its start lets a "+" in front of
            // the wrapper be seen as well.
            if (b2 >= 起 + 11 && f.代码.compare(b2 - 11, 11, "std::string") == 0) before = b2 - 11;
            while (before > 起 && f.代码[before - 1] == ' ') --before;
        }
        // In std::string("房_") + id the scan after the literal skips the ")" and the space and
        // meets the "+", so the argument is marked as containing a literal though its full value
        // is unknown.
        if ((after < 起 + 文字.size() && f.代码[after] == '+') || (before > 起 && f.代码[before - 1] == '+')) {
            a.含字面 = true;
            break;
        }
    }
    // A choice between literals: cond ? "A" : "B".
    const size_t q = t.find(" ? "), colon = q == std::string::npos ? q : t.find(" : ", q);
    if (colon != std::string::npos) {
        const std::string x = 去空白(t.substr(q + 3, colon - q - 3)), y = 去空白(t.substr(colon + 3));
        auto lx = 读字面(x, 0), ly = 读字面(y, 0);
        size_t ex = 0, ey = 0;
        // Each branch must be one literal and nothing more; for cond ? "A" : "B" both values
        // become candidates.
        if (lx && ly && 读字面(x, 0, &ex) && 读字面(y, 0, &ey) && ex == x.size() && ey == y.size()) {
            a.候选 = {*lx, *ly};
            // With all possible values known, the argument no longer counts as partly known, even
            // if a "+" in the condition had marked it.
            a.含字面 = false;
        }
    }
    return a;
}

}  // namespace

int 源文件::行(size_t 位置) const {
    return 1 + static_cast<int>(std::count(原文.begin(), 原文.begin() + static_cast<long>(std::min(位置, 原文.size())), '\n'));
}

// Expects the offset to be at the opening quote or at the R of a raw string, and gives nothing for
// anything else or for an unclosed literal. 终 is written only on success and then points just past
// the closing quote, so callers can continue from there.
std::optional<std::string> 读字面(const std::string& 代码, size_t 位置, size_t* 终) {
    if (位置 >= 代码.size()) return std::nullopt;
    if (代码[位置] == 'R' && 位置 + 1 < 代码.size() && 代码[位置 + 1] == '"') {
        const size_t open = 代码.find('(', 位置 + 2);
        if (open == std::string::npos) return std::nullopt;
        const std::string close = ")" + 代码.substr(位置 + 2, open - 位置 - 2) + "\"";
        const size_t e = 代码.find(close, open);
        if (e == std::string::npos) return std::nullopt;
        if (终) *终 = e + close.size();
        // Raw text is returned as it stands; only ordinary literals go through 反转义.
        return 代码.substr(open + 1, e - open - 1);
    }
    if (代码[位置] != '"') return std::nullopt;
    size_t e = 位置 + 1;
    while (e < 代码.size() && 代码[e] != '"' && 代码[e] != '\n') e += 代码[e] == '\\' ? 2 : 1;
    if (e >= 代码.size() || 代码[e] != '"') return std::nullopt;
    if (终) *终 = e + 1;
    return 反转义(代码.substr(位置 + 1, e - 位置 - 1));
}

源文件 源(std::string 路径, std::string 文本, const std::function<std::optional<std::string>(const std::string&)>& 头文件) {
    源文件 f;
    f.路径 = std::move(路径);
    f.原文 = std::move(文本);
    切分(f.原文, f.代码, f.串);
    std::map<std::string, std::string> aliases;
    读常量(f, f.文字常量, f.整数常量, f.串, aliases);
    // A name the file also takes as a parameter or a variable is not that constant there:
    // "& NAME", "string NAME", "* NAME" or "auto NAME" before ",", ")", " =" or ";", not
    // in a constant's own declaration. One pass over the file.
    std::set<std::string> declared;
    for (const char* form : {"& ", "string ", "* ", "auto "}) {
        const std::string key = form;
        for (size_t at = f.代码.find(key); at != std::string::npos; at = f.代码.find(key, at + 1)) {
            size_t e = at + key.size();
            const size_t n0 = e;
            while (e < f.代码.size() && 标识符字节(static_cast<unsigned char>(f.代码[e]))) ++e;
            if (e == n0 || e >= f.代码.size()) continue;
            const char next = f.代码[e];
            const bool ends = next == ',' || next == ')' || next == ';' || (next == ' ' && e + 1 < f.代码.size() && f.代码[e + 1] == '=');
            if (!ends) continue;
            const size_t s0 = 语句起点(f.代码, at);
            const std::string head = f.代码.substr(s0, at - s0);
            // A "(" in the head tells a parameter from a constant: in void f(const std::string& 名)
            // the name counts as declared, while const std::string& 房 = 房间前缀; does not.
            if (有词(head, "constexpr") || (有词(head, "const") && head.find('(') == std::string::npos)) continue;
            declared.insert(f.代码.substr(n0, e - n0));
        }
    }
    // Applied only to constants coming from headers; the file's own constants are kept whatever
    // this set holds.
    auto shadowed = [&](const std::string& n) { return declared.count(n) > 0; };
    if (头文件) {
        // The constants of the project headers it includes, where the file has none of that name.
        for (size_t at = f.代码.find("#include \""); at != std::string::npos; at = f.代码.find("#include \"", at + 1)) {
            // 10 is the length of the searched text, up to and including the opening quote.
            const size_t a = at + 10, b = f.代码.find('"', a);
            if (b == std::string::npos) break;
            // Each header's constants are read once per run.
            static std::map<std::string, std::shared_ptr<const 源文件>> headers;
            const std::string inc = f.代码.substr(a, b - a);
            // The cache is keyed by the include text alone and shared by all calls, so the first
            // reader's answer for a header serves every later file. A header that cannot be read
            // is remembered as an empty 源文件.
            auto& h_ptr = headers[inc];
            if (!h_ptr) {
                auto text = 头文件(inc);
                h_ptr = std::make_shared<const 源文件>(text ? 源("", *text) : 源文件{});
            }
            const 源文件& h = *h_ptr;
            for (auto& [k, v] : h.文字常量)
                if (!shadowed(k)) f.文字常量.emplace(k, v);
            for (auto& [k, v] : h.整数常量)
                if (!shadowed(k)) f.整数常量.emplace(k, v);
        }
    }
    // Runs after the headers because an alias may refer to a constant that came from one.
    for (const auto& [name, from] : aliases)
        if (auto it = f.文字常量.find(from); it != f.文字常量.end()) f.文字常量.emplace(name, it->second);
    return f;
}

std::optional<std::string> 读文件(const std::string& 路径) {
    // Binary mode keeps the bytes as they are on disk, so offsets match the file. The path is
    // relative to the source root.
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + 路径, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<源文件> 读源码() {
    std::vector<std::string> paths;
    const fs::path root(GAME_SOURCE_DIR);
    for (const char* top : {"src", "app"})
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string rel = fs::relative(e.path(), root).generic_string();
            // Engine files are not scanned themselves, but their headers can still supply
            // constants through the reader below.
            if (rel.rfind("src/engine/", 0) == 0) continue;
            paths.push_back(rel);
        }
    // Directory iteration has no guaranteed order; sorting makes the results the same on every
    // run.
    std::sort(paths.begin(), paths.end());
    auto header = [](const std::string& inc) { return 读文件("src/" + inc); };
    std::vector<源文件> out;
    for (const std::string& p : paths)
        if (auto text = 读文件(p)) out.push_back(源(p, *text, header));
    return out;
}

// Each result holds a pointer to f, so f must outlive the calls and stay at its address. The match
// is purely textual: a declaration or definition of the same name has the same shape and is
// returned too.
std::vector<调用> 找调用(const 源文件& f, const std::string& 名) {
    std::vector<调用> out;
    const std::string& c = f.代码;
    const auto& 串 = f.串;
    const std::string key = 名 + "(";
    for (size_t at = c.find(key); at != std::string::npos; at = c.find(key, at + 1)) {
        // Keeps a search for 出牌 from matching the end of 玩家出牌.
        if (at > 0 && 标识符字节(static_cast<unsigned char>(c[at - 1]))) continue;
        if (在串中(串, at)) continue;
        调用 call;
        call.文件 = &f;
        call.位置 = at;
        call.名 = 名;
        // What stands before: "x.", "x->", "x::".
        size_t p = at;
        std::string sep;
        if (p >= 1 && c[p - 1] == '.') sep = ".", p -= 1;
        else if (p >= 2 && c.compare(p - 2, 2, "->") == 0) sep = "->", p -= 2;
        else if (p >= 2 && c.compare(p - 2, 2, "::") == 0) sep = "::", p -= 2;
        // Only the nearest name is kept: a->b.名( gives "b.", and f().名( gives just ".", as no
        // identifier stands before the dot.
        if (!sep.empty()) call.前缀 = 前一个名字(c, p) + sep;
        // The arguments, split at the top-level commas.
        size_t i = at + key.size(), arg0 = i;
        int depth = 0;
        bool closed = false;
        while (i < c.size()) {
            // A literal is crossed in one jump, so commas and brackets in its text neither split
            // arguments nor change the depth.
            if (c[i] == '"' || (c[i] == 'R' && i + 1 < c.size() && c[i + 1] == '"')) {
                size_t end = 0;
                if (在串中(串, i) && 读字面(c, i, &end)) {
                    i = end;
                    continue;
                }
            }
            const char ch = c[i];
            if (ch == '(' || ch == '[' || ch == '{') ++depth;
            else if (ch == ')' || ch == ']' || ch == '}') {
                // At depth 0 a ")" ends the call; a "]" or "}" there means the brackets do not
                // pair up, and the match is dropped.
                if (depth == 0) {
                    if (ch == ')') {
                        const std::string a = c.substr(arg0, i - arg0);
                        // An empty argument list gives no arguments, but blank text after a comma
                        // still counts as one.
                        if (!去空白(a).empty() || !call.参数.empty()) call.参数.push_back(评估(f, a, 串, arg0));
                        closed = true;
                    }
                    break;
                }
                --depth;
            } else if (ch == ',' && depth == 0) {
                // f(a, g(b, c)) gives two arguments, because the inner comma is met at depth 1.
                call.参数.push_back(评估(f, c.substr(arg0, i - arg0), 串, arg0));
                arg0 = i + 1;
            } else if (ch == ';' && depth == 0) {
                // A semicolon outside all inner brackets cannot belong to an argument list; one in
                // a lambda's body is deeper and passes.
                break;
            }
            ++i;
        }
        if (closed) out.push_back(std::move(call));
    }
    return out;
}

std::vector<字面量> 全部字面量(const 源文件& f) {
    std::vector<字面量> out;
    for (const auto& [a, b] : f.串)
        if (auto v = 读字面(f.代码, a)) out.push_back({a, *v});
    return out;
}

表文件 表(std::string 路径, const std::string& 文本) {
    表文件 t;
    t.路径 = std::move(路径);
    auto parsed = eng::parse_json(文本);
    // On a parse failure the path is kept and 值 stays at its default, so the entry still appears
    // in the list.
    if (parsed.ok) t.值 = parsed.value;
    return t;
}

std::vector<表文件> 读表() {
    std::vector<std::string> paths;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "data/tables"))
        if (e.path().extension() == ".json") paths.push_back("data/tables/" + e.path().filename().string());
    std::sort(paths.begin(), paths.end());
    // These two lie outside the tables directory and follow the sorted tables, so their place at
    // the end is fixed. A file that cannot be read is left out below.
    paths.push_back("data/asset_manifest.json");
    paths.push_back("tools/event_pictures.json");
    std::vector<表文件> out;
    for (const std::string& p : paths)
        if (auto text = 读文件(p)) out.push_back(表(p, *text));
    return out;
}

// Calls 看 for a value before its children. For {"门": [{"价": 3}]} the paths are "", "门", "门[0]" and
// "门[0].价".
void 遍历(const Var& v, const std::function<void(const std::string&, const Var&)>& 看, const std::string& 路径) {
    看(路径, v);
    if (v.is_dict()) {
        for (const auto& [k, x] : v.dict()) 遍历(x, 看, 路径.empty() ? k.str() : 路径 + "." + k.str());
    } else if (v.is_array()) {
        const eng::Array a = v.arr();
        for (size_t i = 0; i < a.size(); ++i) 遍历(a[i], 看, 路径 + "[" + std::to_string(i) + "]");
    }
}

bool 路径相符(const std::string& 路径, const std::string& 模式) {
    // Both split into steps: keys after "." and indexes in "[...]".
    auto steps = [](const std::string& s) {
        std::vector<std::string> out;
        std::string cur;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '.') {
                if (!cur.empty()) out.push_back(cur);
                cur.clear();
            } else if (s[i] == '[') {
                if (!cur.empty()) out.push_back(cur);
                cur.clear();
                const size_t e = s.find(']', i);
                // Indexes keep their brackets, so key "3" and index [3] are different steps:
                // "a[3].b" becomes a, [3], b.
                out.push_back("[" + s.substr(i + 1, e - i - 1) + "]");
                i = e;
            } else {
                cur += s[i];
            }
        }
        if (!cur.empty()) out.push_back(cur);
        return out;
    };
    const auto a = steps(路径), b = steps(模式);
    // A wildcard stands for exactly one step, so the counts must agree: "a[*].b" fits "a[3].b" but
    // not "a[3].c.b".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (b[i] != "*" && b[i] != "[*]" && a[i] != b[i]) return false;
    return true;
}

}  // namespace 校验
