/*
 * Turns requirement and product records into rows of text and pictures. A requirement row reads
 * its 数据 when it enters the tree, and a hand pick goes through the hub's picker into 编号. 刷新物品 then
 * redraws the pick and tells the host 路径 to check its conditions again. The host also supplies the
 * keys of picks already made, so rows sharing a host do not compete for one item.
 */
#include "items/WorkRows.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "items/Pickers.h"
#include "state/HubInterface.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

std::string 数(const Var& v) { return v.str(); }

// Two entries A and B give "【A】、【B】"; an empty list gives an empty string.
std::string 名单(const Var& list, const std::function<std::string(const Var&)>& name) {
    std::string out;
    for (const Var& x : list.arr()) out += (out.empty() ? "" : "、") + ("【" + name(x) + "】");
    return out;
}

// Record keys may be numbers or their text: "12" gives 12, and text that does not parse gives -1.
int 键码(const Var& k) {
    if (k.is_number()) return k.ii();
    try {
        return std::stoi(k.s());
    } catch (...) {
        return -1;
    }
}

}  // namespace

// Abilities and words give one line per entry, the other known keys one line each; an unknown key
// adds nothing. A null 数量 leaves the amount out of the item line.
std::vector<std::string> 要求文字(const Var& 要求, const Var& 数量) {
    std::vector<std::string> out;
    auto 物名 = [](const Var& c) { return Item->物品名称(c.ii(-1)); };
    for (const auto& [kv, v] : 要求.dict()) {
        const std::string k = kv.s();
        if (k == "要求_容器") out.emplace_back("作为容器使用。");
        else if (k == "要求_容器_剩余空间") out.push_back("至少拥有" + 数(v) + "格储存空间。");
        else if (k == "要求_质量_高于") out.push_back("质量大于" + 数(v) + "。");
        else if (k == "要求_质量_低于") out.push_back("质量小于" + 数(v) + "。");
        else if (k == "要求_技能")
            for (const auto& [a, lv] : v.dict())
                out.push_back("拥有物品能力【" + Item->能力名称(键码(a)) + "】至少" + 数(lv) + "级。");
        else if (k == "要求_词条")
            for (const auto& [w, b] : v.dict())
                out.push_back((b.truthy() ? "拥有词条【" : "未拥有词条【") + Item->词条名称(键码(w)) + "】。");
        else if (k == "要求_任一词条") {
            // Only the keys are collected; unlike 要求_词条, the values are not read.
            Array ws;
            for (const auto& [w, b] : v.dict()) ws.push_back(w);
            out.push_back("至少拥有其中一个词条:" + 名单(ws, [](const Var& w) { return Item->词条名称(键码(w)); }) + "。");
        } else if (k == "要求_编号_真") {
            // One id with 数量 3 reads "需要物品:【A】 × 3。"; with several ids the wording asks for any
            // one of them.
            std::string s = v.size() == 1 ? "需要物品:" + 名单(v, 物名) : "需要以下任一物品:" + 名单(v, 物名);
            out.push_back(s + (数量.is_null() ? "。" : " × " + 数(数量) + "。"));
        } else if (k == "要求_编号_假") out.push_back("不是以下任一物品:" + 名单(v, 物名) + "。");
        else if (k == "要求_价值_高于") out.push_back("【价值】高于" + 数(v) + "。");
        else if (k == "要求_价值_低于") out.push_back("【价值】低于" + 数(v) + "。");
        else if (k == "要求_耐久度比例_高于") out.push_back("【耐久度】高于" + 数(v) + "%。");
        else if (k == "要求_耐久度比例_低于") out.push_back("【耐久度】低于" + 数(v) + "%。");
        else if (k == "要求_耐久度_高于") out.push_back("【耐久度】高于" + 数(v) + "。");
        else if (k == "要求_耐久度_低于") out.push_back("【耐久度】低于" + 数(v) + "。");
        else if (k == "要求_耐久度上限_高于") out.push_back("【耐久度上限】高于" + 数(v) + "。");
        else if (k == "要求_耐久度上限_低于") out.push_back("【耐久度上限】低于" + 数(v) + "。");
    }
    return out;
}

// ------------------------------------------------------------------ NZZGJ

