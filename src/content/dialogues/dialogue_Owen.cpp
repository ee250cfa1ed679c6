// 欧文, the drunken owner of the Scrap Terminal: a greeting and his junk for trade.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 欧文{"欧文", 8};

class 欧文集 : public 对话集 {
public:
    欧文集() : 对话集("欧文") {
        登记("欧文_对话选项", [this](步参) {
            static const std::vector<std::string> 问候 = {
                "我这儿什么破烂都有……至于都是些什么，嗝，我自己也搞不清楚。",
                "再给我来一杯朗姆酒……就一杯。",
                "现在几点了？我好像……喝得有点多了。",
                "你是来收垃圾的吗？快，把这些全都拉走。",
            };
            排(Array{说(欧文, 随机句(问候), true), 选项条({项("交易", "欧文_交易"), 项("离开", "离开")})});
        });
        登记等待("欧文_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = 18, .类型 = false};
            co_await 交易(trade);
            排(Array{接续("欧文_对话选项", {}, false)});  // the menu advances into its options by itself
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Owen() { return std::make_shared<欧文集>(); }
