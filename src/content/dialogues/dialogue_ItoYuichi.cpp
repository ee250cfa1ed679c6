// 伊藤雄一, the innkeeper of the Desert Station: herbal tea, a meal and a room for
// the whole party at a price per head, one recipe of group 8 for 200, four weighted
// quests (clean water, a letter to Salt Lake City, an ambush of raiders, bullets)
// with their hand-ins and the ambush battle, and his own goods.
#include <string>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Statuses.h"
#include "state/TaskClass.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 伊藤雄一{"伊藤雄一", 67};
const 角色 掠夺者{"荒野掠夺者", 13};
const 角色 小首领{"荒野掠夺者小首领", 48};
const char* const 菜单 = "伊藤雄一_交谈";

// Prices count every hero of the party list, one who is away included.
int64_t 人数() { return static_cast<int64_t>(Global->英雄数组.size()); }
int64_t 茶价() { return 35 * 人数(); }
int64_t 饭价() { return 50 * 人数(); }
int64_t 房价() { return 50 * 人数(); }

std::optional<int64_t> 当前任务() { return 任务号("伊藤雄一任务", 1, 4); }

// A hero's need or injury value as the before-and-after rows show it.
double 需求(const 英雄_数据基类& h, const char* 名) { return h.数据.get(名, 0).f(); }
double 中毒值(const 英雄_数据基类& h) { return h.数据.get("损伤", Dict{}).get("中毒", Dict{}).get("数值", 0).f(); }
Var 行(const char* 名, double 前, double 后) { return Dict{{"名称", 名}, {"变化前", 前}, {"变化后", 后}}; }

class 伊藤雄一集 : public 对话集 {
public:
    伊藤雄一集() : 对话集("伊藤雄一") {
        登记("伊藤雄一_新手佣兵特殊剧情", [this](步参) {
            排(Array{说(伊藤雄一, "你醒了？伤口怎么样了，还疼得厉害吗？"),
                     说(主角, "好多了，多亏你把我捡了回来。我总不能一直在你这儿白吃白住。"),
                     说(伊藤雄一, "先别急着谢我。有件事，我想你应该知道……"),
                     说(主角, "什么事？"),
                     说(伊藤雄一, "你那支佣兵队……我托人打听过了，除了你，没有一个活着回来的。"),
                     说(伊藤雄一, "节哀吧。要是暂时没地方去，就常来驿站坐坐，我这儿总有些零活能交给你。"), 回菜单()});
        });
        登记(菜单, [this](步参) { 选项菜单(); });
        登记等待("伊藤雄一_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "0", .类型 = true, .好感键 = "伊藤雄一好感度"};
            const Var r = co_await 交易(trade);
            if (有成交(r)) 排(Array{回菜单()});
            else 排(Array{说(伊藤雄一, "没有合适的吗？那再看看别的吧。"), 回菜单()});
        });

        // Tea, a meal and a room.
        登记("伊藤雄一_喝草药凉茶", [this](步参) {
            变更资金(-茶价());
            排(Array{旁白("伊藤雄一给每人端来一碗热气腾腾的草药凉茶，一股浓烈的药味扑鼻而来。", 62),
                     说(主角, "（喝了一口，整张脸都皱了起来）好苦……"), 说(伊藤雄一, "哈哈，喝多了就习惯了。这可是好东西，解毒又解渴。"),
                     接续("伊藤雄一_喝草药凉茶_后续")});
        });
        登记("伊藤雄一_喝草药凉茶_后续", [this](步参) {
            const Dict food{{属性代码::健康, 5}, {属性代码::饮水, 35}};
            每人(food, [](英雄_数据基类& h) { h.损伤变更(Dict{{损伤代码::中毒, -5}}, Dict{{"显示信息", false}}); },
                 {"健康", "饮水", "中毒"});
        });
        登记("伊藤雄一_吃点东西", [this](步参) {
            变更资金(-饭价());
            排(Array{旁白("一锅热腾腾的炖菜端上了桌，肉块和土豆在浓汤里翻滚着，香气一下子填满了整间屋子。", 61),
                     接续("伊藤雄一_吃点东西_后续")});
        });
        登记("伊藤雄一_吃点东西_后续", [this](步参) {
            const Dict food{{属性代码::饱腹, 50}, {属性代码::饮水, 8}, {属性代码::心情, 5}, {属性代码::营养, 5}};
            每人(food, [](英雄_数据基类& h) { h.新增状态(状态编号::饱餐, 1, Dict{{"层数", 2}}); }, {"饱腹", "饮水", "心情"});
        });
        登记("伊藤雄一_住店", [this](步参) {
            变更资金(-房价());
            排(Array{说(伊藤雄一, "这是房间的钥匙，拿好了，可别弄丢。"), 接续("住店_后续", {}, false)});
        });
        // The night passes first (eight hours of the clock's rules), then the rest.
        登记("住店_后续", [this](步参) {
            时间流逝(480);
            for (const Var& v : Array(Global->英雄数组))
                if (auto h = v.as<英雄_数据基类>()) h->新增状态(状态编号::休息, 2, Dict{{"层数", 3}});
            排(Array{旁白("你们在驿站的客房里美美地睡了一觉。窗外的风沙呼啸了一整夜，天亮时才渐渐平息。", 248), 回菜单()});
        });

