// 罗西尼, the cake-shop owner of the Las Vegas back street: her trade (favour and
// the city's prosperity) and her lessons in recipes of group 8, 200 funds each.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 罗西尼{"罗西尼", 32};
const char* const 菜单 = "罗西尼交互";
constexpr int 配方组 = 8;

class 罗西尼集 : public 对话集 {
public:
    罗西尼集() : 对话集("罗西尼") {
        静默 = true;
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {"欢迎来到罗西尼蛋糕店！今天的奶油是早上刚打发的哦。",
                                                         "闻到香味了吗？新一炉蛋糕马上就出炉了。",
                                                         "甜食能让人忘掉烦恼，哪怕只有一小会儿。来一块吧？"};
            排(Array{说(罗西尼, 随机句(问候, 0.001)),
                     选项条({项("交易", "交易"), 学配方项(名称(), "罗西尼_学习配方", 城市冷却::罗西尼_学习配方), 项("离开", "离开")})});
        });
        登记交易("交易", {.角色 = 6, .类型 = false, .好感键 = "罗西尼好感度", .据点 = "拉斯维加斯"},
                 {说(罗西尼, "什么都不买吗？没关系，下次再来尝尝吧。")},
                 {说(罗西尼, "谢谢惠顾！吃了我的蛋糕，保证你一整天都有好心情。")}, 接续(菜单, {}, false));
        // With nothing left she still goes on to the unlock, whose toast says so.
        登记("罗西尼_学习配方", [this](步参) {
            if (!配方课({配方组}, {说(罗西尼, "想学做点心？好呀，我就教你一道我的拿手配方。")}, 名称(), "学习配方"))
                排(Array{说(罗西尼, "我会的配方已经全都教给你啦，再教下去，我可就要失业了。"), 接续("学习配方", {}, false)});
        });
        登记等待("学习配方", [this](步参) -> eng::Task<> {
            co_await 学配方(配方组);
            排(Array{接续(菜单)});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Rossini() { return std::make_shared<罗西尼集>(); }
