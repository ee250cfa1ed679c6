// 巴克利, the mayor of Salt Lake City: two questions about his town, three
// repeatable quests drawn one at a time (branches, cultists, snacks), the letter of
// 伊藤雄一's errand, and a small talk that nothing but the console reaches.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "items/ItemCodes.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
// Registers the mayor's dialogue as named steps, nearly all of which chain back to one menu. The
// flag 巴克利任务 ties the quests together: accepting an offer sets it to 1, 2 or 3, the menu reads it
// to decide which hand-in entry to show, and 完成 clears it. Deliveries of branches and snacks may
// be spread over several visits, so their progress is kept in flags of their own until the target
// is reached.
const 角色 巴克利{"巴克利", 19};
const char* const 菜单 = "巴克利_对话选项";

// Holds the open quest's number, or nothing when none is held. A fourth quest would need this
// upper bound raised as well as a draw row, an offer, a menu entry and a hand-in step.
std::optional<int64_t> 巴克利任务() { return 任务号("巴克利任务", 1, 3); }

class 巴克利集 : public 对话集 {
public:
    巴克利集() : 对话集("巴克利") {
        登记("巴克利_普通交流", [this](步参) {
            排(Array{带内置(旁白("市长巴克利从一摞文件后面抬起头来，冲[^队伍:0:名称^]点了点头。"), Dict{{"显示声名", true}}),
                     回菜单()});
        });
        登记(菜单, [this](步参) { 选项菜单(); });
        登记("巴克利_电器询问", [this](步参) {
            排(Array{旁白("巴克利耸了耸肩，放下了手里的羽毛笔。"), 说(巴克利, "“原始”？很多外来人都这么说。"),
                     说(主角, "这里看不到电灯，听不到收音机，连一辆汽车都没有。"),
                     说(巴克利, "大灾变之前，人们离不开那些机器，结果呢？电网一断，整座整座的城市就乱成了一锅粥。"),
                     说(巴克利, "所以我们选了另一条路：自己种粮，自己织布，需要什么就用双手去造。"),
                     说(巴克利, "在这里，邻居之间互相帮衬，谁家缺了什么，大家一起想办法。人和人反倒靠得更近了。"),
                     说(主角, "所以你们是有意远离那些现代的东西？"),
                     说(巴克利, "我们只是不想再把命运交给那些随时会坏掉的机器。日子过得简单，反而更长久。"), 说(主角, "我明白了。"),
                     回菜单()});
        });
        登记("巴克利_居民条件询问", [this](步参) {
            排(Array{说(巴克利, "想成为盐湖城的居民？那你得先了解我们的规矩。"), 说(主角, "有什么要求？"),
                     说(巴克利, "只有两条：不许把现代机械带进城，还有，邻里之间必须守望相助。"),
                     说(主角, "就这么简单？不用登记，也不用填什么表格？"),
                     说(巴克利, "不需要那些繁文缛节。去邻里协会报个到，他们会帮你安顿下来。"),
                     说(主角, "听起来，这里可比外面友善多了。"), 回菜单()});
        });
        // The quests.
        登记("巴克利_接取任务", [this](步参) {
            // The three weights are equal, so no quest is favoured. The drawn number is glued to
            // the step name, so each number listed here must have a matching 提议 below.
            排(Array{接续("巴克利_接取任务_" + std::to_string(抽任务号({{1, 100}, {2, 100}, {3, 100}})))});
        });
        提议(1, "乌鸦快把田里的种子啄光了。我们想多扎些稻草人，你能帮忙弄15捆树枝来吗？", 任务代码::收集树枝_巴克利,
             "太感谢了，我先替大家谢谢你。");
        提议(2, "城外那些穿紫袍的邪教徒越来越多了，落单的人常常被他们抓走……我需要有人去清理掉他们。", 任务代码::猎杀邪教徒_巴克利,
             "千万小心，那些人疯起来什么都干得出来。");
        提议(3, "节日快到了，我想给城里的孩子们准备些零食。你能帮忙收集一些吗？", 任务代码::收集零食_巴克利,
             "孩子们一定会高兴坏的。先谢谢你了。");
        登记("巴克利_拒绝任务", [this](步参) { 排(Array{说(巴克利, "没关系，这本来也不是你的义务。"), 回菜单()}); });
        登记等待("巴克利_处理任务_1", [this](步参) { return 交树枝(); });
        登记等待("巴克利_处理任务_2", [this](步参) { return 交邪教徒(); });
        登记等待("巴克利_处理任务_3", [this](步参) { return 交零食(); });
        登记("巴克利_处理任务_伊藤雄一_1", [this](步参) {
            排(Array{旁白("[^队伍:0:名称^]把伊藤雄一托付的信交给了巴克利。"), 说(巴克利, "伊藤雄一？好久没有那个老家伙的消息了……"),
                     说(巴克利, "信我收下了。替我谢谢他，也谢谢你跑这一趟。"), 接续("巴克利_处理任务_伊藤雄一_1_结算")});
        });
        // Kept apart from the lines above so that the task is closed and rewarded only when the
        // chain arrives here. Emptying 伊藤雄一任务 also takes the letter entry off the menu, which
        // shows it only while that flag is 2.
        登记("巴克利_处理任务_伊藤雄一_1_结算", [this](步参) {
            完成任务(任务代码::送信_伊藤雄一);
            获得经验(220);
            任务好感("伊藤雄一好感度", "伊藤雄一");
            设开关("伊藤雄一任务", Var());
            排(Array{回菜单()}, false);
        });
        登记("巴克利_闲聊", [this](步参) { 闲聊(); });
    }

private:
    Var 回菜单() const { return 接续(菜单); }

