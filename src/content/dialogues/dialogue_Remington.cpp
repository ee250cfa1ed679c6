// 雷明顿, the taciturn barter trader of the Desert Station: one of three glimpses of
// what he is doing, a word, and the trade. What the party buys raises his favour.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 雷明顿{"雷明顿", 40};

class 雷明顿集 : public 对话集 {
public:
    雷明顿集() : 对话集("雷明顿") {
        登记("雷明顿_交谈", [this](步参) {
            static const std::vector<std::string> 开场 = {
                "雷明顿坐在角落里，手里握着一把小刀，正一点一点地削着一个巴掌大的木雕。",
                "午后的阳光斜斜地照在驿站门口，雷明顿独自坐在那里，一支单发步枪就靠在他的身旁。",
                "雷明顿坐在柜台边，一声不吭地核对着一笔牲口买卖的账目。",
            };
            排(Array{旁白(随机句(开场)), 说(雷明顿, "……要交易吗？", true),
                     选项条({项("交易", "雷明顿_交易"), 项("离开", "离开")})});
        });
        登记等待("雷明顿_交易", [this](步参) -> eng::Task<> {
            const 交易设定 trade{.角色 = "10", .类型 = true, .好感键 = "雷明顿好感度"};
            const eng::Var r = co_await 交易(trade);
            排(Array{有成交(r) ? 说(雷明顿, "拿好。") : 说(雷明顿, "……"), 接续("雷明顿_交谈")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Remington() { return std::make_shared<雷明顿集>(); }
