/*
 * Resolves a pick to the item it points at, and draws a button with that item's picture, a count
 * in the corner and a red frame while it is marked.
 */
#include "narrative/ItemSlot.h"

#include "engine/Label.h"
#include "items/ItemObject.h"
#include "items/ItemPicture.h"

using eng::Var;

Var 取引用物品(const Var& 引用) {
    Var list = 引用.get("数组", {});
    int64_t i = 引用.get("编号", -1).i(-1);
    // The pick's own 物品 is used only when the list or index is unusable, such as index 3 in a list
    // of 3. A valid index on an empty place gives that empty value.
    if (!list.is_array() || i < 0 || i >= static_cast<int64_t>(list.size())) return 引用.get("物品", {});
    return list.get(i, {});
}

物品槽::物品槽(std::string name) : eng::Button(std::move(name)) {
    set_custom_minimum_size({44, 44});
    图片_ = add<ItemPos>("图片");
    图片_->set_anchors_preset(Preset::FullRect);
    图片_->mouse_filter = MouseFilter::Ignore;
    数量_ = add<eng::Label>("数量");
    数量_->set_anchors_preset(Preset::BottomRight);
    数量_->set_offset(Left, -42);
    数量_->set_offset(Top, -16);
    数量_->set_font_size(11);
    数量_->align = eng::Label::HAlign::Right;
    数量_->mouse_filter = MouseFilter::Ignore;
    数量_->hide();
}

void 物品槽::显示(const Var& 选择物品) {
    Var first = 选择物品.is_array() ? 取引用物品(选择物品.get(0, {})) : Var();
    // Anything that is not an item, including no pick at all, shows image 0.
    if (auto item = first.as<背包_道具基类>()) 图片_->置物品(item->取属性({}));
    else 图片_->置图像(0);
}

void 物品槽::置数量(const std::string& 文本, bool 可见) {
    数量_->set_text(文本);
    数量_->set_visible(可见);
}

void 物品槽::置标记(bool 标记) { 标记_ = 标记; }

void 物品槽::draw(eng::Renderer& r) {
    // The button is drawn first so that the frame lies on top of it.
    eng::Button::draw(r);
    if (标记_) r.draw_rect({{}, size()}, eng::Color(0.85f, 0.25f, 0.2f, 1), 2);
}
