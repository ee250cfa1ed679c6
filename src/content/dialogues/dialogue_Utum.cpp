// 乌图姆, who runs Blackbird Town: his shop (the town's prosperity grows with it),
// the delivery quest whose goods go to the Chamber of Commerce in San Francisco,
// two older quests that only the console reaches, the house for 20000, and the
// zombie-tide arc: the offer once his favour reaches 20, the signal, the militia
// rallied by words or a bounty, three battles without retreat and the reward. His
// stall keeper 伍德 (dialogue_Wood.cpp) holds the middle of the arc.
#include <cmath>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/TaskClass.h"
#include "world/Collect.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
// Registers named dialogue steps; each queues a batch of lines whose last entry leads to another
// step, and nearly every path ends at 菜单. Progress lives in game switches, not in the object:
// 乌图姆任务 holds the quest number and 黑鸟镇_尸潮剧情 the stage, and the menu reads both to choose its
// entries. 乌图姆 writes stages 1 and 4, 伍德 writes 2 and 3, so the arc passes through both
// characters. The three battles are a chain of steps, each queued only after a win.
const 角色 乌图姆{"乌图姆", 50};
const 角色 伍德{"伍德", 73};
const 角色 逃兵{"逃跑的民兵", 86};
const 角色 另一个逃兵{"另一个逃跑的民兵", 99};
const char* const 菜单 = "乌图姆_对话选项";

// 0 is the offer, 1 accepted, 2 building materials handed out, 3 battle supplies handed out, 4 the
// last battle won. 伍德's file reads the same switch with the same bounds, so a new stage has to be
// added in both.
int64_t 尸潮阶段() { return 阶段("黑鸟镇_尸潮剧情", 0, 4, 0); }
// 1 is the drink, 2 the ore, 3 the delivery. Without a quest the optional is empty, and an empty
// optional differs from every number, so tests such as quest != 1 then hide the hand-in entries.
std::optional<int64_t> 当前任务() { return 任务号("乌图姆任务", 1, 3); }

// The battles of the tide: zombies, no retreat, a loss ends the game.
Dict 尸潮战斗(int 距离, const char* 地名, Array 友军) {
    // Shared by all three battles, which differ in distance, place name and allies. The caller
    // still has to test 胜利 before it goes on with the story.
    return Dict{{"阵营", 阵营编号::丧尸}, {"距离", 距离},   {"失败结束", true},      {"允许逃跑", false},
                {"指定地图", 1},          {"指定地图名称", 地名}, {"雇佣兵单位", 友军}};
}

// The second wave shrinks with the town's defences: ceil(7 × (130 − r) / 100), r the
// reinforcement within the 30..100 the arc allows — 7 zombies at 30, 3 at 100.
int 第二波数量() {
    // The clamp comes first, so a value outside the range cannot push the count past 7 or under 3.
    // A reinforcement of 65 gives 7 × 65 / 100 = 4.55, hence 5 zombies. The 1e-9 keeps a result
    // that rounding has left a hair above a whole number from costing one zombie more.
    const double r = std::clamp(开关值("黑鸟镇_尸潮剧情_加固"), 30.0, 100.0);
    return static_cast<int>(std::ceil(7 * (130 - r) / 100 - 1e-9));
}

