// Raiders on the road: a roaming raider unit that meets the party demands its goods.
// Giving in costs up to four random bag items; refusing means a fight, whose win (or
// the raiders' flight) removes the unit from the map, whose loss ends in the same
// robbery, and whose flight leaves the unit where it is. The contact record
// {单位: the unit's members, 单位编号: its map marker} rides on with the defiance.
#include <algorithm>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "engine/Random.h"
#include "state/CampData.h"
#include "state/Lord.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 强盗{"拦路强盗", 13};

class 探索集 : public 对话集 {
public:
    探索集() : 对话集("探索") {
        登记("探索对话1", [this](步参 p) {
            排(Array{说(强盗, "站住！此路是我开！"), 说(强盗, "把背包里的东西统统交出来，快点！"), 说(主角, "你这是……在打劫？"),
                     说(强盗, "少跟老子装傻，这可不是闹着玩的。把值钱的交出来，不然我兄弟们手里的家伙可不长眼！", true),
                     选项条({项("好好好，东西都给你们……", "探索对话1_付钱").提示("强盗会拿走背包中的随机4件物品。"),
                             项("想要？自己来拿！", "探索对话1_拒绝").附加(p.附加数据)})});
        });
        登记("探索对话1_付钱", [](步参) { 抢劫(); });
        登记("探索对话1_拒绝", [this](步参 p) {
            排(Array{说(强盗, "有骨气！那我们就只好从你的尸体上搜了！"), 接续("探索对话1_拒绝_后续", p.附加数据, false)});
        });
        登记等待("探索对话1_拒绝_后续", [this](步参 p) { return 开打(p.附加数据); });
    }

private:
    // Up to four random filled bag slots are emptied; the items are gone.
    static void 抢劫() {
        Array& bag = Lord->背包;
        std::vector<size_t> filled;
        for (size_t i = 0; i < bag.size(); ++i)
            if (!bag[i].is_null()) filled.push_back(i);
        if (filled.empty()) {
            排(Array{旁白("强盗一把扯过背包翻了个底朝天，却什么也没找到，脸上写满了失望。"), 说(强盗, "呸，原来是个穷光蛋！"),
                     说(强盗, "滚吧滚吧，别在这儿碍老子的眼。")});
            return;
        }
        eng::Random::game().shuffle(filled);
        Array taken;
        for (size_t k = 0; k < std::min<size_t>(filled.size(), 4); ++k) {
            taken.push_back(bag[filled[k]]);
            bag[filled[k]] = Var();
        }
        排(Array{展示物品("强盗抢走了几样物品:", taken), 说(强盗, "算你识相。现在，给我滚！")});
    }

    eng::Task<> 开打(Dict 接触) {
        if (!有数据(接触, {"单位"}, "探索对话1_拒绝_后续")) co_return;
        const Array foes = 接触.get("单位", Array{}).arr();
        const Dict options{{"阵营", 阵营编号::荒野掠夺者}};
        const Var r = co_await 战斗(foes, options);
        if (我方逃跑(r)) {
            排(Array{说(强盗, "站住！再跑老子打断你的腿！"), 说(主角, "想打断我的腿？先追上我再说！"),
                     旁白("强盗们气喘吁吁，很快就被远远地甩在了后面。")});
        } else if (胜利(r) || 敌方逃跑(r)) {
            排(Array{旁白("被打得落花流水的强盗们四散奔逃。"), 说(主角, "一群只会欺负弱者的胆小鬼。")});
            if (auto unit = 接触.get("单位编号", {}).as<地图单位>()) unit->移除();
        } else {
            排(Array{说(强盗, "哈！就这点本事也想当英雄？"), 接续("探索对话1_付钱", {}, false)});
        }
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Exploration() { return std::make_shared<探索集>(); }
