// Set-up for the item screen tests: a scene tree with one hero in the party, a bag
// of ten slots, helpers to place items, and a recorder in place of the main screen
// that puts windows on the tree's root, as the hub puts them on its popup layer,
// and records toasts, sounds, pauses and the popups the screens ask for.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/item_fixture.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

namespace itemfx {

struct 记录中枢 : 中枢接口 {
    eng::SceneTree* tree = nullptr;
    std::vector<std::string> 提示, 音效;
    std::vector<bool> 暂停;
    std::vector<std::string> 英雄台词;  // name:text
    Var 物品信息, 状态信息, 用于英雄;
    eng::Array 通用信息;
    int 用于英雄编号 = -1;
    bool 收集状态 = false;
    void 新增提示(const std::string& t, double) override { 提示.push_back(t); }
    void 新增英雄提示(const std::string& t, const Var&, const Var& h) override {
        英雄台词.push_back(h.get("名称", "").s() + ":" + t);
    }
    void 播放音效(const std::string& s) override { 音效.push_back(s); }
    void 主界面处理(bool on, const Var&) override { 暂停.push_back(on); }
    eng::Node* 弹窗层() override { return tree ? tree->root() : nullptr; }
    void 弹出信息(const Var& 信息, const Var&) override { 物品信息 = 信息; }
    void 提示信息(const Var& a) override { 状态信息 = a; }
    void 弹出通用信息(const eng::Array& a) override { 通用信息 = a; }
    void 向英雄使用物品(int h, const Var& v) override {
        用于英雄编号 = h;
        用于英雄 = v;
    }
    bool 取收集状态() override { return 收集状态; }
};

class UiTest : public ItemTest {
public:
    void SetUp() override {
        ItemTest::SetUp();
        tree = std::make_unique<eng::SceneTree>();
        hub.tree = tree.get();
        Hub.安装(&hub);
        hero = ClassHero->创建英雄(0);
        Global->英雄数组.push_back(Var(hero));
        Lord->背包.resize(10);
        Lord->临时数据.set("英雄页面", 0);
        Global->主数据["位置"] = Array{3, 4, 0};
    }
    void TearDown() override {
        Hub.卸下(&hub);
        tree.reset();
    }

    Var 放(int 槽, int 编号, Dict 附加 = {}) {
        auto it = 造(编号, 50, 附加);
        Lord->背包[static_cast<size_t>(槽)] = Var(it);
        return Var(it);
    }
    eng::Array 装备() { return hero->装备列表(); }
    std::string 最后提示() const { return hub.提示.empty() ? "" : hub.提示.back(); }

    std::unique_ptr<eng::SceneTree> tree;
    记录中枢 hub;
    英雄指针 hero;
    std::vector<std::string>& 提示 = hub.提示;
    std::vector<std::string>& 音效 = hub.音效;
};

}  // namespace itemfx
