// Set-up for the item screen tests: a scene tree with one hero in the party, a bag
// of ten slots, toasts and sounds recorded, and helpers to place items.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/HeroItemLinks.h"
#include "items/item_fixture.h"
#include "state/Global.h"
#include "state/HubHooks.h"
#include "state/Lord.h"

namespace itemfx {

class UiTest : public ItemTest {
public:
    void SetUp() override {
        ItemTest::SetUp();
        绑定英雄物品连接();
        tree = std::make_unique<eng::SceneTree>();
        HubHooks->新增提示 = [this](const std::string& t) { 提示.push_back(t); };
        HubHooks->播放音效 = [this](const std::string& s) { 音效.push_back(s); };
        HubHooks->浮动节点 = [this] { return tree->root(); };
        hero = ClassHero->创建英雄(0);
        Global->英雄数组.push_back(Var(hero));
        Lord->背包.resize(10);
        Lord->临时数据.set("英雄页面", 0);
        Global->主数据["位置"] = Array{3, 4, 0};
    }
    void TearDown() override { tree.reset(); }

    Var 放(int 槽, int 编号, Dict 附加 = {}) {
        auto it = 造(编号, 50, 附加);
        Lord->背包[static_cast<size_t>(槽)] = Var(it);
        return Var(it);
    }
    eng::Array 装备() { return hero->装备列表(); }
    std::string 最后提示() const { return 提示.empty() ? "" : 提示.back(); }

    std::unique_ptr<eng::SceneTree> tree;
    英雄指针 hero;
    std::vector<std::string> 提示, 音效;
};

}  // namespace itemfx