// The registered lambdas hold this, so a copied set would still run its steps on the old object.
class 乌图姆集 : public 对话集 {
public:
    乌图姆集() : 对话集("乌图姆") {
        登记("乌图姆_普通交谈", [this](步参) {
            排(Array{旁白("工业区里机器轰鸣，烟尘弥漫。乌图姆站在他的岗位上，正冲着几个工人大声交代着什么。"), 回菜单()});
        });
        登记(菜单, [this](步参) { 选项菜单(); });
        登记等待("乌图姆_交易", [this](步参) -> eng::Task<> {
            // No 好感键 is named here, unlike in 伍德's trade: only the town is tied to this shop. The
            // menu is queued after the await, once the trade is over.
            const 交易设定 trade{.角色 = 8, .类型 = false, .据点 = "黑鸟镇"};
            co_await 交易(trade);
            排(Array{回菜单()});
        });

        // The delivery quest (the only one the draw gives).
        登记("乌图姆_接取任务", [this](步参) {
            // The drawn number completes the step's name: 3 leads to 乌图姆_接取任务_3. Any number added
            // to the draw needs a step registered under that pattern.
            排(Array{接续("乌图姆_接取任务_" + std::to_string(抽任务号({{3, 15}})))});
        });
        登记("乌图姆_接取任务_3", [this](步参) {
            排(Array{说(乌图姆, "我跟旧金山的勒克莱尔谈成了一笔买卖，货已经备好了。"),
                     说(乌图姆, "你替我把货送过去，亲手交到他手上。路上小心，别让人给劫了。"),
                     任务卡(任务代码::运送物资_乌图姆),
                     选项条({项("接受", "乌图姆_接取任务_3_后续"), 项("拒绝", "乌图姆_拒绝任务")})},
               false);
        });
        登记等待("乌图姆_接取任务_3_后续", [this](步参) { return 交货(); });
        登记("乌图姆_拒绝任务", [this](步参) { 排(Array{说(乌图姆, "行吧，我另找别人。"), 回菜单()}); });
        // Quests 1 and 2 share the two steps that 提议 builds; their hand-in steps are registered
        // apart, below, and the menu shows the one that matches the current number.
        提议(1, Array{说(乌图姆, "工人们的酒窖快见底了。没有酒喝，这帮家伙连活都不想干。你去给我弄些酒来。")},
             任务代码::提供酒_乌图姆);
        提议(2,
             Array{说(乌图姆, "镇子里不缺石油，缺的是矿石。"), 说(乌图姆, "给我弄些矿石来，我们才能炼出金属。价钱好说。")},
             任务代码::提供矿石_乌图姆);
        登记等待("乌图姆_处理任务_1", [this](步参) { return 收酒(); });
        登记等待("乌图姆_处理任务_2", [this](步参) { return 收矿石(); });

        // The house.
        登记("黑鸟镇_购买房屋", [this](步参) {
            // The price stands in the spoken line, in the option and in the step that takes the
            // money; change all of them together.
            排(Array{说(主角, "我想在镇上置办个落脚的地方，有房子卖吗？"),
                     说(乌图姆, "工地宿舍旁边还空着一间板房，你要是看得上，两万块拿走。", true),
                     选项条({项("买下屋子", "黑鸟镇_购买房屋_买下").付费(20000, "花费20000资金"), 项("拒绝", 菜单)})});
        });
        登记("黑鸟镇_购买房屋_买下", [](步参) {
            // The flag hides the purchase from the menu from now on. As no line is queued, the
            // step moves the dialogue on itself.
            变更资金(-20000);
            设开关("黑鸟镇_购买房屋", true);
            移动(16, 15, 99);
            对话前进();
        });

        登记潮();
    }

private:
    Var 回菜单() const { return 接续(菜单); }

    void 选项菜单() {
        static const std::vector<std::string> 问候 = {
            "有话快说，我很忙。",
            "又是你？有什么事？",
            "别站在这儿挡路，有事就说。",
            "工期已经拖了三天了……你来干什么？",
            "要是来找活干的，我这儿多的是。",
            "时间就是金钱。说吧。",
        };
        // Quest and stage are read once, so all entries of one menu agree with each other.
        const auto quest = 当前任务();
        const int64_t stage = 尸潮阶段();
        // By stage: 0 shows the crisis once the favour is 20 or more, 1 and 2 show nothing of the
        // arc because 伍德 has the next move, 3 shows the signal, 4 the reward until it is claimed.
        // A running quest hides the offer of a new one, so there is one at a time.
        排(Array{说(乌图姆, 随机句(问候)),
                 选项条({项("交易", "乌图姆_交易"),
                         项("接取任务", "乌图姆_接取任务").隐藏(quest.has_value()).冷却("乌图姆_接取任务", 90),
                         项("递交任务物品", "乌图姆_处理任务_1").提示("任务:提供酒").隐藏(quest != 1),
                         项("递交任务物品", "乌图姆_处理任务_2").提示("任务:提供矿石").隐藏(quest != 2),
                         项("黑鸟镇的危机", "乌图姆_尸潮剧情").隐藏(stage != 0 || 开关值("乌图姆好感度") < 20),
                         项("领取奖励", "乌图姆_尸潮剧情_领取奖励").隐藏(stage != 4 || 开关真("黑鸟镇_尸潮剧情_已领取奖励")),
                         项("准备就绪", "乌图姆_尸潮剧情_3").隐藏(stage != 3),
                         项("购买房屋", "黑鸟镇_购买房屋").隐藏(开关真("黑鸟镇_购买房屋")), 项("离开", "离开")})});
    }

