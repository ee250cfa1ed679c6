// Every code of the exploration set played headless by the every-step player, under
// every row of standard answers, with the payload a caller gives it (a run for the
// scavenging codes, a unit's contact for the zombie horde) and with an empty one, as
// the console fires it: nothing throws, every window can be left, every address is a
// code of its set or a close code, every party tag resolves.
#include <gtest/gtest.h>

#include "events/exploration_fixture.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"

using namespace exploretest;

namespace {

class 探索逐步 : public 探索测试, public ::testing::WithParamInterface<int> {
protected:
    Dict 接触;

    void SetUp() override {
        探索测试::SetUp();
        player.必须已建.insert("探索");
        Global->生成单位(Dict{{"编号", 0}, {"点数", 3}});
        auto unit = 世界地图->地图单位数组.empty() ? nullptr : 世界地图->地图单位数组.back();
        接触 = Dict{{"单位", Array{Var(ClassHero->创建英雄(英雄编号::普通丧尸))}},
                    {"单位编号", unit ? Var(std::static_pointer_cast<eng::Object>(unit)) : Var()}};
    }
    // What every item option of the set can be answered with.
    void 备齐物品() {
        auto 带能力 = [&](int code, std::initializer_list<std::pair<int, int>> levels) {
            auto item = Item->创建物品(code, 60);
            Array list;
            for (auto [c, l] : levels) list.push_back(Dict{{"编号", c}, {"等级", l}});
            item->数据["能力"] = list;
            return Var(item);
        };
        for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
        const Var kit[] = {
            Var(Item->创建物品(物品代码::撬棍, 60)), 带能力(物品代码::小铁锤, {{能力代码::捶打, 5}}),
            Var(Item->创建物品(物品代码::火把, 60)), Var(Item->创建物品(物品代码::面包, 60)),
            Var(Item->创建物品(物品代码::扳手, 60)), Var(Item->创建物品(物品代码::小块生肉, 60)),
            带能力(物品代码::伐木斧, {{能力代码::锋利, 2}, {能力代码::割除, 2}}), 带能力(物品代码::园艺铲, {{能力代码::挖掘, 3}}),
            带能力(物品代码::智能手机, {{能力代码::计算, 3}}), 带能力(物品代码::AK74, {{能力代码::射击, 3}}),
        };
        for (const Var& v : kit) 放入(v);
        for (const Var& v : Lord->背包)
            if (auto it = v.as<背包_道具基类>(); it && it->数据.get("编号", -1).i() == 物品代码::AK74) it->数据["弹药"] = 5;
        Global->主数据["资金"] = 5000;
    }
    Dict 给的记录(const std::string& code) const {
        if (code.rfind("野外_随机事件11", 0) == 0) return 接触;
        if (code.rfind("物资搜索_", 0) == 0) return Dict{{"进度", 1}, {"类型", 0}};
        return {};
    }
};

TEST_P(探索逐步, 每个代码在这一行答法下都走得通) {
    const auto rows = 测试::标准答法();
    const 测试::答法& row = rows[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(row.名);
    auto set = 探索集();
    ASSERT_TRUE(set);
    size_t windows = 0, plays = 0;
    for (const std::string& code : set->全部代码()) {
        for (bool empty : {false, true}) {
            if (empty && GetParam() != 0) continue;
            备齐物品();
            const Dict payload = empty ? Dict{} : 给的记录(code).duplicate(true);
            const auto r = player.播放(测试::逐步播放器::事件("探索", code, payload), row);
            EXPECT_TRUE(r.好()) << code << (empty ? " (empty payload)" : "") << ": " << r.说明();
            if (::testing::Test::HasFailure()) return;
            windows += r.事件窗口.size();
            ++plays;
        }
    }
    EXPECT_GE(plays, 222u);
    EXPECT_GT(windows, plays) << "most plays go through windows";
}

INSTANTIATE_TEST_SUITE_P(答法, 探索逐步, ::testing::Range(0, static_cast<int>(测试::标准答法().size())));

}  // namespace
