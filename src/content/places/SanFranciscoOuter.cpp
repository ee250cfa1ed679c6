// San Francisco's outer half: the outer ring with the first-visit toll, the way into
// Deepwater Lane (robbers or 塔比 on the way), the lane's scavenge, clinic No. 8,
// Chuck's gun shop and the Shark gang's headquarters.
#include "content/places/PlaceKit.h"
#include "content/places/PlaceTables.h"
#include "content/places/Places.h"
#include "heroes/Hero.h"
#include "state/Global.h"
#include "world/Collect.h"
#include "world/ScriptRegistry.h"

using eng::Dict;
using eng::Var;
using namespace 地点;

namespace {
constexpr int X = 4, Y = 33;

// The gate page of the city. It is the one page here with an entry event and with the action that
// leaves the stronghold altogether; the lane and the inner city both lead back to it.
class SanFrancisco_1 : public 据点页 {
public:
    SanFrancisco_1()
        : 据点页({"旧金山-最外围",
                  "旧金山的最外围是一圈用集装箱和混凝土块垒起来的高墙，墙头上架着探照灯和机枪。墙根下挤满了等着进城的难民和商队，"
                  "大湾区商会的守卫挨个盘查，收过路费的时候从来不手软。越过高墙望去，远处的高楼依稀还保留着旧日的轮廓。",
                  14}) {
        行动("旧金山_进入内城", [] { 移动(X, Y, 2); });
        行动("旧金山_进入深水巷", [] {
            // The robbers decide where the party ends up; without them 塔比 may show on the way.
            if (随机(0, 5) > 4) {
                对话("深水巷", "旧金山_深水巷_拦路抢劫");
                return;
            }
            // The flag is only read here, and the move follows in any case. The lane's list tests
            // the same flag before it offers her home.
            if (!开关真("塔比初次登场")) 对话("塔比", "塔比_初次登场");
            移动(X, Y, 30);
        });
        行动("离开据点", [] { 离开据点(X, Y); });
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override {
        if (!开关真("旧金山初次进入")) {
            // Set before the dialogue is asked for, so a further entry finds it raised and stays
            // quiet.
            设开关("旧金山初次进入", true);
            对话("旧金山", "初次进入旧金山外围");
        }
        return true;
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("旧金山_进入内城", "进入内城", 10, "穿过检查站，走进墙内的城区。"),
                项("旧金山_进入深水巷", "前往深水巷", 10, "墙外那片乱糟糟的棚户区，据说什么人都能在那里找到。"), 离开据点项()};
    }
};

class SanFrancisco_30 : public 据点页 {
public:
    SanFrancisco_30()
        : 据点页({"旧金山-深水巷",
                  "深水巷是贴着城墙长出来的一片贫民窟，铁皮屋一层叠着一层，巷道窄得只容一人通过。污水顺着墙根流进海湾，"
                  "到处是讨价还价的声音和警惕的目光。在这里，一双破鞋也能换来半天的口粮。",
                  23}) {
        行动("旧金山_深水巷_捡垃圾", [] {
            // The number of rolls is fixed at 5 here, unlike the scrap terminal, where a skill
            // check picks 3, 5 or 8. The luck-based efficiency is worked out at the press, so it
            // follows the party's current state.
            Collect->新生成可收集物资(Dict{{"总生成次数", 5},
                                           {"额外收集效率", 幸运收集效率()},
                                           {"道具列表", 地点表::取().深水巷},
                                           {"探索", true}});
            // Comes after the goods are generated, so the rebuilt page belongs to the state after
            // the search.
            刷新();
        });
        行动("旧金山_前往8号诊所", [] { 移动(X, Y, 12); });
        行动("旧金山_进入查克枪械店", [] { 移动(X, Y, 13); });
        行动("旧金山_塔比_交流", [] { 对话("塔比", "塔比_普通交流"); });
        行动("旧金山_前往鲨鱼帮总部", [] { 移动(X, Y, 40); });
        行动("旧金山_离开深水巷", [] { 移动(X, Y, 1); });
        // The labour hire at the lane's square: no list offers this key, so only a
        // press of it by name (the tests) reaches the hire with its head count.
        行动("旧金山_深水巷_招募劳工", [] {
            // The hero at index 0 counts as the leader. If there is none, the empty Dict below
            // makes both attributes read as 0 instead of reaching through a null pointer.
            auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
            const Var d = leader ? leader->取数据() : Var(Dict{});
            // The cast drops the fraction. With 社交 10, 幸运 4 and a roll of 2 the sum is 30 + 6 + 6
            // = 42; without a leader only the roll counts, which gives 1 to 9.
            const auto n = static_cast<int64_t>(3 * d.get("社交", 0).f() + 1.5 * d.get("幸运", 0).f() + 3 * 随机(0.5, 3));
            对话("深水巷", "旧金山_深水巷_招募劳工", Dict{{"招募人数", n}});
        });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        可行动项 scavenge = 项("旧金山_深水巷_捡垃圾", "捡垃圾", 48, "在垃圾堆里翻一翻，总有人扔掉还能用的东西。");
        // Set on a local copy of the entry, since 项 has no argument for the cooldown. The key is
        // the one the scavenge action is registered under.
        scavenge.冷却 = 180;
        out.push_back(scavenge);
        out.push_back(项("旧金山_前往8号诊所", "前往8号诊所", 10, "没有招牌的地下诊所，门口挂着写有“8”的木牌。"));
        out.push_back(项("旧金山_进入查克枪械店", "进入查克枪械店", 10, "巷子里唯一一扇装着铁栅栏的门，门后是查克的枪械店。"));
        if (开关真("塔比初次登场")) out.push_back(项("旧金山_塔比_交流", "塔比的家", 10, "塔比住在巷尾一间堆满杂物的小屋里。"));
        // The gang's door stays hidden until the flag is raised. The action itself is registered
        // from the start, so this test is what keeps the player out.
        if (开关真("鲨鱼帮初次进入"))
            out.push_back(项("旧金山_前往鲨鱼帮总部", "前往鲨鱼帮总部", 10, "码头边的旧仓库，门口的人身上都文着鲨鱼。"));
        out.push_back(项("旧金山_离开深水巷", "离开深水巷", 10, "离开这片脏乱的巷子，回到城墙外。"));
        return out;
    }
};

// A side room of the lane: one dialogue and the way back to page 30. The gun shop below is built
// the same way.
class SanFrancisco_12 : public 据点页 {
public:
    SanFrancisco_12()
        : 据点页({"8号诊所",
                  "诊所里只有一张手术台和几个摆满药瓶的铁架子，消毒水的气味盖不住墙角的霉味。金英振医生的手艺在深水巷小有名气，"
                  "据说他什么病都敢治，什么东西都敢往人身上装。",
                  103}) {
        // The key keeps its Blackbird Town name.
        行动("黑鸟镇_和金英振交谈", [] { 对话("金英振", "金英振_对话"); });
        行动("旧金山_离开8号诊所", [] { 移动(X, Y, 30); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("黑鸟镇_和金英振交谈", "和金英振交谈", 0, "金英振医生正低头擦拭着一排明晃晃的手术刀。"),
                项("旧金山_离开8号诊所", "离开8号诊所", 10)};
    }
};

class SanFrancisco_13 : public 据点页 {
public:
    SanFrancisco_13()
        : 据点页({"查克枪械店",
                  "店面不大，墙上却挂满了各式各样的枪，从老式猎枪到改装过的冲锋枪一应俱全。工作台上摊着拆开的枪机和零件，"
                  "查克一边叼着烟，一边熟练地给一把手枪换弹簧。",
                  107}) {
        行动("旧金山_和查克交谈", [] { 对话("查克", "旧金山_进入查克枪械店"); });
        行动("旧金山_离开查克枪械店", [] { 移动(X, Y, 30); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("旧金山_和查克交谈", "和查克交谈", 0, "查克头也不抬地问你想要点什么。"), 项("旧金山_离开查克枪械店", "离开查克枪械店", 10)};
    }
};

class SanFrancisco_40 : public 据点页 {
public:
    SanFrancisco_40()
        : 据点页({"旧金山-鲨鱼帮总部",
                  "鲨鱼帮的总部藏在一座废弃的鱼罐头厂里，空气里还残留着腥味。帮众们围坐在木箱上赌钱，墙上用红漆画着一条张开大嘴的鲨鱼。"
                  "最里面的办公室门口，两个壮汉抱着胳膊守着。",
                  253}) {
        行动("鲨鱼帮_和蝮蛇交谈", [] {
            // The first talk and the ordinary one share a single button. The flag is raised right
            // after the first dialogue call, so the next press takes the other branch.
            if (!开关真("蝮蛇_初次交谈")) {
                对话("蝮蛇", "蝮蛇_初次交流");
                设开关("蝮蛇_初次交谈", true);
            } else {
                对话("蝮蛇", "蝮蛇_普通交流");
            }
        });
        行动("鲨鱼帮_离开总部", [] { 移动(X, Y, 30); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("鲨鱼帮_和蝮蛇交谈", "和蝮蛇交谈", 0), 项("鲨鱼帮_离开总部", "回到深水巷", 10, "趁着还没惹上麻烦，回到巷子里去。")};
    }
};
}  // namespace

// The page numbers are not consecutive (1, 12, 13, 30, 40), but each name must end in the number
// that the moves use to reach it.
void 注册旧金山外城() {
    地点脚本::注册类<SanFrancisco_1>("SanFrancisco_1");
    地点脚本::注册类<SanFrancisco_30>("SanFrancisco_30");
    地点脚本::注册类<SanFrancisco_12>("SanFrancisco_12");
    地点脚本::注册类<SanFrancisco_13>("SanFrancisco_13");
    地点脚本::注册类<SanFrancisco_40>("SanFrancisco_40");
}