    // The goods: four items of six kinds, each marked 特殊 so that only these count at
    // the Chamber. What the player leaves in the window goes to the party's pile, or
    // the quest could no longer be done.
    eng::Task<> 交货() {
        // Accepted before the goods appear, so the quest stands whatever the player does in the
        // item window.
        接取任务("乌图姆任务", 3, 任务代码::运送物资_乌图姆);
        Array rows;
        for (int code : {物品代码::撬棍, 物品代码::强酸, 物品代码::强碱, 物品代码::LCD屏幕, 物品代码::电池组, 物品代码::冲击钻})
            rows.push_back(Dict{{"内容", code},
                                {"概率", 100},
                                {"质量", Array{30, 75}},
                                {"附加内容", Dict{{"增加词条", Array{词条代码::特殊}}}}});
        const Var goods = Collect->新生成可收集物资(
            Dict{{"总生成次数", 4}, {"额外收集效率", 0}, {"直接生成", false}, {"道具列表", rows}});
        // A result that is no array becomes an empty list, so the code below can rely on having an
        // array.
        Array items = goods.is_array() ? goods.arr() : Array{};
        co_await 交付物品(items, 留下::放到地上);
        排(Array{说(乌图姆, "一路顺风。货要是出了岔子，你知道后果。"), 回菜单()});
    }

    // The console's two older quests: an offer and its acceptance.
    void 提议(int 号, Array 说明, int 任务) {
        // For 号 1 the pair is 乌图姆_接取任务_1, the offer, and 乌图姆_接取任务_1_后续, the acceptance. The
        // lambdas capture by value, as they run long after this call has returned.
        const std::string step = "乌图姆_接取任务_" + std::to_string(号);
        登记(step, [this, 说明, 任务, step](步参) {
            // Works on a copy, because the step can run again: a card and choices added to the
            // stored lines would show up twice the next time.
            Array batch = 说明.duplicate(true);
            batch.push_back(任务卡(任务));
            batch.push_back(选项条({项("接受", step + "_后续"), 项("拒绝", "乌图姆_拒绝任务")}));
            排(batch, false);
        });
        登记(step + "_后续", [this, 号, 任务](步参) {
            接取任务("乌图姆任务", 号, 任务);
            排(Array{说(乌图姆, "路上小心，早去早回。"), 回菜单()});
        });
    }

    // A completed older quest: the task, the town's prosperity, pay and favour.
    void 完成旧任务(int 任务, int64_t 酬金) {
        // The callers reset their own counters first; this clears the quest number they share,
        // which lets the menu offer work again. Without Main only the prosperity is skipped, and
        // pay, experience and favour still follow.
        完成任务(任务);
        if (Main) Main->变更繁荣度(Dict{{"据点名称", "黑鸟镇"}, {"数值", 5}});
        变更资金(酬金);
        获得经验(200);
        设开关("乌图姆任务", Var());
        任务好感("乌图姆好感度", "乌图姆");
        排(Array{说(乌图姆, "不错，干得挺利索。这是你的报酬。"), 回菜单()});
    }

    eng::Task<> 收酒() {
        // The switch 乌图姆任务_酒 carries the count from visit to visit, so five items may come in
        // several lots. It goes back to 0 on completion, or a later round would start already
        // filled.
        const Dict req{{"要求_编号_真", Array{物品代码::葡萄酒液, 物品代码::朗姆酒液, 物品代码::啤酒液}}};
        const 递交进度 r = co_await 累计递交(req, 5, "乌图姆任务_酒");
        if (!r.完成) {
            排(Array{回菜单()});
            co_return;
        }
        设开关("乌图姆任务_酒", 0);
        完成旧任务(任务代码::提供酒_乌图姆, 200);
    }