    // Queued without advance: brought up by the chained entries that lead to it.
    void 选项菜单() {
        static const std::vector<std::string> 问候 = {
            "啊，是你。坐吧，有什么事？",
            "盐湖城欢迎每一位守规矩的客人。今天来找我，有什么事吗？",
            "市政厅的事永远也做不完……不过没关系，说吧，我听着。",
        };
        // Read anew whenever the menu is built, so the entries follow a quest accepted or finished
        // a moment ago.
        const auto quest = 巴克利任务();
        // An empty optional is unequal to every number, so without a quest all three hand-in
        // entries hide and the offer shows. With quest 2 held, only the cultist hand-in shows, and
        // it stays disabled until 巴克利任务_邪教徒 reaches 5.
        排(Array{说(巴克利, 随机句(问候), true),
                 选项条({项("询问盐湖城为何如此\"原始\"。", "巴克利_电器询问"), 项("询问成为盐湖城居民需要的条件。", "巴克利_居民条件询问"),
                         项("接取任务", "巴克利_接取任务").隐藏(quest.has_value()).冷却("巴克利_接取任务", 90),
                         项("递交任务物品", "巴克利_处理任务_1").提示("任务:提供树枝").隐藏(quest != 1),
                         项("递交任务物品", "巴克利_处理任务_3").提示("任务:提供零食").隐藏(quest != 3),
                         项("递交任务", "巴克利_处理任务_2").提示("任务:清理邪教徒").隐藏(quest != 2).禁用(开关数("巴克利任务_邪教徒") < 5),
                         项("离开", "离开"),
                         项("递交信件", "巴克利_处理任务_伊藤雄一_1").提示("任务:送信").隐藏(任务号("伊藤雄一任务", 1, 4) != 2)})},
           false);
    }

    // One offer: 巴克利's line and the task card, then "接受" and "拒绝", brought up by
    // the chained entry of the draw; accepting holds the quest and adds the task.
    void 提议(int 号, std::string 说明, int 任务, std::string 谢辞) {
        // The draw and the accept entry find these steps by name alone: 号 2 yields 巴克利_接取任务_2 and
        // 巴克利_接取任务_2_后续.
        const std::string step = "巴克利_接取任务_" + std::to_string(号);
        // The captures are copies because the step runs long after 提议 has returned; references to
        // its parameters would dangle.
        登记(step, [this, 说明, 任务, step](步参) {
            排(Array{说(巴克利, 说明), 任务卡(任务), 选项条({项("接受", step + "_后续"), 项("拒绝", "巴克利_拒绝任务")})}, false);
        });
        登记(step + "_后续", [this, 号, 任务, 谢辞](步参) {
            接取任务("巴克利任务", 号, 任务);
            排(Array{说(巴克利, 谢辞), 回菜单()});
        });
    }

    // Common end of the three quests. It does not touch the progress flags, so each caller resets
    // its own; a leftover count would give the next quest of that kind a head start.
    void 完成(int 任务) {
        完成任务(任务);
        设开关("巴克利任务", Var());
        任务好感("巴克利好感度", "巴克利");
    }