NZZGJ::NZZGJ() : eng::HBox("NZZGJ") {
    图片_ = add<ItemPos>("图片");
    图片_->空框 = true;
    计数_ = 图片_->add<eng::Label>("数量");
    计数_->set_font_size(12);
    计数_->set_anchors_preset(Preset::BottomRight);
    说明_ = add<eng::Label>("说明");
    说明_->set_font_size(13);
    说明_->set_autowrap(true);
    说明_->size_flags_h = ExpandFill;
    选择_ = add<eng::Button>("选择", "选择");
    选择_->set_font_size(13);
    选择_->size_flags_v = ShrinkCenter;
    选择_->pressed.connect([this] { start(选择物品()); });
}

void NZZGJ::_enter_tree() {
    eng::HBox::_enter_tree();
    // The button follows 可用 only here, so the host should set it before adding the row. 选择物品 tests
    // it again on a press.
    选择_->set_visible(可用);
    刷新();
    刷新物品();
}

void NZZGJ::刷新() {
    // Null is passed when the record has no 数量, so the text shows no amount, although the count
    // and the picker then assume 1.
    文字_ = 要求文字(数据.get("要求", {}), 数据.has("数量") ? 数据.get("数量", 1) : Var());
    std::string all;
    for (const auto& l : 文字_) all += (all.empty() ? "" : "\n") + l;
    说明_->set_text(all);
}

std::string NZZGJ::计数文字() const { return 计数_->is_visible() ? 计数_->text() : ""; }

void NZZGJ::刷新物品() {
    // No answer and an empty answer look the same: an empty frame without a count.
    if (!编号 || 编号->empty()) {
        图片_->置图像(0);
        计数_->hide();
    } else {
        auto it = 物品对象(编号->front().物品);
        if (it) 图片_->置物品(it->取属性({}));
        // Two picks for a 数量 of 3 show "2/3".
        计数_->set_text(std::to_string(编号->size()) + "/" + std::to_string(数据.get("数量", 1).i(1)));
        计数_->show();
    }
    // Runs for a cleared pick too, since losing an item can make the host's conditions fail.
    if (路径) 路径->制造条件检测();
}

eng::Task<> NZZGJ::选择物品() {
    if (!可用 || !tree()) co_return;
    // A deep copy, so that the picker's options set below do not end up in the row's own record.
    Var 请求 = 数据.duplicate(true);
    Array 回避;
    if (路径)
        for (const auto& k : 路径->取已选择物品数组()) 回避.push_back(k);
    请求["回避数组"] = 回避;
    请求["多选"] = true;
    请求["多选数量"] = 数据.get("数量", 1).i(1);
    for (const char* k : {"工具间可用", "地面可用", "装备", "背包内容物", "地面内容物"}) 请求[k] = true;
    // The row may be freed while the picker is open; after the wait no member may be touched until
    // this token is checked.
    auto life = this->life();
    auto r = co_await Hub->呼出物品选择窗口(false, Var("选择在制造中使用的物品:"), 请求.dict());
    if (life.expired()) co_return;
    // A cancelled picker clears the earlier pick as well.
    编号 = r;
    // Only a row with 类型 set reports its first pick as the preferred tool, as list and index. This
    // comes before 刷新物品, so the host already knows the tool when it checks its conditions.
    if (类型 && r && !r->empty() && 路径) 路径->置优先使用工具(r->front().数组, r->front().编号);
    刷新物品();
}

// ------------------------------------------------------------------ NZZCL

NZZCL::NZZCL() : eng::HBox("NZZCL") {
    物品_ = add<JP>("物品");
    文字_ = add<eng::Label>("文字");
    文字_->set_font_size(13);
    文字_->set_autowrap(true);
    文字_->size_flags_h = ExpandFill;
    文字_->size_flags_v = ShrinkCenter;
}

void NZZCL::_enter_tree() {
    eng::HBox::_enter_tree();
    刷新();
}

void NZZCL::刷新() {
    // The item is made only to supply the picture and the name; it is put in no list. If none can
    // be made, the picture gets null and the name stays empty.
    auto it = Item->创建物品(数据.get("编号", -1).ii(-1), 100, Dict{{"新鲜度比例", 1}, {"无随机能力", true}});
    物品_->道具类 = it ? Var(it) : Var();
    物品_->刷新();
    std::string 名 = it ? it->取属性({}).get("名称", "").s() : "";
    // The amount is a number or a pair: 3 reads "产出3个", [2, 4] reads "产出2-4个".
    Var n = 数据.get("数量", 1);
    if (n.is_array() && n.size() >= 2)
        文字_->set_text("产出" + n.arr()[0].str() + "-" + n.arr()[1].str() + "个【" + 名 + "】。");
    else
        文字_->set_text("产出" + n.str() + "个【" + 名 + "】。");
}

const std::string& NZZCL::文字() const { return 文字_->text(); }
