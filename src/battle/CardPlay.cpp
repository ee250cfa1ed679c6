// Card play: prepare the records, dispatch the card id to its family's
// effect, then close the play (the 横冲直撞 rebate, the cost, the discard, the
// refresh, the turn end of a fallen hero, the end test). Also the escape card
// and the player's play entry, which refuses while a play is still running so
// that action points are never spent twice.
#include "battle/CardPlay.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/BattleSounds.h"
#include "battle/CardNumbers.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace 战斗 {

const std::map<int, 卡牌效果>& 效果表() {
    static const std::map<int, 卡牌效果> t = [] {
        std::map<int, 卡牌效果> m;
        注册移动卡牌(m);
        注册刀剑卡牌(m);
        注册钝器卡牌(m);
        注册远程卡牌(m);
        注册徒手卡牌(m);
        注册战术卡牌(m);
        return m;
    }();
    return t;
}

eng::Task<Var> 出牌::攻击(NEWZDYX* 目标单位) {
    Var r = co_await 窗口.攻击(来源, 目标单位, 攻击数据, 动画数据);
    co_return r;
}

void 出牌::磨损(int 损失) {
    if (装备编号 >= 0) 窗口.装备处理(来源, 装备编号, 损失);
}

void 出牌::设动画(const char* 动画, const char* 命中音效) {
    动画数据["动画"] = 动画;
    动画数据["命中音效"] = 命中音效;
}

bool 出牌::来源在场() const { return 来源 && 来源->能否释放; }

}  // namespace 战斗

eng::Task<> NNZD::使用卡牌(NEWZDYX* 来源, 出牌目标 目标, 卡牌引用 卡牌) {
    // Once the battle has its result no card is played, not even one a running play sets off.
    if (!卡牌.存在() || !来源 || !来源->英雄 || 已结束()) co_return;
    ++出牌层数_;
    ++出牌次数;
    出牌 出{*this};
    出.来源 = 来源;
    出.目标 = 目标;
    出.卡牌 = 卡牌;
    出.记录 = 卡牌.视图->数据;
    出.编号 = 出.记录.get("编号", -1).ii(-1);
    出牌记录.push_back(来源->名称() + ":" + std::to_string(出.编号));
    // 1. Prepare.
    出.移除概率 = 100;
    出.行动力花费 = 出.记录.get("费用", 0).ii() + 出.记录.get("费用修正", 0).ii();
    出.来源数据 = 来源->英雄->取数据(Dict{{"战斗", true}});
    出.攻击数据 = Dict{{"伤害", Dict{}}, {"卡牌", 出.记录}, {"额外数据", Dict{}}};
    出.动画数据 = Dict{};
    if (出.记录.get("装备编号").is_number()) {
        出.装备编号 = 出.记录.get("装备编号", -1).ii(-1);
        出.装备物品 = 来源->英雄->装备列表().get(出.装备编号, {});
        if (auto item = 出.装备物品.as<背包_道具基类>())
            出.装备数据 = item->取属性(Dict{{"战斗", true}, {"全词条", 出.来源数据.get("全词条")}});
    }
    // 2. The effect of the card's kind.
    co_await 效果(出);
    // 3. Closing steps.
    if (行动英雄) {
        if (出.装备编号 >= 0 && 出.L(技能号::横冲直撞) > 0 && 出.有词条(词条代码::斧头) &&
            随机(0, 100) < (5 - 距离()) * 10)
            出.行动力花费 -= 1;
        Var& b = 行动英雄->英雄->战斗数据;
        b["行动力"] = std::max<int64_t>(0, b.get("行动力", 0).i() - std::max(0, 出.行动力花费));
    }
    if (随机(0, 99.9) <= 出.移除概率 && 卡牌.存在()) {
        销毁卡牌(卡牌.视图);
        co_await 等待(0.01);
        刷新();
    }
    刷新英雄参数();
    刷新其他数据();
    if (行动英雄 && !行动英雄->能否释放 && 行动英雄->阵营 == 我方) 我方回合结束();
    结束战斗结算();
    if (!已结束() && !行动英雄) 我方回合结束();
    co_await 等待(0.01);
    if (--出牌层数_ == 0) 唤醒();
}

eng::Task<> NNZD::效果(出牌& 出) {
    if (出.编号 == 卡牌号::逃跑) {
        co_await 逃跑(出);
        co_return;
    }
    const auto& table = 效果表();
    auto it = table.find(出.编号);
    if (it == table.end()) {
        spdlog::warn("card {} has no effect of its own: {}", 出.编号, 出.记录.str());
        co_return;
    }
    co_await it->second(出);
}

eng::Task<> NNZD::逃跑(出牌& 出) {
    另起(播放移动音效());
    co_await 等待(0.25);
    double chance = 卡牌数值::逃跑_成功率(出.属性("敏捷"), 距离(), 出.L(技能号::去无踪));
    if (随机(0, 100) <= chance) {
        阵营 side = 出.来源->阵营;
        for (NEWZDYX* u : 场上(side)) u->逃跑动画();
        co_await 等待(0.25);
        战场数据[side ? "True_逃跑" : "False_逃跑"] = true;
        结束战斗结算();
    } else {
        提示("逃跑失败了。");
    }
}

出牌结果 NNZD::玩家出牌(出牌目标 目标, Card* 卡牌, int 模式) {
    最近理由.clear();
    if (已结束()) return 出牌结果::战斗已结束;
    if (出牌进行中()) return 出牌结果::出牌进行中;
    if (!行动英雄 || 行动英雄->阵营 != 我方 || 行动英雄->非队伍 || !行动英雄->能否释放) return 出牌结果::非玩家回合;
    卡牌引用 ref(卡牌);
    auto& hand = 卡牌数组;
    auto it = std::find(hand.begin(), hand.end(), 卡牌);
    if (!ref.存在() || it == hand.end() || it - hand.begin() >= 可出牌上限()) return 出牌结果::无此卡牌;
    if (行动英雄->英雄->战斗数据.get("行动力", 0).i() < 卡牌->费用()) return 出牌结果::行动力不足;
    if (卡牌->已锁定()) return 出牌结果::卡牌锁定;
    使用检测 check = 检测使用(行动英雄, 目标, 卡牌->数据, 模式);
    if (!check.可用) {
        最近理由 = check.理由;
        return 出牌结果::目标不可用;
    }
    另起(使用卡牌(行动英雄, 目标, ref));
    return 出牌结果::已出牌;
}