    // Takes branches in instalments. With 6 already held, the request asks for 9 more; handing
    // over 4 stores 10 and returns to the menu, while handing over 9 makes 15 and pays out.
    eng::Task<> 交树枝() {
        const int64_t held = 开关数("巴克利任务_树枝");
        const Dict req{{"要求_编号_真", Array{物品代码::树枝}}};
        const Array given = co_await 递交物品(req, static_cast<int>(15 - held));
        const int64_t count = held + static_cast<int64_t>(given.size());
        if (!given.empty()) 设开关("巴克利任务_树枝", count);
        // The empty case is tested by itself, so backing out of the hand-in can never pay,
        // whatever the stored count.
        if (given.empty() || count < 15) {
            排(Array{回菜单()});
            co_return;
        }
        变更资金(200);
        获得经验(150);
        设开关("巴克利任务_树枝", 0);
        完成(任务代码::收集树枝_巴克利);
        排(Array{说(巴克利, "太好了，这些足够扎一大片稻草人了！这是给你的报酬。"), 回菜单()});
    }

    // The reward comes once the thanks line has been stepped past.
    eng::Task<> 交邪教徒() {
        // The kill count is not tested here: the menu's disabled entry is what enforces five, and
        // any other way into this step would have to test it first.
        设开关("巴克利任务_邪教徒", 0);
        完成(任务代码::猎杀邪教徒_巴克利);
        Array thanks{说(巴克利, "谢谢你，城外总算能太平些了。这是你应得的报酬。"), 回菜单()};
        // Counter and quest flag are already cleared before this wait, so the menu queued behind
        // the thanks does not show the quest as still open.
        co_await 排并等(thanks);
        变更资金(550);
        获得经验(300);
    }

    // Works like the branches, but pays by worth, so count and value are stored side by side.
    // Three snacks worth 2 each, then five worth 4 each, make 8 items and a value of 26, which
    // pays 78.
    eng::Task<> 交零食() {
        const int64_t held = 开关数("巴克利任务_零食数量");
        const Dict req{{"要求_编号_真", Array{物品代码::巧克力, 物品代码::小包装饼干, 物品代码::糖果}}};
        const Array given = co_await 递交物品(req, static_cast<int>(8 - held));
        if (given.empty()) {
            排(Array{回菜单()});
            co_return;
        }
        double value = 开关值("巴克利任务_零食价值");
        // An item without a 价值 adds nothing to the pay but still counts towards the eight.
        for (const Var& it : given) value += 物品视图(it).get("价值", 0).f();
        const int64_t count = held + static_cast<int64_t>(given.size());
        设开关("巴克利任务_零食价值", value);
        设开关("巴克利任务_零食数量", count);
        if (count < 8) {
            排(Array{回菜单()});
            co_return;
        }
        // The fraction is dropped only after the tripling: a value of 10.5 pays 31, where cutting
        // it first would pay 30.
        变更资金(static_cast<int64_t>(3 * value));
        设开关("巴克利任务_零食数量", 0);
        设开关("巴克利任务_零食价值", 0);
        完成(任务代码::收集零食_巴克利);
        排(Array{说(巴克利, "这么多零食！孩子们一定乐坏了。这是给你的谢礼。"), 回菜单()});
    }

    void 闲聊() {
        加好感("巴克利好感度", 3);
        Array talk;
        // The cast cuts the draw down to 0, 1 or 2. The upper bound of 2.9 makes the last stretch
        // slightly narrower, and the default branch handles it.
        switch (static_cast<int>(均匀(0, 2.9))) {
        case 0:
            talk = {说(主角, "关于盐湖城，有什么是我应该知道的吗？"),
                    说(巴克利, "每年四月、八月和十二月，格伦集市都会办活动，到时候热闹得很，可别错过。"),
                    旁白("你们又闲聊了一阵，巴克利对你的好感上升了。")};
            break;
        case 1:
            talk = {说(巴克利, "城里的居民都很友善。跟他们处好关系，买东西的时候说不定还能便宜几个子儿。"),
                    说(主角, "那我可得多跟大家打打交道。"), 旁白("你们又聊了一会儿，巴克利对你的好感上升了。")};
            break;
        default:
            talk = {旁白("巴克利从抽屉里取出一盘还冒着热气的饼干，推到了你面前。"), 说(巴克利, "尝尝，我太太今早刚烤的。"),
                    说(主角, "真香……谢谢。"), 旁白("你们边吃边聊了好一阵，巴克利对你的好感上升了。")};
            break;
        }
        talk.push_back(回菜单());
        排(talk);
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Buckley() { return std::make_shared<巴克利集>(); }
