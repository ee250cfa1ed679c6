// 凯文, the match-maker of the great arena of Las Vegas: one blood-arena match a day
// (the leader alone against a line-up bought with a strength budget that grows with
// the win streak), the audience's tips after a good fight, the champion 阿提利乌斯
// (introduced at the fifth straight win, fought once from a streak of ten, then
// killed or spared), and the record of wins and losses.
//
// The line-up follows from the fixed seed 拉斯维加斯_鲜血竞技比赛, so one group at
// one strength always brings the same opponents at the same distance; the generator
// is reseeded right after those draws, so the battle itself is not fixed.
#include <cmath>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "content/dialogues/DialogueTables.h"
#include "engine/Random.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 凯文{"凯文", 54};
const 角色 阿提利乌斯{"阿提利乌斯", 92};
const char* const 菜单 = "凯文_对话选项";
// Raised by one on a win and set to 0 on a loss. It feeds the strength of the next offer, the tips
// budget and both champion thresholds.
const char* const 连胜 = "拉斯维加斯_连胜次数";
const char* const 胜场 = "凯文_鲜血竞技数据_胜场";
const char* const 败场 = "凯文_鲜血竞技数据_败场";
// 冠军登场, 冠军开战 and 击败冠军 are one-way marks here: they are set to true and not cleared, so each stage
// of the champion's story plays at most once.
const char* const 冠军登场 = "拉斯维加斯_阿提利乌斯_剧情1";
const char* const 冠军开战 = "拉斯维加斯_阿提利乌斯_剧情2";
const char* const 击败冠军 = "拉斯维加斯_击败阿提利乌斯";

int64_t 连胜场数() { return 开关数(连胜); }

// From a streak of ten, once introduced and not yet fought, every offer is the champion's.
bool 冠军之战() { return 连胜场数() > 9 && 开关真(冠军登场) && !开关真(冠军开战); }

// What Kevin says of each opponent group, by the group's number (group 4 with the
// leader's silent reply between its two lines).
Array 对手介绍(int 组) {
    // The same number picks the speech here and the table row in 阵容, so reordering the groups of
    // the table means reordering these cases too.
    switch (组) {
    case 0: return {说(凯文, "你的对手是竞技场自己调教出来的剑斗士，个个都是在沙地上见过血的老手。")};
    case 1: return {说(凯文, "这回我们从北边的山里弄来了一头黑熊，它已经整整饿了三天。")};
    case 2:
        return {说(凯文, "你见过真正的狮子吗？可不是动物园里那种成天趴着打盹的懒家伙。"),
                说(凯文, "这头公狮子是从旧动物园的废墟里逮回来的，死在它爪子底下的人，比你认识的人还多。")};
    case 3:
        return {说(凯文, "笼子里关着一批丧尸，什么品种都有，够你忙活好一阵子了。"),
                说(凯文, "提醒你一句，离那些肚子鼓鼓的远一点，它们炸开以后，清理场地可费劲了。")};
    case 4:
        return {说(凯文, "这次的对手是一伙邪教信徒，城外抓来的，嘴里整天念叨着什么“净化”。"), 说(主角, "……"),
                说(凯文, "别担心，他们不会找你传教——他们只想要你的命。")};
    case 5: return {说(凯文, "你的对手是一帮荒野掠夺者，被抓的时候正在抢我们的商队。把他们打趴下，观众会很乐意看的。")};
    // Takes group 6 and any number without a case of its own.
    default: return {说(凯文, "这次的对手可不一般，是一位剑术大师。他出剑快得你连影子都看不清——好好享受吧。")};
    }
}

