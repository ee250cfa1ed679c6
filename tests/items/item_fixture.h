// Shared set-up of the item tests: fresh services and a seeded game generator, plus
// small helpers to make items from the packaged catalogue.
#pragma once

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "items/ItemCatalogue.h"

namespace itemfx {

using eng::Array;
using eng::Dict;
using eng::Var;

class ItemTest : public ::testing::Test {
public:
    void SetUp() override {
        测试::开始游戏世界();
        eng::Random::game().seed_with(12345);
    }
    // A plain item of a code, without random abilities so views are predictable.
    static 物品指针 造(int 编号, double 质量 = 50, Dict 附加 = {}) {
        if (!附加.has("无随机能力")) 附加.set("无随机能力", true);
        return Item->创建物品(编号, 质量, 附加);
    }
    // An item whose definition is replaced by a test row (the catalogue keeps it until reset).
    static 物品指针 造自定义(Var 定义行, Dict 数据 = {}) {
        constexpr int 测试编号 = 99000;
        定义行["名称"] = 定义行.get("名称", "测试物品");
        Item->物品.set(测试编号, 定义行);
        auto it = std::make_shared<背包_道具基类>();
        Var d = Dict{{"编号", 测试编号}, {"质量", 50}};
        for (const auto& [k, v] : 数据) d[k] = v;
        it->数据 = d;
        return it;
    }
};

}  // namespace itemfx