        // The recipe lesson.
        登记("伊藤雄一_学习配方", [this](步参) {
            if (配方组有余(8)) {
                变更资金(-200);
                排(Array{说(伊藤雄一, "这个不复杂，你看好了，我只教一遍。"), 接续("学习配方", {}, false)});
            } else {
                排(Array{说(伊藤雄一, "我会的那点东西，你早就学会了。说起来，你懂得可比我还多。"), 接续("学习配方", {}, false)});
            }
        });
        登记等待("学习配方", [this](步参) -> eng::Task<> {
            co_await 学配方(8);
            排(Array{回菜单()});
        });

        // The quests.
        登记("伊藤雄一_接取任务", [this](步参) {
            const int n = 抽任务号({{1, 100}, {2, 100}, {3, 50}, {4, 100}});
            排(Array{接续("伊藤雄一_接取任务_" + std::to_string(n))});
        });
        提议(1,
             {说(伊藤雄一, "前些日子，有一支给驿站送水的商队在路上失踪了，到现在都没有消息。"),
              说(伊藤雄一, "驿站的存水撑不了几天了。客人要喝，我种的那些草药也要浇。"),
              说(伊藤雄一, "你能帮我弄些干净的水来吗？八份就够了。")},
             任务代码::提供干净的水, "那就拜托你了，我等你的好消息。");
        提议(2,
             {说(伊藤雄一, "我这儿有一封信，要送去盐湖城，交给那里的市长巴克利。"),
              说(伊藤雄一, "路不算近，不过报酬不会亏待你。你愿意跑这一趟吗？")},
             任务代码::送信_伊藤雄一, "信就交给你了，我等你的好消息。");
        提议(3,
             {说(伊藤雄一, "最近有一伙荒野掠夺者总来驿站捣乱，抢了东西就跑。"),
              说(伊藤雄一, "他们骑着摩托，来得快，去得也快，我手下那几个人根本追不上。"), 说(主角, "那你打算怎么办？"),
              说(伊藤雄一, "我摸清了他们撤退的路线。与其追着他们跑，不如在半路上设下埋伏。"),
              说(伊藤雄一, "我需要一个身手好的人带队。你觉得怎么样？"), 说(主角, "他们有多少人？"),
              说(伊藤雄一, "四五个吧，都是些乌合之众，不过手里都有家伙。"), 说(伊藤雄一, "只要打掉他们的头目，剩下的自然就散了。")},
             任务代码::伏击沙漠掠夺者_伊藤雄一, "准备好了就来找我，越快越好。");
        提议(4, {说(伊藤雄一, "驿站的子弹快用完了。我需要一些子弹来守住这里，你能帮我弄一些来吗？")},
             任务代码::提供子弹_伊藤雄一, "子弹就拜托你了，我等你的好消息。");
        登记("伊藤雄一_拒绝任务", [this](步参) { 排(Array{说(伊藤雄一, "没关系，那就下次吧。"), 回菜单()}); });
        登记等待("伊藤雄一_处理任务_1", [this](步参) {
            return 递交(Array{物品代码::净水}, 8, "伊藤雄一任务_净水", 任务代码::提供干净的水, 120,
                        "有了这些水，驿站总算能撑上一阵子了。谢谢你。");
        });
        登记等待("伊藤雄一_处理任务_4", [this](步参) {
            return 递交(Array{物品代码::小型子弹, 物品代码::中型子弹}, 5, "伊藤雄一任务_子弹", 任务代码::提供子弹_伊藤雄一, 300,
                        "这些子弹可太要紧了，驿站这下安全多了。");
        });