// Control runs from the menu to 报名, then to 比赛, then to 赢了 or 输了. The object keeps no match state:
// what must last lives in the switches, and what belongs to one offer travels in the step's
// record.
class 凯文集 : public 对话集 {
public:
    凯文集() : 对话集("凯文") {
        静默 = true;
        登记(菜单, [this](步参) { 选项菜单(); });
        登记("凯文_参加鲜血竞技", [this](步参) { 报名(); });
        登记("凯文_阿提利乌斯_战斗前剧情", [this](步参) {
            // The offer's record is not handed on from here. 比赛 asks 冠军之战 again and, for the
            // champion, reads neither strength nor group.
            排(Array{说(阿提利乌斯, "终于等到这一天了。我听说过你的事，他们说你在这片沙地上从来没输过。"),
                     说(阿提利乌斯, "可在这座竞技场里，配得上“不败”二字的名字只有一个——阿提利乌斯。"), 说(主角, "……"),
                     说(阿提利乌斯, "拔出你的武器吧。今天观众会记住我们两个人的名字，但只有一个人能活着听见欢呼。"),
                     接续("凯文_选择参加_死斗")});
        });
        登记等待("凯文_选择参加_死斗", [this](步参 p) { return 比赛(p.附加数据); });
        登记("凯文_杀死阿提利乌斯", [this](步参) {
            // 赢了 has already set this switch before the choice is shown, so sparing him counts as
            // beating him as well. The two endings differ in their scene and their goods: both
            // items here, the bracers alone when he is spared.
            设开关(击败冠军, true);
            const Array reward{新物品(物品代码::胜利护臂, 100), 新物品(物品代码::海神三叉戟, 100)};
            排(Array{旁白("[^队伍:0:名称^]举起武器，结束了阿提利乌斯的性命。看台上爆发出震耳欲聋的欢呼声。", 257),
                     说(凯文, "了不起！从今天起，你就是大竞技场新的王者！"), 说(主角, "他是个值得尊敬的对手。"),
                     说(凯文, "这些是他留下的东西，现在都归你了。竞技场的王者就该配得上这些。"),
                     接续("阿提利乌斯_胜利奖励", Dict{{"奖励", reward}})});
        });
        登记("凯文_放过阿提利乌斯", [this](步参) {
            const Array reward{新物品(物品代码::胜利护臂, 100)};
            排(Array{旁白("[^队伍:0:名称^]放下了武器，向倒在地上的阿提利乌斯伸出了手。看台上顿时一片哗然。"),
                     说(阿提利乌斯, "你……为什么不杀我？"), 说(主角, "这里死的人已经够多了。"),
                     说(阿提利乌斯, "观众会嘘你的。他们花钱进场，就是为了看血。"), 说(主角, "那就让他们嘘吧。"),
                     说(阿提利乌斯, "……我欠你一条命。这副护臂跟了我二十年，从今往后，它是你的了。"),
                     旁白("阿提利乌斯解下护臂递给了[^队伍:0:名称^]，然后在漫天的嘘声中，一瘸一拐地走出了竞技场。"),
                     说(凯文, "你可真是个怪人，竟然就这么放他走了。"), 说(主角, "我只是不想杀一个已经认输的人。"),
                     说(凯文, "好吧，不管怎么说，赢的人是你。去拿你的奖品吧。"),
                     接续("阿提利乌斯_胜利奖励", Dict{{"奖励", reward}})});
        });
        登记等待("阿提利乌斯_胜利奖励", [this](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"奖励"}, "阿提利乌斯_胜利奖励")) co_return;
            const Var given = p.附加数据.get("奖励", {});
            // A reward that is not an array is treated as an empty one. The window is then skipped
            // and the menu still follows.
            const Array reward = given.is_array() ? given.arr() : Array{};
            if (!reward.empty()) co_await 交付物品(reward);
            排(Array{回菜单()});
        });
        登记("阿提利乌斯_初始剧情", [this](步参) {
            排(Array{旁白("比赛刚一结束，一个高大的身影就从看台上跳进了场地。他光着膀子，浑身上下布满了伤疤。", 254),
                     说(阿提利乌斯, "五连胜？真是了不起的成绩。你认得我吗？"), 说(主角, "你是谁？"),
                     说(阿提利乌斯, "在这座城里，居然还有人不知道我的名字？"),
                     选项条({项("\"一点儿也没印象\"", "阿提利乌斯_初始剧情_选项1"), 项("\"好像听说过\"", "阿提利乌斯_初始剧情_选项2")})},
               false);
        });
        登记("阿提利乌斯_初始剧情_选项1", [this](步参) {
            排(Array{说(主角, "一点儿也没印象。"), 说(阿提利乌斯, "哈！看来你是个刚进城的乡巴佬。"), 接续("阿提利乌斯_初始剧情2")});
        });
        登记("阿提利乌斯_初始剧情_选项2", [this](步参) {
            排(Array{说(主角, "好像听说过……你就是那个很有名的……"), 说(阿提利乌斯, "很有名的什么？"),
                     说(主角, "很有名的……那个……叫什么来着？"), 说(阿提利乌斯, "……算了，我不为难你。"), 接续("阿提利乌斯_初始剧情2")});
        });
        登记("阿提利乌斯_初始剧情2", [](步参) {
            // The ten wins named in these lines are the streak that 冠军之战 tests for, so text and
            // threshold have to change together.
            排(Array{说(阿提利乌斯, "我是阿提利乌斯，大竞技场的冠军。"),
                     说(阿提利乌斯, "一百二十七场比赛，一百二十七场胜利。没有人能在我手底下撑过三个回合。"),
                     说(阿提利乌斯, "你的比赛我都看了。有点本事，可惜还差得远。"), 说(主角, "说了这么多，你是来找我要签名的吗？"),
                     说(阿提利乌斯, "……伶牙俐齿。等你连赢十场，我会在场上等你。"), 说(主角, "一定准时赴约。记得多带几卷绷带。"),
                     旁白("阿提利乌斯冷笑一声，转身跃回看台，很快就消失在了人群里。"), 说(主角, "……")},
               false);
        });
        登记等待("凯文_胜利打赏", [](步参 p) -> eng::Task<> {
            if (!有数据(p.附加数据, {"得分"}, "凯文_胜利打赏")) co_return;
            // The streak already counts the match just won.
            const double budget = static_cast<double>(连胜场数()) * (1 + p.附加数据.get("得分", 0).f() * 0.01);
            // A streak of 3 and a score of 60 give a budget of 3 * 1.6 = 4.8. Nothing is queued
            // afterwards, because 赢了 has already placed Kevin's line and the menu behind this
            // step.
            const Array tips = 预算抽取(对话表::取().凯文打赏, budget, 5, 60);
            if (!tips.empty()) co_await 交付物品(tips);
        });
        登记("凯文_拒绝参加", [this](步参) {
            // Refusing touches neither the streak nor the record of wins and losses.
            const std::string line = 开关真(击败冠军) ? "怎么，连你这位竞技场之王也有不想打的时候？好吧，随你。"
                                                      : "怕了？没关系，竞技场从来不缺胆小鬼，看台上到处都是。";
            排(Array{说(凯文, line), 回菜单()});
        });
        登记("凯文_鲜血竞技数据", [this](步参) { 战绩(); });
    }

