// The trade window's trade, reset and close.
#include <cmath>

#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "trade/Trade.h"
#include "trade/TradeWindow.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The lucky discount's factor f, drawn by weight; 1 when the skill is not held.
double 幸运折扣(int 等级) {
    if (等级 <= 0) return 1;
    Array rows = 等级 == 1 ? Array{Dict{{"概率", 95}, {"f", 1.0}}, Dict{{"概率", 5}, {"f", 0.9}}}
                           : Array{Dict{{"概率", 87}, {"f", 1.0}}, Dict{{"概率", 10}, {"f", 0.9}}, Dict{{"概率", 3}, {"f", 0.8}}};
    return Lord->权重随机(rows).get("f", 1.0).f();
}

// The lowest empty slot of a list, or -1.
int64_t 空位(const Array& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!物品对象(list[i])) return static_cast<int64_t>(i);
    return -1;
}

void 提示(const std::string& t) {
    if (Main) Main->新增提示(t);
}

}  // namespace

void JYJM::放回背包(const Var& 物) {
    Array bag = Lord->背包;
    const int64_t at = 空位(bag);
    if (at >= 0) {
        bag[static_cast<size_t>(at)] = 物;
        return;
    }
    // No room: the party's pile keeps it rather than losing it.
    Global->放到地面(Array{物});
}

void JYJM::交易() {
    播放("bgm/se/gold_2");
    bool any = false;
    for (const Var& v : 交易区暂存商品) any = any || 物品对象(v);
    if (!any) return;
    const 价值数据 R = 计算交易数据();
    auto hero = 我方角色.get("类", {}).as<英雄_数据基类>();

    // 3. Goods into the bag, own items out of the game.
    for (size_t i = 0; i < 交易区暂存商品.size(); ++i) {
        auto it = 物品对象(交易区暂存商品[i]);
        if (!it) continue;
        if (it->数据.get("商品", false).truthy()) {
            it->数据["买入价格"] = R.交易区物品价值数组[i];
            for (const char* k : {"商品", "折扣", "价格变动", "临时价格变动", "临时价格涨幅"}) it->数据.dict().erase(k);
            放回背包(交易区暂存商品[i]);
        }
        交易区暂存商品[i] = Var();
    }

    // 4. The balance, with the lucky discount on what was bought.
    int64_t N = R.我方价值;
    if (R.对方价值 > 0) {
        const double f = 幸运折扣(技能.幸运折扣);
        N = static_cast<int64_t>(static_cast<double>(R.我方价值) - static_cast<double>(R.对方价值) * f);
        if (f != 1)
            提示("因为【幸运折扣】的效果，对方商品的价值打了" + std::to_string(static_cast<int>(std::lround(f * 10))) +
                 "折。");
    }
    // 5. The result grows with every trade.
    交易数据["购入"] = 交易数据.get("购入", 0).i() + R.对方价值;
    交易数据["卖出"] = 交易数据.get("卖出", 0).i() + R.我方价值;

    // 6. Money, unless the trader only barters.
    Var rec = Trade->商品.get(角色_, {});
    if (!(行_ && 行_->以物易物) && rec.is_dict()) {
        const int64_t 对方资金 = rec.get("资金", 0).i();
        if (N > 0) {
            const int64_t m = std::min(N, 对方资金);
            Global->变更资金(m);
            rec["资金"] = 对方资金 - m;
        } else if (N < 0) {
            const int64_t m = std::min(-N, Global->主数据.get("资金", 0).i());
            Global->变更资金(-m);
            rec["资金"] = 对方资金 + m;
        }
    }
    // 7-9. Skills and the sales count.
    if (R.对方商品数 > 0 && 技能.沃尔玛之狼 > 0 && hero)
        hero->使用食物(Dict{{属性代码::心情, R.对方商品数}}, true, Dict{{"可用", true}, {"显示信息", true}});
    if (R.我方商品数 > 0) {
        Var& sold = Lord->全局开关["出售物品数"];
        sold = sold.i(0) + R.我方商品数;
        if (sold.i() >= 10) Global->解锁成就(成就编号::小批发商);
        if (sold.i() >= 100) Global->解锁成就(成就编号::大供应商);
        if (sold.i() >= 1000) Global->解锁成就(成就编号::出售地球);
    }
    const int64_t gain = R.我方价值 - R.对方价值;
    if (gain > 0 && 技能.人生之路 > 0 && hero)
        hero->获得经验(static_cast<int>(gain / (40 + 10 * 技能.人生之路)));
    刷新所有商品();
    if (Main) Main->新刷新仓库();
}

void JYJM::重置(bool 刷新) {
    for (size_t i = 0; i < 交易区暂存商品.size(); ++i) {
        Var v = 交易区暂存商品[i];
        auto it = 物品对象(v);
        if (!it) continue;
        if (it->数据.get("商品", false).truthy()) {
            Array goods = Trade->道具(角色_);
            const int64_t at = 空位(goods);
            // A full goods list grows rather than lose the good.
            if (at >= 0) goods[static_cast<size_t>(at)] = v;
            else goods.push_back(v);
        } else {
            放回背包(v);
        }
        交易区暂存商品[i] = Var();
    }
    if (刷新) 刷新所有商品();
}

void JYJM::销毁() {
    重置(false);
    if (Main) Main->主界面处理(false);
    关闭();
}