    // Each ore is paid three times its value when the quest is done.
    eng::Task<> 收矿石() {
        const Dict req{{"要求_编号_真", Array{物品代码::金矿石, 物品代码::铜矿石, 物品代码::银矿石, 物品代码::铁矿石}}};
        // Counted here instead of through 累计递交, since the sum owed has to be kept along with the
        // number. With 3 ores held the window takes 2 more; the max keeps the room from going
        // negative.
        const int64_t held = 开关数("乌图姆任务_矿石");
        const int room = static_cast<int>(std::max<int64_t>(0, 5 - held));
        const Array given = co_await 递交物品(req, room);
        double owed = 开关值("乌图姆任务_矿石价值");
        // Two ores worth 40 and 60 add 120 + 180 = 300. The sum is stored with its fraction and
        // cut to whole funds only at payment, so 302.5 pays 302.
        for (const Var& it : given) owed += 3 * 物品视图(it).get("价值", 0).f();
        const int64_t count = held + static_cast<int64_t>(given.size());
        设开关("乌图姆任务_矿石", count);
        设开关("乌图姆任务_矿石价值", owed);
        if (count < 5) {
            排(Array{回菜单()});
            co_return;
        }
        // The switches are emptied while the local owed keeps the sum for the payment below.
        设开关("乌图姆任务_矿石", 0);
        设开关("乌图姆任务_矿石价值", 0);
        完成旧任务(任务代码::提供矿石_乌图姆, static_cast<int64_t>(owed));
    }

    // ------------------------------------------------------------ the zombie tide

