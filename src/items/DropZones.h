// The drop zones of the hero window: the eat zone Food_Using (the shown hero eats
// the item), the trash zone LJ (the item goes on the ground pile of the party's
// cell), the use-on-hero zone SYL (the hub applies the item to the shown hero) and
// the empty zone 空放区 (swallows a drop). Each accepts every drag and acts on the
// payload {来源, 位置, 数组} of an inventory cell.
#pragma once

#include <string>

#include "engine/Control.h"

class Food_Using : public eng::Control {
public:
    explicit Food_Using(std::string name = "Food_Using");
    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var& data) override { 放下物品(data); }
    void 放下物品(const eng::Var& 内置内容);

protected:
    void _enter_tree() override;
};

class LJ : public eng::Control {
public:
    explicit LJ(std::string name = "LJ");
    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var& data) override { 放下物品(data); }
    void 放下物品(const eng::Var& 内置内容);
    void 隐显(bool 布尔) { 高亮_ = 布尔; }
    bool 高亮() const { return 高亮_; }

protected:
    void _enter_tree() override;

private:
    bool 高亮_ = false;
};

class SYL : public eng::Control {
public:
    explicit SYL(std::string name = "SYL");
    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var& data) override { 放下物品(data); }
    void 放下物品(const eng::Var& 内置内容);
};

class 空放区 : public eng::Control {
public:
    explicit 空放区(std::string name = "空放区") : eng::Control(std::move(name)) {}
    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var&) override {}
};
