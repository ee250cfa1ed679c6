// 伍德, Blackbird Town's stall keeper: his shop (his favour and the town's
// prosperity grow with it) and the middle of the zombie-tide arc — the building
// materials at stage 1, the battle supplies once the defences are reinforced to 30
// at stage 2, and a remark on the tide's monster the first time he is met after it.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 伍德{"伍德", 73};
const char* const 菜单 = "伍德_对话选项";

int64_t 尸潮阶段() { return 阶段("黑鸟镇_尸潮剧情", 0, 4, 0); }

// New items of quality 80, 件数 of each code.
Array 物资(std::initializer_list<std::pair<int, int>> 表) {
    Array out;
    for (auto [code, n] : 表)
        for (int i = 0; i < n; ++i) out.push_back(新物品(code, 80));
    return out;
}

class 伍德集 : public 对话集 {
public:
    伍德集() : 对话集("伍德") {
        登记(菜单, [this](步参) { 选项菜单(); });
        登记等待("伍德_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = 12, .类型 = false, .好感键 = "伍德好感度", .据点 = "黑鸟镇"};
            co_await 交易(trade);
            排(Array{接续(菜单, {}, false)});  // the menu advances into its options by itself
        });
        登记("伍德_尸潮危机", [this](步参) {
            设开关("黑鸟镇_尸潮剧情", 2);
            排(Array{说(主角, "是镇长让我来找你的。"),
                     说(伍德, "来得正好！镇上的人都在忙着加固防御工事，正缺人手，你也去帮把手吧。"),
                     说(伍德, "这些你拿着，加固的时候用得上。"), 接续("伍德_尸潮危机_物资", {}, false)});
        });
        登记等待("伍德_尸潮危机_物资", [this](步参) -> eng::Task<> {
            Array goods = 物资({{物品代码::木板, 5}, {物品代码::小铁锤, 1}});
            co_await 交付物品(goods);
            排(Array{说(伍德, "围墙上哪儿有破损，就用木板钉牢。加固得越结实，尸潮来的时候咱们就越轻松。")});
            刷新页面();
        });
        登记("伍德_尸潮危机_2", [this](步参) {
            排(Array{说(主角, "防御工事加固得差不多了。"), 说(伍德, "干得好！这些是打仗用的物资，你都带上。"),
                     接续("伍德_尸潮危机_战斗物资", {}, false)});
        });
        登记等待("伍德_尸潮危机_战斗物资", [this](步参) -> eng::Task<> {
            设开关("黑鸟镇_尸潮剧情", 3);
            Array goods = 物资({{物品代码::棒球棍, 1}, {物品代码::绷带, 1}, {物品代码::应急治疗针, 1}, {物品代码::土制小手枪, 1},
                                {物品代码::小型子弹, 2}});
            co_await 交付物品(goods);
            排(Array{说(伍德, "准备好了就去告诉乌图姆。计划是先用爆炸把尸潮引过来，再一口气收拾掉它们。")});
            刷新页面();
        });
    }

private:
    void 选项菜单() {
        static const std::vector<std::string> 问候 = {
            "要点什么？木料、钉子、工具，我这儿都有。",
            "随便看看，价钱好商量。",
            "修墙补屋的东西，找我准没错。",
        };
        const int64_t stage = 尸潮阶段();
        std::string line = 随机句(问候);
        if (stage == 4 && !开关真("黑鸟镇_尸潮剧情_伍德吐槽")) {
            设开关("黑鸟镇_尸潮剧情_伍德吐槽", true);
            line = "那个扛着石头的大家伙……我这辈子都忘不了。希望再也别让我碰上那种东西。";
        }
        排(Array{说(伍德, line, true),
                 选项条({项("交易", "伍德_交易"), 项("黑鸟镇的危机", "伍德_尸潮危机").隐藏(stage != 1),
                         项("防御工事已经加固好了。", "伍德_尸潮危机_2")
                             .隐藏(stage != 2)
                             .禁用(开关值("黑鸟镇_尸潮剧情_加固") < 30, "需要更多修缮进度"),
                         项("离开", "离开")})});
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Wood() { return std::make_shared<伍德集>(); }