    void 登记潮() {
        登记("乌图姆_尸潮剧情", [this](步参) {
            排(Array{说(乌图姆, "你来得正好，有件事得跟你说。最近巡逻队在镇子周围看到的丧尸，一天比一天多。"),
                     说(乌图姆, "照这个势头，用不了多久就会聚成尸潮。"), 说(主角, "以前也发生过？"),
                     说(乌图姆, "上一次尸潮，镇上死了很多人，带我入行的老工头也没能活下来。"),
                     说(乌图姆, "这次我们得提前加固防御，可镇上的人手不够。你愿意帮忙吗？报酬不会少。"),
                     旁白("乌图姆把一张地图摊在桌上。镇子四周被红笔密密麻麻地圈了好几圈，每一个圈都代表着一群游荡的丧尸。", 17),
                     选项条({项("接受", "乌图姆_尸潮剧情_接受"), 项("拒绝", "乌图姆_尸潮剧情_拒绝")})});
        });
        登记("乌图姆_尸潮剧情_拒绝", [this](步参) {
            排(Array{说(乌图姆, "行，你要是改主意了，随时来找我。"), 回菜单()});
        });
        登记("乌图姆_尸潮剧情_接受", [this](步参) {
            // Stage 1 hides this offer and opens 伍德's entry; a refusal leaves the stage at 0, so
            // the offer stays in the menu.
            设开关("黑鸟镇_尸潮剧情", 1);
            排(Array{说(乌图姆, "好，我就知道没看错人。事成之后，报酬绝对让你满意。"),
                     说(乌图姆, "你先去找伍德，物资都归他管。他会告诉你该怎么做。"), 回菜单()});
        });
        // The stage remains 3 from here until the last battle is won. Both choices lead to the
        // same first battle and settle only how many militiamen join it.
        登记("乌图姆_尸潮剧情_3", [this](步参) {
            排(Array{说(主角, "我准备好了。"), 说(乌图姆, "好，那就开始吧。"),
                     旁白("乌图姆举起手枪，朝天连开五枪。信号一响，镇子四周接连炸开了火光，爆炸声此起彼伏，远处的尸群被惊动了，"
                          "嘶吼着朝镇子涌来。",
                          25),
                     说(乌图姆, "你在几个阵地之间来回支援，哪边撑不住了就去哪边！"),
                     旁白("[^队伍:0:名称^]赶到一处阵地时，防线已经被撕开了一道口子，几个民兵扔下武器，正准备往后逃。", 30),
                     说(主角, "都给我回来！守住阵地！"), 说(逃兵, "滚开！别挡道！要送死你自己去！"),
                     说(主角, "（不能让他们就这么溃散，得想办法稳住他们……）", true),
                     选项条({项("说服", "乌图姆_尸潮剧情_3_分歧1").提示("进行检定(社交)"),
                             项("用奖金激励", "乌图姆_尸潮剧情_3_分歧2").提示("花费400资金").禁用(资金() < 400)})});
        });
        登记等待("乌图姆_尸潮剧情_3_分歧1", [this](步参) -> eng::Task<> {
            // A social skill of 0 gives 10 and one of 4 gives 50. Success brings 5 militiamen,
            // failure none, but the battle comes either way.
            const double social = 领队数据().get("社交", 0).f();
            Array labels{"社交"};
            if (co_await 检定(10 + 10 * social, 80, std::move(labels), 3)) {
                排(Array{说(主角, "你们逃得了今天，逃得了明天吗？镇子一破，你们又能逃到哪儿去？"),
                         说(主角, "你们的家人、朋友，全都在身后！你们跑了，谁来护着他们？"),
                         说(主角, "尸潮没有那么可怕，它们也会倒下，也会死！只要守住这里，我们就能赢！"),
                         说(主角, "捡起你们的武器，跟我一起把它们打回去！"), 说(逃兵, "……妈的，说得对。"),
                         说(逃兵, "大伙儿都回来！跟它们拼了！"),
                         旁白("民兵们一个接一个地捡起了武器，重新回到了阵地上。士气恢复了。", 31),
                         接续("乌图姆_尸潮剧情_4", Dict{{"兵数", 5}}, false)});
            } else {
                排(Array{说(主角, "站住！你们跑了，镇上的人怎么办？"),
                         说(逃兵, "少来这套！再拦着老子，老子连你一块儿砍！"), 说(主角, "该死的懦夫！"),
                         接续("乌图姆_尸潮剧情_4", Dict{{"兵数", 0}}, false)});
            }
        });
        登记("乌图姆_尸潮剧情_3_分歧2", [this](步参) {
            // The sum matches the limit that disables the option. The bounty needs no check and
            // brings 2 militiamen, between the 5 and 0 of persuasion.
            变更资金(-400);
            排(Array{说(主角, "留下来的人，每人都有赏金！打完这一仗，我亲自发钱！"), 说(逃兵, "真、真的有钱拿？"),
                     说(另一个逃兵, "有钱也得有命花！我才不干！"), 说(主角, "（还是跑了好几个……留下的人不多了。）"),
                     接续("乌图姆_尸潮剧情_4", Dict{{"兵数", 2}}, false)});
        });
        登记等待("乌图姆_尸潮剧情_4", [this](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"兵数"}, "乌图姆_尸潮剧情_4")) co_return;
            // The number comes from the step before; entered without it, this step ends at once.
            // Despite its name, 敌人 builds the allied units as well.
            const int militia = std::clamp(p.附加数据.get("兵数", 0).ii(), 0, 5);
            Array enemies = 敌人({{英雄编号::普通丧尸, 5}, {英雄编号::强壮丧尸, 1}});
            Dict options = 尸潮战斗(5, "防御阵地", 敌人({{英雄编号::工人民兵, militia}}));
            const Var r = co_await 战斗(std::move(enemies), std::move(options));
            // Without a win nothing is queued, so the chain stops here and the stage does not
            // move. The two later battles follow the same rule.
            if (!胜利(r)) co_return;
            排(Array{说(主角, "呼……总算守住了。"), 旁白("阵地终于稳住了。这时伍德气喘吁吁地跑了过来。"),
                     说(伍德, "你们这边没事吧？"), 说(主角, "暂时没事。其他地方呢？"),
                     说(伍德, "大部分丧尸都往主干道去了，乌图姆正带人在那儿顶着！"), 接续("乌图姆_尸潮剧情_5", {}, false)});
        });
        登记("乌图姆_尸潮剧情_5", [this](步参) {
            排(Array{旁白("赶到主干道时，眼前的景象让所有人倒吸了一口凉气：黑压压的丧尸挤满了整条街道，一眼望不到头。", 33),
                     说(伍德, "老天……怎么会有这么多？"), 说(乌图姆, "你们可算来了！"),
                     说(主角, "是开头那几下爆炸把它们全都引到这儿来了。"), 说(乌图姆, "那正好，把它们清干净，这次危机就算过去了！"),
                     接续("乌图姆_尸潮剧情_6", {}, false)});
        });
        登记等待("乌图姆_尸潮剧情_6", [this](步参) -> eng::Task<> {
            Array rows;
            // The rows carry equal weights, so none of the four kinds is favoured. 普通丧尸 steps in
            // if a drawn row lacks its code.
            for (int code : {英雄编号::普通丧尸, 英雄编号::强壮丧尸, 英雄编号::毒素丧尸, 英雄编号::爆炸丧尸})
                rows.push_back(Dict{{"概率", 20}, {"内容", code}});
            Array wave;
            // The count is taken once, before the loop, from the reinforcement as it stands when
            // this battle begins.
            for (int i = 0, n = 第二波数量(); i < n; ++i) {
                const int code = 权重抽(rows).get("内容", 英雄编号::普通丧尸).ii();
                for (const Var& u : 敌人({{code, 1}})) wave.push_back(u);
            }
            Dict options = 尸潮战斗(8, "黑鸟镇主干道", 主干道友军());
            const Var r = co_await 战斗(std::move(wave), std::move(options));
            if (!胜利(r)) co_return;
            排(Array{说(主角, "总算清干净了……"), 说(乌图姆, "先别高兴得太早。"), 说(主角, "什么意思？"),
                     说(伍德, "尸潮一般都是围着一只强大的变异体聚起来的，它就是尸潮的核心。只要它还活着，尸潮就不会散。"),
                     旁白("话音未落，街道尽头传来沉重的脚步声。一只体型庞大的丧尸扛着一块巨石，正一步一步地朝这边逼近。", 39),
                     说(伍德, "来了……就是它！"), 说(乌图姆, "所有人准备！干掉它，今天就结束了！"),
                     接续("乌图姆_尸潮剧情_7", {}, false)});
        });
        登记等待("乌图姆_尸潮剧情_7", [this](步参) -> eng::Task<> {
            // This line-up is fixed: the reinforcement that thins the second wave has no effect
            // here.
            Array enemies = 敌人({{英雄编号::强壮丧尸, 2}, {英雄编号::红魔丧尸, 1}});
            Dict options = 尸潮战斗(8, "黑鸟镇主干道", 主干道友军());
            const Var r = co_await 战斗(std::move(enemies), std::move(options));
            if (!胜利(r)) co_return;
            // Written only after the win; it opens the reward entry here and 伍德's remark in his
            // own menu.
            设开关("黑鸟镇_尸潮剧情", 4);
            排(Array{旁白("巨大的丧尸轰然倒地。伍德走上前去，对着它的脑袋连开数枪，直到把它打得稀烂。"),
                     说(伍德, "这玩意儿，可别再爬起来了。"), 说(主角, "……"),
                     旁白("失去了核心的尸群很快四散溃逃。镇上的人又花了好几个小时，才把街上剩下的丧尸清理干净。"),
                     接续("乌图姆_尸潮剧情_8")});
        });
        登记("乌图姆_尸潮剧情_8", [](步参) { 提示("战斗结束了，也许是时候去找乌图姆领取你的报酬了。"); });
        登记("乌图姆_尸潮剧情_领取奖励", [this](步参) {
            if (开关真("黑鸟镇_尸潮剧情_已领取奖励")) {
                缺少("乌图姆_尸潮剧情_领取奖励", "an unclaimed reward");
                return;
            }
            // Flagged before the next step pays, so a second run of this one ends at the test
            // above. The favour stops at 100: 97 becomes 100, not 102.
            设开关("黑鸟镇_尸潮剧情_已领取奖励", true);
            设开关("乌图姆好感度", std::min(开关值("乌图姆好感度") + 5, 100.0));
            提示("乌图姆的好感度上升了。");
            排(Array{说(乌图姆, "这是说好的报酬，拿着吧。"), 接续("乌图姆_尸潮剧情_领取奖励_奖励", {}, false)});
        });
        登记("乌图姆_尸潮剧情_领取奖励_奖励", [this](步参) {
            变更资金(4000);
            获得经验(4000);
            排(Array{说(乌图姆, "哼，算你有两下子。镇上的人都记着你呢。"), 回菜单()});
        });
    }

    // The allies on the main road: a militiaman, 乌图姆 and 伍德.
    static Array 主干道友军() { return 敌人({{英雄编号::工人民兵, 1}, {英雄编号::乌图姆, 1}, {英雄编号::伍德, 1}}); }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Utum() { return std::make_shared<乌图姆集>(); }