        // The ambush.
        登记("伊藤雄一_处理任务_3", [this](步参) {
            排(Array{说(伊藤雄一, "准备好了吗？", true),
                     选项条({项("准备好了", "伊藤雄一_处理任务_3_开始战斗剧情"), 项("还没", 菜单)})});
        });
        登记等待("伊藤雄一_处理任务_3_开始战斗剧情", [this](步参) { return 伏击(); });
        登记("伊藤雄一_处理任务_3_战斗胜利", [this](步参) {
            if (当前任务() != 3) {
                缺少("伊藤雄一_处理任务_3_战斗胜利", "the ambush quest in hand");
                return;
            }
            完成任务(任务代码::伏击沙漠掠夺者_伊藤雄一);
            变更资金(400);
            设开关("伊藤雄一任务", Var());
            任务好感("伊藤雄一好感度", "伊藤雄一");
            排(Array{旁白("掠夺者被一网打尽。消息传回驿站，大家高兴得又唱又跳，为你们办了一场热闹的庆功宴。", 73),
                     说(伊藤雄一, "干得漂亮！这下那帮家伙总该消停一阵子了。"), 回菜单()});
        });
    }

private:
    Var 回菜单() const { return 接续(菜单); }

    // The greeting waits for the step button when the page starts the step; a chained
    // entry's own advance brings the options up with it.
    void 选项菜单() {
        static const std::vector<std::string> 问候 = {
            "欢迎光临！想喝点什么，还是要住店？",
            "外面的风沙可真大。进来歇歇脚吧。",
            "哟，是你啊。今天有什么需要？",
        };
        const auto quest = 当前任务();
        // No disabled option here adds a text of its own.
        auto paid = [&](const char* label, const char* step, int64_t price) {
            return 项(label, step).付费(price, "花费" + std::to_string(price) + "资金", "");
        };
        排(Array{说(伊藤雄一, 随机句(问候)),
                 选项条({项("交易", "伊藤雄一_交易"), paid("喝草药凉茶", "伊藤雄一_喝草药凉茶", 茶价()),
                         paid("吃点东西", "伊藤雄一_吃点东西", 饭价()), paid("住店", "伊藤雄一_住店", 房价()),
                         paid("学习配方", "伊藤雄一_学习配方", 200).冷却("伊藤雄一_学习配方", 90),
                         项("接取任务", "伊藤雄一_接取任务").隐藏(quest.has_value()).冷却("伊藤雄一_接取任务", 90),
                         项("准备伏击", "伊藤雄一_处理任务_3").隐藏(quest != 3),
                         项("递交任务物品", "伊藤雄一_处理任务_1").提示("任务:提供干净的水").隐藏(quest != 1),
                         项("递交任务物品", "伊藤雄一_处理任务_4").提示("任务:提供子弹").隐藏(quest != 4), 项("离开", "离开")})});
    }

    // Tea or meal for every hero in party order: the food, then 其后 (the injury or
    // the status), and one before-and-after entry each; only the last one waits.
    template <class F>
    void 每人(const Dict& 食物, F 其后, std::initializer_list<const char*> 行名) {
        Array batch;
        const Array party = Global->英雄数组;
        for (size_t i = 0; i < party.size(); ++i) {
            auto h = party[i].as<英雄_数据基类>();
            if (!h) continue;
            auto values = [&] {
                std::vector<double> v;
                for (const char* n : 行名) v.push_back(std::string(n) == "中毒" ? 中毒值(*h) : 需求(*h, n));
                return v;
            };
            const std::vector<double> before = values();
            h->使用食物(食物, true, Dict{{"可用", true}, {"显示信息", false}});
            其后(*h);
            const std::vector<double> after = values();
            Array rows;
            size_t k = 0;
            for (const char* n : 行名) {
                rows.push_back(行(n, before[k], after[k]));
                ++k;
            }
            batch.push_back(数据变化(static_cast<int>(i), rows, i + 1 < party.size()));
        }
        batch.push_back(回菜单());
        排(batch, false);
    }

    // An offer: the lines and the task card, then "接受" and "拒绝", brought up by the
    // chained entry of the draw.
    void 提议(int 号, Array 说明, int 任务, std::string 回话) {
        const std::string step = "伊藤雄一_接取任务_" + std::to_string(号);
        登记(step, [this, 说明, 任务, step](步参) {
            Array batch = 说明.duplicate(true);
            batch.push_back(任务卡(任务));
            batch.push_back(选项条({项("接受", step + "_后续"), 项("拒绝", "伊藤雄一_拒绝任务")}));
            排(batch, false);
        });
        登记(step + "_后续", [this, 号, 任务, 回话](步参) {
            接取任务("伊藤雄一任务", 号, 任务);
            // The letter goes to Salt Lake City, which the party may not know yet.
            if (号 == 2) {
                世界地图->发现据点(31, 19, true);
                世界地图->解除迷雾(31, 19);
            }
            排(Array{说(伊藤雄一, 回话), 回菜单()});
        });
    }

    eng::Task<> 递交(Array 物品, int 目标, std::string 计数键, int 任务, int64_t 酬金, std::string 谢辞) {
        const Dict req{{"要求_编号_真", 物品}};
        const 递交进度 r = co_await 累计递交(req, 目标, 计数键);
        if (!r.完成) {
            排(Array{回菜单()});
            co_return;
        }
        完成任务(任务);
        变更资金(酬金);
        获得经验(200);
        设开关(计数键, 0);
        设开关("伊藤雄一任务", Var());
        任务好感("伊藤雄一好感度", "伊藤雄一");
        排(Array{说(伊藤雄一, 谢辞), 回菜单()});
    }

    // The story up to its last line, then the battle; a loss keeps the quest (and its
    // task) in hand, so "准备伏击" stays offered and a later win completes it.
    eng::Task<> 伏击() {
        Array story{旁白("你们埋伏在掠夺者撤退必经的山坳里。远处扬起一阵尘土，摩托车的轰鸣声越来越近。", 73),
                    说(掠夺者, "哈哈，这趟又捞了不少！那帮开驿站的软蛋，连追都不敢追！"),
                    说(小首领, "少废话，赶紧走。回去晚了，老大又要骂人了。"), 说(主角, "恐怕你们哪儿也去不了了。"),
                    说(掠夺者, "什么人？！有埋伏！")};
        co_await 排并等(story);
        Array enemies = 敌人({{英雄编号::荒野掠夺者小队长, 1}, {英雄编号::荒野掠夺者士兵, 2}});
        Array supplies{新物品(物品代码::小型子弹, 100), 新物品(物品代码::小型子弹, 100)};
        Dict options{{"阵营", 阵营编号::荒野掠夺者}, {"敌方物资", supplies}};
        const Var r = co_await 战斗(std::move(enemies), std::move(options));
        if (胜利(r)) {
            排(Array{接续("伊藤雄一_处理任务_3_战斗胜利", {}, false)});
            co_return;
        }
        排(Array{旁白("驿站方向传来几声枪响，掠夺者们吓了一跳，慌忙骑上摩托四散逃走了。原来是伊藤雄一带人赶来了。", 73),
                 说(主角, "可恶，还是让他们跑了……"), 说(伊藤雄一, "算了，人没事就好。"),
                 说(伊藤雄一, "这不怪你。那帮家伙跑得比兔子还快，下次再找机会收拾他们。"), 回菜单()});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_ItoYuichi() { return std::make_shared<伊藤雄一集>(); }