private:
    Var 回菜单() const { return 接续(菜单); }

    // Queued without advance: the chained entries that lead here bring up the line and
    // the options together.
    void 选项菜单() {
        static const std::vector<std::string> 闲话 = {
            "欢迎来到大竞技场！想看热闹就去看台，想赚大钱……就来找我凯文。",
            "今天的观众格外躁动，他们想看血，越多越好。",
            "别在我面前发抖，朋友。竞技场只尊重站着走出去的人。",
            "上一个挑战者？哦，他这会儿正躺在医务室里数天花板上的裂缝呢。",
            "赌注已经开始下了。你要是上场，我保证赔率好看。",
        };
        排(Array{说(凯文, 随机句(闲话), true),
                 选项条({项("关于下一场鲜血竞技...", "凯文_参加鲜血竞技").冷却(城市冷却::凯文_鲜血竞技),
                         项("查看竞技数据", "凯文_鲜血竞技数据"), 项("离开", "离开")})},
           false);
    }

    // The offer: the match type, the group and the strength, drawn afresh every time.
    void 报名() {
        eng::Random::randomize();
        // With a single entry the draw always yields 死斗. The word also completes the name of the
        // step that 参加 leads to, so a further match type needs a step registered as 凯文_选择参加_ plus
        // its name.
        const std::string kind = 权重抽(Array{Dict{{"内容", "死斗"}, {"概率", 40}}}).get("内容", "死斗").str();
        Array groups;
        for (const auto& g : 对话表::取().凯文对手) groups.push_back(Dict{{"编号", g.编号}, {"概率", g.概率}});
        const Var group = 权重抽(groups);
        // Each win in a row adds a quarter of the base draw, and the cast drops the fraction. At a
        // streak of 4 the factor is 2, so a draw of 7.3 becomes 14.6 and then 14.
        const auto strength = static_cast<int64_t>(均匀(2, 12) * (1 + 0.25 * static_cast<double>(连胜场数())));
        const Dict record{{"强度", strength}, {"对手", group}};
        Array beats{说(凯文, "下一场鲜血竞技已经排好了——是一场" + kind + "。"),
                    说(凯文, "规矩很简单：你一个人下场，不许逃跑，打到有一方倒下为止。")};
        if (冠军之战()) {
            beats.push_back(说(凯文, "不过这一场有点特别。你的名声已经传遍了整座城，有个人点名要跟你打。"));
            beats.push_back(说(凯文, "他是谁？嘿，上了场你就知道了。我只能告诉你，这会是你这辈子最重要的一场比赛。"));
            beats.push_back(选项条({项("参加", "凯文_阿提利乌斯_战斗前剧情").提示("强度:？？？").附加(record),
                                    项("离开", "凯文_拒绝参加")}));
        } else {
            for (const Var& e : 对手介绍(group.get("编号", 0).ii())) beats.push_back(e);
            beats.push_back(说(凯文, "怎么样，敢不敢上场？"));
            // The hint shows three times the strength, 42 for a strength of 14, while the record
            // carries the plain 14 that 阵容 spends as its budget.
            beats.push_back(选项条({项("参加", "凯文_选择参加_" + kind).提示("强度:" + std::to_string(3 * strength)).附加(record),
                                    项("离开", "凯文_拒绝参加")}));
        }
        排(beats);
    }

    // The line-up of the ordinary match: from the seed, rows strictly cheaper than what
    // is left of the budget, else one row of the group whatever its cost.
    static Array 阵容(int 组, double 强度) {
        const auto& groups = 对话表::取().凯文对手;
        // The group's number is used as an index, so the table must list its groups in the order
        // of their numbers. The negative test has to come before the cast to size_t. A number out
        // of range gives an empty line-up, which 比赛 reports.
        if (组 < 0 || static_cast<size_t>(组) >= groups.size()) return {};
        const auto& rows = groups[static_cast<size_t>(组)].内容;
        auto row = [](const 对话表::对手& o) { return Var(Dict{{"内容", o.模板}, {"概率", o.概率}, {"花费", o.花费}}); };
        Array out;
        double budget = 强度;
        // A budget of 10 with rows costing 4 and 6 may buy the 6, then has 4 left; 4 is not below
        // 4, so the loop breaks with one opponent. Since a pick always costs less than what is
        // left, picks cannot bring the budget to zero and the break ends the loop. That relies on
        // every cost being above zero.
        while (budget > 0) {
            Array affordable;
            for (const auto& o : rows)
                if (o.花费 < budget) affordable.push_back(row(o));
            if (affordable.empty()) break;
            const Var pick = Lord->权重随机(affordable);
            // The cost is taken before the hero is created, so a template that yields no hero
            // still uses up budget.
            budget -= pick.get("花费", 0).f();
            if (auto h = ClassHero->创建英雄(pick.get("内容", 0).ii())) out.push_back(Var(h));
        }
        // Reached when the strength does not exceed the cheapest cost, for example 2 against a
        // cheapest row of 3, or when no pick produced a hero.
        if (out.empty()) {
            Array all;
            for (const auto& o : rows) all.push_back(row(o));
            const Var pick = Lord->权重随机(all);
            if (auto h = ClassHero->创建英雄(pick.get("内容", 0).ii())) out.push_back(Var(h));
        }
        return out;
    }

    eng::Task<> 比赛(Dict 附加数据) {
        // Read once and kept, because setting 冠军开战 below turns 冠军之战 false, and 赢了 and 输了 still
        // need to know whose match it was.
        const bool champion = 冠军之战();
        Array foes;
        int distance = 0;
        if (champion) {
            // Set before the battle, so the champion's match is spent whatever the result. The
            // losing scene, in which he leaves the arena, depends on that.
            设开关(冠军开战, true);
            foes = 敌人({{英雄编号::阿提利乌斯, 1}});
            distance = static_cast<int>(均匀(2, 6));
        } else {
            if (!有数据(附加数据, {"强度", "对手"}, "凯文_选择参加_死斗")) co_return;
            eng::Random::game().seed_with(static_cast<uint64_t>(开关数("拉斯维加斯_鲜血竞技比赛")));
            // The draws between seeding and reseeding form one fixed sequence: opponents first,
            // then the distance. An extra draw placed in between would change what a given seed
            // brings. A record without a group number passes -1, which yields an empty line-up.
            foes = 阵容(附加数据.get("对手", Dict{}).get("编号", -1).ii(-1), 附加数据.get("强度", 0).f());
            distance = static_cast<int>(均匀(2, 6));
            // The battle's own draws must not follow from the seed.
            eng::Random::randomize();
            // Leaves before the battle, so neither a win nor a loss is counted.
            if (foes.empty()) {
                缺少("凯文_选择参加_死斗", "an opponent group of the arena");
                co_return;
            }
        }
        const Dict options{{"距离", distance}, {"指定地图", 12}, {"指定地图名称", "竞技场"}, {"禁止雇佣兵", true},
                           {"允许逃跑", false}};
        // The list holds party index 0, the leader's place.
        const std::optional<Array> leader_alone = Array{0};
        const Var r = co_await 战斗(foes, options, leader_alone);
        // Fleeing is switched off in the options, so there is no branch for it: whatever is not a
        // win is counted as a loss.
        if (胜利(r)) 赢了(champion, r.get("得分", 0).i());
        else 输了(champion);
    }

    void 赢了(bool champion, int64_t 得分) {
        // Counted first, so the threshold below and the tips budget include this match: a streak
        // of 4 becomes 5 here and passes the test for more than 4.
        设开关(连胜, 连胜场数() + 1);
        设开关(胜场, 开关数(胜场) + 1);
        // The mark limits the introduction to one showing, even if the streak is lost and built up
        // again. This win ends with the scene, without tips or Kevin's remark. It cannot coincide
        // with the champion's match, which requires the mark to be set already.
        if (连胜场数() > 4 && !开关真(冠军登场)) {
            设开关(冠军登场, true);
            排(Array{接续("阿提利乌斯_初始剧情")});
            return;
        }
        if (champion) {
            设开关(击败冠军, true);
            排(Array{旁白("", 255), 说(阿提利乌斯, "咳……你……你赢了。"),
                     说(阿提利乌斯, "二十年了，我从来没有在这片沙地上跪下过……"),
                     旁白("看台上的观众疯狂地跺着脚，齐声高喊：“杀了他！杀了他！”", 256),
                     说(阿提利乌斯, "听见了吗？他们要我的命。这就是竞技场的规矩。"),
                     说(阿提利乌斯, "动手吧。能死在你这样的对手手里，我没什么可抱怨的。"),
                     选项条({项("杀死阿提利乌斯", "凯文_杀死阿提利乌斯").提示("成为新的角斗场之王"),
                             项("放过他", "凯文_放过阿提利乌斯")})});
            return;
        }
        // A score of exactly 50 still gets the lukewarm line and no tips.
        if (得分 > 50) {
            排(Array{旁白("观众们欢呼着把各种东西扔进了场地——看来他们对这场比赛满意极了。", 88),
                     接续("凯文_胜利打赏", Dict{{"得分", 得分}}), 说(凯文, "漂亮！瞧瞧这些观众，他们爱死你了！捡起你的赏钱吧。"),
                     回菜单()});
            return;
        }
        排(Array{说(凯文, "赢是赢了，可观众们觉得不够过瘾。下回打得再精彩点！"), 回菜单()});
    }

    void 输了(bool champion) {
        if (champion) {
            排(Array{旁白("[^队伍:0:名称^]在医务室里醒了过来，浑身上下像散了架一样疼。", 249),
                     说(凯文, "醒了？你的命可真大。阿提利乌斯那一剑要是再偏一寸，你就得被抬出去了。"), 说(主角, "我输了……"),
                     说(凯文, "输给他不丢人。整座城里，还没有谁能在他手底下撑那么久。"), 说(主角, "我还能再向他挑战吗？"),
                     说(凯文, "恐怕不行了。比赛一结束，他就收拾东西离开了竞技场。"), 说(主角, "离开了？"),
                     说(凯文, "他说他终于遇到了值得一战的对手，这辈子已经没什么遗憾了。"),
                     说(凯文, "从今往后，大竞技场再也不会有阿提利乌斯的比赛了。"), 说(主角, "……"), 回菜单()});
        } else {
            排(Array{旁白("[^队伍:0:名称^]在医务室里醒了过来，身上缠满了绷带。", 249),
                     说(凯文, "哟，醒啦？刚才那一下摔得可真响，整个看台都听见了。"), 说(主角, "……"),
                     说(凯文, "别灰心，把伤养好了再来。观众最爱看的，就是有人东山再起。"), 回菜单()});
        }
        // The champion's introduction stays on record, so a party that loses before meeting him in
        // the ring needs ten straight wins again but sees no second introduction.
        设开关(连胜, 0);
        设开关(败场, 开关数(败场) + 1);
    }

    void 战绩() {
        const int64_t won = 开关数(胜场), lost = 开关数(败场);
        if (won + lost == 0) {
            排(Array{说(凯文, "你还一场都没打过呢。想让我记住你的名字，就先上场流点血。"), 回菜单()});
            return;
        }
        std::string line = "你一共打了" + std::to_string(won + lost) + "场鲜血竞技，赢了" + std::to_string(won) + "场。";
        // Added when fewer than two thirds of the matches were won: 3 wins and 2 losses get it (3
        // < 4), 4 wins and 2 losses do not. A record without a single win gets the plain count.
        if (won > 0 && won < 2 * lost) line += "……说实话，这个战绩可不怎么光彩。";
        排(Array{说(凯文, line), 回菜单()});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Kevin() { return std::make_shared<凯文集>(); }
