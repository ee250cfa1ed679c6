// 森下雷, the brash racer of Blackbird Town and his race, "狂暴赛车竞速": a greeting,
// his scorn for a rookie, and the rules. The race itself was never built: "开始比赛"
// leads to a step the set does not answer, and nothing in play lists his action.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 森下雷{"森下雷", 26};

class 森下雷集 : public 对话集 {
public:
    森下雷集() : 对话集("森下雷") {
        // "开始比赛" points at a step nobody answers: the choice only locks the options.
        静默 = true;
        登记("森下雷_对话选项", [this](步参) {
            static const std::vector<std::string> 问候 = {
                "看什么看？",
                "有话快说，别耽误老子时间。",
                "认识一下，我叫森下雷，黑鸟镇跑得最快的男人——没有之一。",
            };
            排(Array{说(森下雷, 随机句(问候), true),
                     选项条({项("关于狂暴赛车竞速...", "森下雷_狂暴赛车竞速_前置"), 项("离开", "离开")})});
        });
        登记("森下雷_狂暴赛车竞速_前置", [this](步参) {
            排(Array{说(森下雷, "哈？就凭你这种菜鸟，也想参加狂暴赛车竞速？"),
                     说(森下雷, "先说好，比赛里死了人可一点都不稀奇。到时候别哭着喊妈妈。"),
                     接续("森下雷_狂暴赛车竞速", {}, false)});
        });
        登记("森下雷_狂暴赛车竞速", [this](步参) {
            排(Array{选项条({项("询问规则", "森下雷_介绍狂暴赛车竞速"), 项("开始比赛", "森下雷_开始比赛"),
                             项("算了...", "森下雷_对话选项")})});
        });
        登记("森下雷_介绍狂暴赛车竞速", [this](步参) {
            排(Array{旁白("森下雷朝身后扬了扬下巴。那里停着几辆改装得奇形怪状的赛车，焊满了钢板和尖刺。", 98),
                     说(森下雷, "规矩很简单：每个车手开一辆这样的车，谁第一个冲过终点线谁就赢。这是唯一的规则。"),
                     说(森下雷, "别车、撞车、开枪，随你怎么来。当然，你的对手也一样。"),
                     说(森下雷, "车子没了动力，或者车手昏过去、被甩出车外，就算出局。"), 说(森下雷, "听明白了？"),
                     接续("森下雷_狂暴赛车竞速", {}, false)});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_MorishitaLei() { return std::make_shared<森下雷集>(); }
