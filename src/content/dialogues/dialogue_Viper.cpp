// 蝮蛇, the head of the shark gang, in the gang's headquarters in Deepwater Lane:
// a first talk about the gang's trades and troubles, a short greeting afterwards
// (the headquarters page keeps the flag 蝮蛇_初次交谈), and nothing more to do.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using namespace 对话件;

namespace {
const 角色 蝮蛇{"蝮蛇", 25};

class 蝮蛇集 : public 对话集 {
public:
    蝮蛇集() : 对话集("蝮蛇") {
        静默 = true;
        登记("蝮蛇_初次交流", [this](步参) {
            排(Array{说(蝮蛇, "你就是最近在深水巷转来转去的那个外乡人？坐吧。我是蝮蛇，鲨鱼帮现在归我管。"),
                     说(主角, "听说鲨鱼帮在深水巷很有名气。你们都做些什么生意？"),
                     说(蝮蛇, "私酒、赌场，偶尔也在路上收点“过路费”。不过说到底，最来钱的还是赌。"),
                     说(蝮蛇, "可惜商会的税务警察最近盯上了我们，一连封了好几个场子，生意一落千丈。"),
                     说(蝮蛇, "约尔森帮那群杂碎也趁火打劫，三天两头跑来抢我们的地盘。"),
                     说(蝮蛇, "不过没关系。鲨鱼帮在这片海里游了这么多年，用不了多久，我们就会东山再起。"),
                     接续("蝮蛇_普通选项")});
        });
        登记("蝮蛇_普通交流", [this](步参) {
            排(Array{说(蝮蛇, "哟，[^队伍:0:名称^]，怎么这么久才来？我还以为你让警察给逮走了。"), 接续("蝮蛇_普通选项")});
        });
        登记("蝮蛇_普通选项", [this](步参) { 排(Array{选项条({项("离开", "离开")})}, false); });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Viper() { return std::make_shared<蝮蛇集>(); }
