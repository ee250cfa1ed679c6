// 埃米利亚诺, the hard desert fighter of Falcon Fortress: a greeting and his shop.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 埃米利亚诺{"埃米利亚诺", 63};

class 埃米利亚诺集 : public 对话集 {
public:
    埃米利亚诺集() : 对话集("埃米利亚诺") {
        // Queued without advance: the page's new window shows it, the trade's
        // chained entry brings it up.
        登记("埃米利亚诺_对话选项", [this](步参) {
            static const std::vector<std::string> 问候 = {
                "瞧瞧是谁来了，一个美国佬。",
                "没人警告过你吗，小美国佬？沙漠可是会吃人的。",
                "死亡吓不倒我，这种东西我见得太多了。",
                "这里是我的家，谁也别想把它夺走。",
            };
            排(Array{说(埃米利亚诺, 随机句(问候), true), 选项条({项("交易", "埃米利亚诺_交易"), 项("离开", "离开")})},
               false);
        });
        登记等待("埃米利亚诺_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = 23, .类型 = false};
            co_await 交易(trade);
            排(Array{接续("埃米利亚诺_对话选项")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_EmilianoOrtega() { return std::make_shared<埃米利亚诺集>(); }
