// 林克莱特, the blacksmith of Salt Lake City: his trade (the supply limit not
// enforced), lessons in recipes of groups 4 and 5, a word about borrowing his forge,
// and one of three fetch quests at a time: eight stumps for charcoal, six melee
// weapons to melt into tools (paid at 150 % of their values, each counted up to
// 3000), or forging a weapon oneself, which the forging events settle.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "items/ItemCodes.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 林克莱特{"林克莱特", 75};
const char* const 菜单 = "林克莱特_交谈";
const char* const 任务键 = "林克莱特任务";
const char* const 树墩数 = "林克莱特任务_收集树墩";
const char* const 武器数 = "林克莱特任务_铸剑为犁数量";
const char* const 武器价值 = "林克莱特任务_铸剑为犁";
const char* const 好感 = "林克莱特好感度";

std::optional<int64_t> 当前任务() { return 任务号(任务键, 1, 3); }

// A quest variant: its task, the offer's lines and whether it is handed in here.
struct 委托 {
    int 号;
    int 任务;
    std::vector<std::string> 说明;
};
const 委托 kQuests[] = {
    {1, 任务代码::收集树墩_林克莱特, {"炉子里的木炭快烧完了，可这附近能砍的树早就被砍光了。你能帮我弄些树墩来吗？"}},
    {2, 任务代码::铸剑为犁_林克莱特,
     {"这世道，刀剑已经够多了，缺的是能种地、能盖房子的家伙。把你用不上的近战武器拿来，我把它们熔了打成农具。"}},
    {3, 任务代码::铁匠的生活_林克莱特,
     {"你知道打铁最让人着迷的是什么吗？是看着一块生铁在自己手里，一锤一锤地变成一把好剑。",
      "去熔炉那边试试吧，亲手打一把武器出来。等你尝到那种滋味，就明白我的意思了。"}},
};

class 林克莱特集 : public 对话集 {
public:
    林克莱特集() : 对话集("林克莱特") {
        静默 = true;
        登记(菜单, [this](步参) { 选项菜单(); });
        // The supply limit not enforced; no thanks after a deal.
        登记交易("林克莱特_交易", {.角色 = "14", .类型 = true, .好感键 = 好感, .据点 = "盐湖城"}, {说(林克莱特, "......")}, {},
                 回菜单());
        登记("学习制作配方", [this](步参) {
            if (!配方课({4, 5}, {说(林克莱特, "行，我教你一个打铁的法子。看仔细了，我只演示一遍。")}, 名称(), "学习配方"))
                排(Array{说(林克莱特, "我会的手艺已经全都教给你了，剩下的就靠你自己去琢磨吧。"), 回菜单()});
        });
        登记等待("学习配方", [this](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"配方组"}, "学习配方")) co_return;
            const int group = p.附加数据.get("配方组", 0).ii();
            if (group != 4 && group != 5) {
                缺少("学习配方", "recipe group 4 or 5");
                co_return;
            }
            co_await 学配方(group);
            排(Array{回菜单()});
        });
        登记("林克莱特_接取任务", [this](步参) {
            排(Array{接续("林克莱特_接取任务_" + std::to_string(抽任务号({{1, 100}, {2, 100}, {3, 100}})))});
        });
        for (const 委托& q : kQuests) {
            const std::string offer = "林克莱特_接取任务_" + std::to_string(q.号);
            登记(offer, [this, &q, offer](步参) {
                Array beats;
                for (const std::string& line : q.说明) beats.push_back(说(林克莱特, line));
                beats.push_back(任务卡(q.任务));
                beats.push_back(选项条({项("接受", offer + "_后续"), 项("拒绝", "林克莱特_拒绝任务")}));
                排(beats, false);
            });
            登记(offer + "_后续", [this, &q](步参) {
                接取任务(任务键, q.号, q.任务);
                排(Array{说(林克莱特, "好，那就交给你了。"), 回菜单()});
            });
        }
        登记("林克莱特_拒绝任务", [this](步参) { 排(Array{说(林克莱特, "好吧，不勉强。"), 回菜单()}); });
        登记等待("林克莱特_处理任务_1", [this](步参) { return 交树墩(); });
        登记等待("林克莱特_处理任务_2", [this](步参) { return 交武器(); });
        登记("林克莱特_铸剑", [this](步参) {
            排(Array{说(主角, "我能借用一下你的熔炉和铁砧吗？"), 说(林克莱特, "用吧，只要别把我的家伙弄坏就行。"),
                     说(林克莱特, "对了，打一把剑少不了铁和木炭，材料你得自己备齐。"), 回菜单()});
        });
    }

private:
    Var 回菜单() const { return 接续(菜单); }

    void 选项菜单() {
        static const std::vector<std::string> 问候 = {"又是你啊。要买东西，还是来帮忙的？", "当心火星，别站得离炉子太近。",
                                                     "好铁要经得起千锤百炼，人也一样。", "有什么事就说吧，我手上的活可不等人。"};
        const auto quest = 当前任务();
        排(Array{说(林克莱特, 随机句(问候)),
                 选项条({项("交易", "林克莱特_交易"),
                         项("接取任务", "林克莱特_接取任务").隐藏(quest.has_value()).冷却(城市冷却::林克莱特_接取任务),
                         项("递交任务物品", "林克莱特_处理任务_1")
                             .提示("任务:收集树墩 " + std::to_string(开关数(树墩数)) + "/8")
                             .隐藏(quest != 1),
                         项("递交任务物品", "林克莱特_处理任务_2")
                             .提示("任务:铸剑为犁 " + std::to_string(开关数(武器数)) + "/6")
                             .隐藏(quest != 2),
                         项("关于熔炉...", "林克莱特_铸剑"),
                         学配方项(名称(), "学习制作配方", 城市冷却::林克莱特_学习配方), 项("离开", "离开")})});
    }

    // A quest reached its goal: the city's prosperity and the pay, then the task closed.
    void 结清(int 任务, int64_t 报酬, std::initializer_list<const char*> 计数, const std::string& 谢辞) {
        变更繁荣度("盐湖城", 5);
        变更资金(报酬);
        结清任务(任务, 任务键, 计数, 好感, "林克莱特");
        排(Array{说(林克莱特, 谢辞), 回菜单()});
    }

    eng::Task<> 交树墩() {
        const Dict req{{"要求_编号_真", Array{物品代码::树墩}}};
        const 递交进度 r = co_await 累计递交(req, 8, 树墩数);
        if (!r.完成) {
            排(Array{回菜单()});
            co_return;
        }
        结清(任务代码::收集树墩_林克莱特, 200, {树墩数}, "这么多树墩，够我烧上好一阵子了。这是你的报酬，拿着吧。");
    }

    // Melee weapons that are no artifact and none of the six tools he sells.
    eng::Task<> 交武器() {
        const Dict req{{"要求_词条", Dict{{词条代码::近战武器, true}, {词条代码::神器, false}}},
                       {"要求_编号_假", Array{物品代码::伐木斧, 物品代码::刮刀, 物品代码::宽厨刀, 物品代码::镐子, 物品代码::小铁锅,
                                            物品代码::木工锤}}};
        const 递交进度 r = co_await 累计递交(req, 6, 武器数, 武器价值, 3000);
        if (!r.完成) {
            排(Array{回菜单()});
            co_return;
        }
        结清(任务代码::铸剑为犁_林克莱特, static_cast<int64_t>(r.价值 * 1.5), {武器数, 武器价值},
             "好，这些家伙熔了能打出不少锄头和犁头。这是说好的报酬。");
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Linklater() { return std::make_shared<林克莱特集>(); }
