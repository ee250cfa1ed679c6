/*
 * Turns dialogues.json and quiz.json into the constant rows that the dialogue sets draw from,
 * checking them as they are read. The constructor drives the work: it opens one child reader per
 * section and passes most of them to a builder in the anonymous namespace, which walks the rows
 * and returns the finished list. Faults are added to the shared 错误_ list and reading goes on, so
 * one load can report many of them. A stored row is therefore not proof of a valid one; 加载错误 has
 * to be consulted. Readers are closed with finish() after their fields have been read.
 */
#include "content/dialogues/DialogueTables.h"

#include <set>

#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
// Counts UTF-8 characters, not bytes, by skipping continuation bytes (those of the form 10xxxxxx).
// "购买" is 6 bytes and counts as 2. The length limits of the quiz texts depend on this.
size_t 字数(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// An unknown name records an error and still returns the negative code, so callers carry on and
// report the rest of the row.
int 物品(TableReader& row, const char* key) {
    const std::string name = row.req_text(key);
    const int code = Item->物品编号(name);
    if (code < 0) row.error(row.at(key), "unknown item " + name);
    return code;
}

// {行: [{内容, 概率, 分数}]}: a budget table with a row of cost 1.
std::vector<对话件::预算行> 预算表(TableReader& r) {
    std::vector<对话件::预算行> out;
    // Remembers whether some row costs 1. With costs of 5 and 3 only, a budget of 7 could buy the
    // 5 and be stuck with 2.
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

// Builds the records in the form the weighted draw takes, with the catalogue code under 编号. A
// weight of 0 is accepted; only negative ones are errors.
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

// {行: [{编号, 任务代码, 物品 [names], 数量, 名称}]}: 内拉's tasks.
std::vector<对话表::内拉任务行> 内拉任务表(TableReader& r) {
    std::vector<对话表::内拉任务行> out;
    eng::IdSet ids;
    r.each("行", true, [&](TableReader& row, size_t) {
        对话表::内拉任务行 x;
        x.编号 = row.req_int("编号");
        ids.add(x.编号, row);
        x.任务代码 = row.req_int("任务代码");
        if (!任务表::取().任务.count(x.任务代码)) row.error(row.at("任务代码"), "names no task");
        // A missing field becomes a null Var, which fails the list test below, so the loop can
        // call arr() without a further check.
        const Var items = row.raw("物品", true).value_or(Var());
        if (!items.is_array() || items.arr().empty()) row.error(row.at("物品"), "is not a list of items");
        else
            for (size_t i = 0; i < items.arr().size(); ++i) {
                const std::string name = items.arr()[i].s();
                const int code = Item->物品编号(name);
                // Unlike the other builders, this one leaves an unknown item out, so 物品 holds
                // resolved codes only.
                if (code < 0) row.error(row.at("物品") + "[" + std::to_string(i) + "]", "unknown item " + name);
                else x.物品.push_back(code);
            }
        x.数量 = row.req_int("数量");
        if (x.数量 < 1) row.error(row.at("数量"), "is below 1");
        x.名称 = row.req_text("名称");
        out.push_back(std::move(x));
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no rows");
    r.finish();
    return out;
}

// {行: [{内容, 概率, 内装?}]}: loot rows at quality [低, 高); 内装 fills the item with
// two portions of that drink at quality 80.
Array 掉落表(TableReader& r, int 低, int 高) {
    // The pair 低, 高 is stored unrolled in each row and 高 itself is excluded: 60 and 100 give
    // qualities 60 to 99.
    Array out;
    r.each("行", true, [&](TableReader& row, size_t) {
        const int code = 物品(row, "内容");
        const int w = row.req_int("概率");
        if (w < 0) row.error(row.at("概率"), "is below 0");
        Dict loot{{"内容", code}, {"概率", w}, {"质量", Array{低, 高}}};
        if (row.raw("内装", false)) {
            const int drink = 物品(row, "内装");
            // The two portions are built as separate records, so that they do not share one Dict.
            const Array two{Dict{{"编号", drink}, {"质量", 80}}, Dict{{"编号", drink}, {"质量", 80}}};
            loot["附加内容"] = Dict{{"预设储存", two}};
        }
        out.push_back(loot);
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no rows");
    r.finish();
    return out;
}

std::vector<对话表::对手组> 对手表(TableReader& r) {
    std::vector<对话表::对手组> out;
    r.each("行", true, [&](TableReader& row, size_t i) {
        对话表::对手组 g{row.req_int("编号"), row.req_int("概率"), {}};
        // The number has to match the zero-based position: the third group must carry 编号 2.
        // Inserting a group in the middle means renumbering those after it.
        if (g.编号 != static_cast<int>(i)) row.error(row.at("编号"), "is not the group's place " + std::to_string(i));
        if (g.概率 < 0) row.error(row.at("概率"), "is below 0");
        row.each("内容", true, [&](TableReader& o, size_t) {
            对话表::对手 x{o.req_int("内容"), o.req_int("概率"), o.req_number("花费")};
            if (ClassHero->模板(x.模板).get("名称", "").str().empty())
                o.error(o.at("内容"), "is not a unit template");
            if (x.概率 < 0) o.error(o.at("概率"), "is below 0");
            // Written as a negated comparison so that a NaN is refused too, which a test for <= 0
            // would let through.
            if (!(x.花费 > 0)) o.error(o.at("花费"), "is not above 0");
            g.内容.push_back(x);
            o.finish();
        });
        if (g.内容.empty()) row.error(row.at("内容"), "has no opponents");
        out.push_back(std::move(g));
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no groups");
    r.finish();
    return out;
}

// Square brackets enclose the markup and pronoun tags of dialogue texts, so either bracket alone
// is enough to refuse a text that must be plain.
bool 有标记(const std::string& s) { return s.find('[') != std::string::npos || s.find(']') != std::string::npos; }

// Both limits are inclusive and count characters, so a text of exactly 最少 or 最多 passes. Length and
// markup are tested separately, and one text can earn both errors.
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
    // A null result skips this table only. The quiz below is still read, so faults of both files
    // show up in one load.
    if (Var f = eng::parse_table(表格, "dialogues.json", 错误_); !f.is_null()) {
        TableReader r(f, eng::TableSet::path("dialogues.json"), "", 错误_);
        TableReader quiz = r.child("艾薇拉_奖励", true);
        艾薇拉奖励 = 预算表(quiz);
        TableReader shop = r.child("可乐_商店", true);
        可乐商店 = 预算表(shop);
        TableReader coupons = r.child("商会_优惠券", true);
        商会优惠券 = 权重表(coupons);
        TableReader tasks = r.child("内拉_任务", true);
        内拉任务 = 内拉任务表(tasks);
        TableReader reward = r.child("内拉_奖励", true);
        内拉奖励 = 预算表(reward);
        TableReader pitches = r.child("约翰逊_推销", true);
        const Var lines = pitches.raw("行", true).value_or(Var());
        if (!lines.is_array()) pitches.error(pitches.at("行"), "is not a list");
        // When 行 is not a list the loop runs over an empty Array, and the missing pitches are then
        // reported as well.
        for (const Var& v : lines.is_array() ? lines.arr() : Array{}) {
            if (!v.is_text() || v.s().empty() || 有标记(v.s())) {
                pitches.error(pitches.at("行"), "holds a pitch that is not a plain text");
                continue;
            }
            约翰逊推销.push_back(v.s());
        }
        if (约翰逊推销.empty()) pitches.error(pitches.at("行"), "has no pitch");
        pitches.finish();
        TableReader arena = r.child("凯文_对手", true);
        凯文对手 = 对手表(arena);
        TableReader tips = r.child("凯文_打赏", true);
        凯文打赏 = 预算表(tips);
        TableReader food = r.child("售货机_食物", true);
        售货机食物 = 掉落表(food, 60, 100);
        TableReader drinks = r.child("售货机_饮料", true);
        售货机饮料 = 掉落表(drinks, 60, 100);
        TableReader gifts = r.child("先锋节_礼物", true);
        先锋节礼物 = 掉落表(gifts, 0, 75);
        r.finish();
    }
    const Var q = eng::parse_table(表格, "quiz.json", 错误_);
    // Without a quiz table the constructor ends here, leaving the question list empty and the rows
    // read above in place.
    if (q.is_null()) return;
    TableReader r(q, eng::TableSet::path("quiz.json"), "", 错误_);
    // Both sets live outside the block loop, so a repeated question is found even when its two
    // copies stand under different themes.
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
            // The size test also protects the loop below, which writes to the fixed places 0 to 3
            // of x.选项.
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
    // Counts the questions of all blocks together, so a theme may hold fewer than 5.
    if (问题组.size() < 5) r.error(r.at("问题组"), "holds fewer than the 5 questions of one quiz");
    r.finish();
}
