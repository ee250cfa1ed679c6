// The item slot of a dialogue option or an event button that needs items: a
// pressable picture of the first picked item with a count, marked while the
// choice cannot be made. The picture comes from the list and index the pick
// names, so an item picked from the ground or a box shows its own picture.
#pragma once

#include "engine/Button.h"
#include "engine/Var.h"

namespace eng {
class Label;
}
class ItemPos;

class 物品槽 : public eng::Button {
public:
    explicit 物品槽(std::string name = "物品槽");

    // The first pick's picture, or the empty picture for none.
    void 显示(const eng::Var& 选择物品);
    void 置数量(const std::string& 文本, bool 可见);
    void 置标记(bool 标记);

    ItemPos* 图片() const { return 图片_; }
    eng::Label* 数量() const { return 数量_; }
    bool 已标记() const { return 标记_; }

    void draw(eng::Renderer& r) override;

private:
    ItemPos* 图片_;
    eng::Label* 数量_;
    bool 标记_ = false;
};

// The item a pick ({数组, 编号, ...}) names in its own list; null when gone.
eng::Var 取引用物品(const eng::Var& 引用);
