// 史塔克, the medicine seller of the road in a grey-blue cloak lined with remedies.
// He restocks at every meeting by his favour, which grows with what the party buys.
// Every record he hands on carries 再次对话, so one meeting counts once.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 史塔克{"史塔克", 15};

class 史塔克集 : public 对话集 {
public:
    史塔克集() : 对话集("史塔克") {
        登记("史塔克_交谈", [this](步参) {
            const Dict again{{"再次对话", true}};
            排(Array{旁白("一个披着灰蓝色斗篷的行商站在你们面前。风一吹，斗篷的下摆掀了起来，露出内衬里密密麻麻缝着的药瓶和药包。"),
                     说(史塔克, "你好啊，伙计。"),
                     说(史塔克, "想要什么药尽管开口。从头疼脑热到痔疮，我这儿都能治。", true),
                     选项条({项("交易", "史塔克_交易").附加(again), 项("离开", "史塔克_离开").附加(again)})});
        });
        登记等待("史塔克_交易", [](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "2",
                                 .类型 = true,
                                 .刷新点数 = static_cast<int>(开关值("史塔克好感度")),
                                 .好感键 = "史塔克好感度"};
            const eng::Var r = co_await 交易(trade);
            if (有成交(r))
                排(Array{说(史塔克, "明智的选择。在外面跑，身上多备点药总没错。")});
            else
                排(Array{说(史塔克, "……"), 说(史塔克, "好吧。这种事情，是强求不来的。")});
        });
        登记("史塔克_离开", [](步参) {
            排(Array{说(史塔克, "唉，有点可惜。不过这种事情，是强求不来的。"),
                     旁白("史塔克朝你们挥了挥手，裹紧斗篷，沿着来路慢慢走远了。")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Stark() { return std::make_shared<史塔克集>(); }
