// A seeded soak: six hired units against six enemies, both sides played by the
// enemy logic, to their results; the invariants are checked at every step.
#include "battle_fixture.h"

namespace battletest {
namespace {

struct 浸泡结果 {
    bool 完成 = false;
    std::vector<std::string> 出牌;
    std::string 结果;
};

class 浸泡测试 : public 战斗夹具 {
public:
    Array 我方() {
        Array out;
        for (int t : {英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者小队长, 英雄编号::西奥多, 英雄编号::波奇, 英雄编号::邪教信徒,
                      英雄编号::工人民兵})
            out.push_back(Var(造(t)));
        return out;
    }
    Array 敌方() {
        Array out;
        for (int t : {英雄编号::普通丧尸, 英雄编号::强壮丧尸, 英雄编号::毒素丧尸, 英雄编号::爆炸丧尸, 英雄编号::疾行丧尸,
                      英雄编号::大嘴丧尸})
            out.push_back(Var(造(t)));
        return out;
    }
    Array 初始背包;
    浸泡结果 一场(uint64_t seed) {
        // Every battle starts from the same bag: a reload may use up the ammunition in it.
        if (初始背包.empty()) 初始背包 = Lord->背包.duplicate(false);
        for (size_t i = 0; i < Lord->背包.size() && i < 初始背包.size(); ++i) Lord->背包[i] = 初始背包[i];
        eng::Random::game().seed_with(seed);
        浸泡结果 r;
        NNZD* w = 开窗(static_cast<int>(4 + seed % 10), {}, Array{}, 敌方(), 我方());
        w->设置倍速播放(true);
        std::weak_ptr<void> alive = w->life();
        w->开始战斗();
        r.完成 = 步进直到(
            [&] {
                w->部署完毕();
                for (NEWZDYX* u : w->全部单位())
                    EXPECT_GE(u->英雄->战斗数据.get("行动力", 0).i(), 0) << "seed " << seed << " " << u->名称();
                // Between plays every unit brought below 1 life has left the field.
                if (!w->出牌进行中()) {
                    for (int s = 0; s < 2; ++s)
                        for (const auto& e : w->场上单位[s])
                            EXPECT_GE(e.单位->英雄->战斗数据.get("生命", 0).f(), 1) << "seed " << seed << " " << e.单位->名称();
                }
                return w->结算完成;
            },
            3000, 0.05);
        EXPECT_TRUE(r.完成) << "seed " << seed << " round " << w->回合();
        tree.step(2.0);
        EXPECT_FALSE(w->重复行动) << "seed " << seed;
        EXPECT_EQ(w->结算次数, 1) << "seed " << seed;
        EXPECT_EQ(w->出牌次数, w->结果时出牌数) << "seed " << seed;
        EXPECT_TRUE(w->战斗结果.has("胜负"));
        r.出牌 = w->出牌记录;
        r.结果 = w->战斗结果.str();
        w->结束战斗();
        tree.step(0.05);
        EXPECT_TRUE(alive.expired());
        return r;
    }
};

TEST_F(浸泡测试, 六对六打到结果_同一种子同样的出牌) {
    浸泡结果 first;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        浸泡结果 r = 一场(seed);
        EXPECT_GT(r.出牌.size(), 10u) << "seed " << seed;
        if (seed == 1) first = r;
    }
    浸泡结果 again = 一场(1);
    EXPECT_EQ(again.出牌, first.出牌);
    EXPECT_EQ(again.结果, first.结果);
}

}  // namespace
}  // namespace battletest
