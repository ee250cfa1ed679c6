#include "content/dialogues/DialogueTables.h"

#include <set>

#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
size_t 字数(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

int 物品(TableReader& row, const char* key) {
    const std::string name = row.req_text(key);
    const int code = Item->物品编号(name);
    if (code < 0) row.error(row.at(key), "unknown item " + name);
    return code;
}

// {行: [{内容, 概率, 分数}]}: a budget table with a row of cost 1.
std::vector<对话件::预算行> 预算表(TableReader& r) {
    std::vector<对话件::预算行> out;
    bool one = false;
    r.each("行", true, [&](TableReader& row, size_t) {
        对话件::预算行 x{物品(row, "内容"), row.req_int("概率"), row.req_int("分数")};
        if (x.概率 < 0) row.error(row.at("概率"), "is below 0");
        if (x.分数 < 1) row.error(row.at("分数"), "is below 1");
        one = one || x.分数 == 1;
        out.push_back(x);
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no rows");
    else if (!one) r.error(r.at("行"), "has no row of cost 1, so a budget could be left unspent");
    r.finish();
    return out;
}

Array 权重表(TableReader& r) {
    Array out;
    r.each("行", true, [&](TableReader& row, size_t) {
        const int code = 物品(row, "内容");
        const int w = row.req_int("概率");
        if (w < 0) row.error(row.at("概率"), "is below 0");
        out.push_back(Dict{{"编号", code}, {"概率", w}});
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no rows");
    r.finish();
    return out;
}

bool 有标记(const std::string& s) { return s.find('[') != std::string::npos || s.find(']') != std::string::npos; }

void 检查文本(TableReader& row, const char* key, const std::string& s, size_t 最少, size_t 最多) {
    const size_t n = 字数(s);
    if (n < 最少 || n > 最多)
        row.error(row.at(key), std::to_string(n) + " characters, not " + std::to_string(最少) + " to " + std::to_string(最多));
    if (有标记(s)) row.error(row.at(key), "holds markup or a pronoun tag");
}
}  // namespace

eng::Service<对话表>& 对话表::服务() {
    static eng::Service<对话表> s;
    return s;
}

对话表::对话表(const eng::TableSet& 表格) {
    if (Var f = eng::parse_table(表格, "dialogues.json", 错误_); !f.is_null()) {
        TableReader r(f, eng::TableSet::path("dialogues.json"), "", 错误_);
        TableReader quiz = r.child("艾薇拉_奖励", true);
        艾薇拉奖励 = 预算表(quiz);
        TableReader shop = r.child("可乐_商店", true);
        可乐商店 = 预算表(shop);
        TableReader coupons = r.child("商会_优惠券", true);
        商会优惠券 = 权重表(coupons);
        r.finish();
    }
    const Var q = eng::parse_table(表格, "quiz.json", 错误_);
    if (q.is_null()) return;
    TableReader r(q, eng::TableSet::path("quiz.json"), "", 错误_);
    std::set<std::string> texts, themes;
    r.each("问题组", true, [&](TableReader& block, size_t) {
        const std::string theme = block.req_text("主题");
        if (!themes.insert(theme).second) block.error(block.at("主题"), "theme " + theme + " has a second block");
        问题主题.push_back(theme);
        block.each("问题", true, [&](TableReader& row, size_t) {
            问题 x;
            x.文本 = row.req_text("文本");
            检查文本(row, "文本", x.文本, 6, 34);
            if (!texts.insert(x.文本).second) row.error(row.at("文本"), "repeats a question");
            const Var answers = row.raw("选项", true).value_or(Var());
            std::set<std::string> seen;
            if (!answers.is_array() || answers.size() != 4) row.error(row.at("选项"), "is not a list of 4 answers");
            else
                for (size_t i = 0; i < 4; ++i) {
                    const Var a = answers.get(static_cast<int64_t>(i), {});
                    x.选项[i] = a.s();
                    if (!a.is_text() || x.选项[i].empty() || 有标记(x.选项[i]))
                        row.error(row.at("选项") + "[" + std::to_string(i) + "]", "is not a plain answer text");
                    if (!seen.insert(x.选项[i]).second) row.error(row.at("选项"), "repeats an answer");
                }
            x.正确答案 = row.req_int("正确答案");
            if (x.正确答案 < 0 || x.正确答案 > 3) row.error(row.at("正确答案"), "is not 0 to 3");
            x.原因 = row.req_text("原因");
            检查文本(row, "原因", x.原因, 22, 89);
            问题组.push_back(std::move(x));
            row.finish();
        });
        block.finish();
    });
    if (问题组.size() < 5) r.error(r.at("问题组"), "holds fewer than the 5 questions of one quiz");
    r.finish();
}
