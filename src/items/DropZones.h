// The drop zones of the hero window: the eat zone Food_Using (the shown hero eats
// the item), the trash zone LJ (the item goes on the ground pile of the party's
// cell), the use-on-hero zone SYL (the hub applies the item to the shown hero) and
// the empty zone 空放区 (swallows a drop). Each accepts every drag and acts on the
// payload {来源, 位置, 数组} of an inventory cell.
#pragma once

#include <string>

#include "engine/Control.h"
#include "engine/Signal.h"

// A zone that accepts every drag and hands the payload to 放下物品. One that 可点按
// also takes a tap (pressed and let go inside) and says so by 点按: the hero window's
// eat and use zones then act on the item chosen by a tap.
class 放置区 : public eng::Control {
public:
    using eng::Control::Control;
    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var& data) override { 放下物品(data); }
    virtual void 放下物品(const eng::Var& 内置内容) = 0;

    bool 可点按 = false;
    eng::Signal<> 点按;
    void gui_input(eng::InputEvent& ev) override;
    void pointer_cancelled() override { 按住_ = false; }

private:
    bool 按住_ = false;
};

class Food_Using : public 放置区 {
public:
    explicit Food_Using(std::string name = "Food_Using");
    void 放下物品(const eng::Var& 内置内容) override;

protected:
    void _enter_tree() override;
};

class LJ : public 放置区 {
public:
    explicit LJ(std::string name = "LJ");
    void 放下物品(const eng::Var& 内置内容) override;
    void 隐显(bool 布尔) { 高亮_ = 布尔; }
    bool 高亮() const { return 高亮_; }

protected:
    void _enter_tree() override;

private:
    bool 高亮_ = false;
};

class SYL : public 放置区 {
public:
    explicit SYL(std::string name = "SYL");
    void 放下物品(const eng::Var& 内置内容) override;
};

class 空放区 : public 放置区 {
public:
    explicit 空放区(std::string name = "空放区") : 放置区(std::move(name)) {}
    void 放下物品(const eng::Var&) override {}
};
