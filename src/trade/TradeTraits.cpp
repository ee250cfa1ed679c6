// The trade window's traits tab: the trader's rules as word rows, then one
// price-change row JYZY2 per word and per item his price changes name.
#include <cmath>

#include "engine/Label.h"
#include "items/DetailWidgets.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "trade/TradeWindow.h"

using eng::Var;

// Cuts towards zero to whole percent. The tiny nudge away from zero makes up for binary fractions:
// 0.29 * 100 comes out just below 29 and would otherwise show as 28. A negative number brings its
// own sign, so -0.25 gives "-25%", and 0.005 gives "+0%".
std::string 变动百分比(double x) {
    const auto pct = static_cast<int64_t>(std::trunc(x * 100 + (x > 0 ? 1e-9 : -1e-9)));
    return (x > 0 ? "+" : "") + std::to_string(pct) + "%";
}

// Appends to 性格列表_ without clearing it, so a second call would double the rows. The opening of the
// window calls it once, after 行_ is set.
void JYJM::填写性格() {
    auto title = [&](const char* name, const char* text) {
        auto* l = 性格列表_->add<eng::Label>(name, text);
        l->set_font_size(14);
        l->color = {0.95f, 0.8f, 0.45f, 1};
    };
    title("标题1", "这名商人的规矩");
    auto row = [&](const std::string& 名称, const std::string& 内容, int 图像) {
        auto* r = 性格列表_->add<词条类>();
        r->名称 = 名称;
        r->内容 = 内容;
        r->图像 = 图像;  // only a word's row has an icon
        r->图集 = 物品图集::词条;
        r->size_flags_h = ExpandFill;
    };
    // An unknown trader gets the first heading and nothing below it.
    if (!行_) return;
    bool any = false;
    if (行_->以物易物) {
        row("以物易物", "这名商人只接受原始的以物易物交易，拒绝使用现金交易。", 0);
        any = true;
    }
    if (行_->仅贩卖道具) {
        row("仅贩卖", "通常情况下，这名商人只贩卖，而不会收购。", 0);
        // Exceptions are listed under the sell-only rule alone, because without that rule there is
        // nothing to except them from.
        for (int w : 行_->例外收购道具_词条) {
            const std::string n = Item->词条名称(w);
            row("例外的词条:" + n, "尽管这名商人不收购道具，但带有【" + n + "】词条的道具是例外，这种道具依然正常收购。",
                Item->词条.get(w, {}).get("图标", 0).ii());
        }
        any = true;
    }
    if (行_->拒绝自贩道具) {
        row("拒绝相同道具", "这名商人不会收购他也在贩卖的道具。", 0);
        any = true;
    }
    if (!any) row("无特殊性格", "这名商人没有什么繁琐的规矩。", 0);
    if (!行_->有价格变动()) return;
    title("标题2", "他的收购与出售价格");
    auto change = [&](const 价格变动项& e, bool 词条) {
        // Sets one of the two codes and leaves the other at its default; JYZY2 tells a word from
        // an item by that.
        auto* r = 性格列表_->add<JYZY2>();
        (词条 ? r->词条 : r->编号) = e.代码;
        r->购买价格变动 = e.购买;
        r->出售价格变动 = e.出售;
    };
    for (const 价格变动项& e : 行_->词条变动) change(e, true);
    for (const 价格变动项& e : 行_->编号变动) change(e, false);
}

// ------------------------------------------------------------------ JYZY2

JYZY2::JYZY2() : eng::HBox("JYZY2") {
    separation = 4;
    size_flags_h = ExpandFill;
    图标_ = add<ItemPos>("图标");
    图标_->set_custom_minimum_size({24, 24});
    auto* names = add<eng::VBox>("名称栏");
    names->separation = 0;
    标题_ = names->add<eng::Label>("标题", "词条");
    标题_->set_font_size(10);
    名称_ = names->add<eng::Label>("名称");
    名称_->set_font_size(13);
    // Takes the free width and so pushes the two change labels to the right edge.
    auto* spacer = add<eng::Control>("撑开");
    spacer->size_flags_h = ExpandFill;
    购买_ = add<eng::Label>("购买");
    出售_ = add<eng::Label>("出售");
    for (eng::Label* l : {购买_, 出售_}) {
        l->set_font_size(12);
        l->set_custom_minimum_size({72, 0});
        l->size_flags_v = ShrinkCenter;
    }
}

void JYZY2::_enter_tree() {
    eng::HBox::_enter_tree();
    auto* icon = static_cast<ItemPos*>(图标_);
    // The item code wins: a row is a word row just when 编号 is negative. Texts and icon are taken
    // here, on entering the tree, so a field changed later does not show until the row enters
    // again.
    if (编号 >= 0) {
        标题_->set_text("物品");
        名称_->set_text(Item->物品名称(编号));
        icon->置图像(Item->定义(编号).get("图片", 0), 名称_->text());
    } else {
        标题_->set_text("词条");
        名称_->set_text(Item->词条名称(词条));
        icon->置图集帧(物品图集::词条, Item->词条.get(词条, {}).get("图标", 0).ii());
    }
    // A change of 0 hides its label. 0.25 shows "购买+25%" in green and -0.25 shows "购买-25%" in red,
    // on the selling label likewise.
    auto box = [](eng::Label* l, const char* what, double x) {
        l->set_visible(x != 0);
        l->set_text(std::string(what) + 变动百分比(x));
        l->color = x > 0 ? eng::Color{0.4f, 0.85f, 0.45f, 1} : eng::Color{0.9f, 0.4f, 0.35f, 1};
    };
    box(购买_, "购买", 购买价格变动);
    box(出售_, "出售", 出售价格变动);
}

// Goes by the label's visibility, so a change of 0 gives an empty text instead of "0%".
std::string JYZY2::购买文字() const { return 购买_->is_visible() ? 变动百分比(购买价格变动) : ""; }
std::string JYZY2::出售文字() const { return 出售_->is_visible() ? 变动百分比(出售价格变动) : ""; }
const std::string& JYZY2::标题文字() const { return 标题_->text(); }
