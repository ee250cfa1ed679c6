// Stacks of identical plug-ins: the stack count of an entry and the fold that
// merges duplicates into the first entry of each code, keeping every stack.
#include <gtest/gtest.h>

#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "item_fixture.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "items/ItemStacks.h"

using namespace itemfx;

namespace {

class 堆叠 : public ItemTest {
protected:
    static Var 插件(int 编号, int 数量 = 0) {
        auto it = 造(编号);
        if (数量 > 0) it->数据["堆叠数量"] = 数量;
        return Var(it);
    }
    static std::vector<std::pair<int, int64_t>> 形状(const Array& 列表) {
        std::vector<std::pair<int, int64_t>> out;
        for (const Var& v : 列表) out.emplace_back(物品对象(v)->编号(), 物品堆叠::数量(v));
        return out;
    }
};

TEST_F(堆叠, 数量缺省为一_空位为零) {
    EXPECT_EQ(物品堆叠::数量(插件(物品代码::液压肌肉纤维)), 1);
    EXPECT_EQ(物品堆叠::数量(插件(物品代码::液压肌肉纤维, 4)), 4);
    EXPECT_EQ(物品堆叠::数量(Var()), 0);
    Var saved = 插件(物品代码::电子义眼);
    物品对象(saved)->数据["堆叠数量"] = 3.0;  // as a loaded save gives it back
    EXPECT_EQ(物品堆叠::数量(saved), 3);
    for (double broken : {0.0, -2.0, 0.5}) {  // a count below one still stands for the item itself
        物品对象(saved)->数据["堆叠数量"] = broken;
        EXPECT_EQ(物品堆叠::数量(saved), 1) << broken;
    }
    物品对象(saved)->数据["堆叠数量"] = 3.0;
    EXPECT_EQ(物品堆叠::总数(Array{saved, Var(), 插件(物品代码::电子义眼)}), 4);
}

TEST_F(堆叠, 合并时后来的同类带着自己的堆叠数量并入第一件) {
    const int A = 物品代码::液压肌肉纤维, B = 物品代码::电子义眼;
    struct Case {
        const char* 名;
        std::vector<std::pair<int, int>> 列表;  // code, stack count (0: none)
        std::vector<std::pair<int, int64_t>> 结果;
    };
    const std::vector<Case> cases = {
        {"两堆相加", {{A, 2}, {A, 3}}, {{A, 5}}},
        {"无数量的各算一件", {{A, 0}, {B, 0}, {A, 0}, {A, 0}}, {{A, 3}, {B, 1}}},
        {"第一件无数量", {{A, 0}, {A, 4}}, {{A, 5}}},
        {"各类分开累计", {{B, 2}, {A, 0}, {B, 0}, {A, 3}}, {{B, 3}, {A, 4}}},
        {"没有重复", {{A, 2}, {B, 0}}, {{A, 2}, {B, 1}}},
        {"空列表", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Array list;
        for (auto [code, n] : c.列表) list.push_back(插件(code, n));
        const int64_t before = 物品堆叠::总数(list);
        const Array merged = 物品堆叠::合并同类(list);
        EXPECT_EQ(形状(merged), c.结果);
        EXPECT_EQ(物品堆叠::总数(merged), before) << "the fold keeps every plug-in";
        // The survivors are the very objects of the list, and a second fold changes nothing.
        for (const Var& v : merged) EXPECT_NE(std::find(list.begin(), list.end(), v), list.end());
        EXPECT_EQ(形状(物品堆叠::合并同类(merged)), c.结果);
    }
}

TEST_F(堆叠, 空位被去掉_同一件物品列了两次只算一件) {
    const Var a = 插件(物品代码::液压肌肉纤维, 2);
    const Array merged = 物品堆叠::合并同类(Array{Var(), a, Var(), a});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(物品堆叠::数量(merged[0]), 2);
}

// The hero's derived record counts a merged entry as all the plug-ins it absorbed.
TEST_F(堆叠, 合并后的插件在英雄属性里一件不少) {
    auto leader = ClassHero->创建英雄(英雄编号::卢卡斯);
    ASSERT_TRUE(leader);
    auto strength = [&](Array list) {
        leader->数据["生化插件"] = list;
        return leader->取数据().get("力量", 0).f();
    };
    const double bare = strength(Array{});
    const double one = strength(Array{插件(物品代码::液压肌肉纤维)}) - bare;
    ASSERT_GT(one, 0);
    const Array merged = 物品堆叠::合并同类(Array{插件(物品代码::液压肌肉纤维, 2), 插件(物品代码::液压肌肉纤维, 3)});
    EXPECT_DOUBLE_EQ(strength(merged) - bare, 5 * one);
}

}  // namespace
