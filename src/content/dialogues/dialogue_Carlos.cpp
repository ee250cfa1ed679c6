// 卡洛斯, the knife fighter of the Desert Station, hired for one, two or four weeks.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
// Offers the knife fighter on three terms and hires him. The price and days of the chosen offer
// travel to the hire step as 附加数据; declining leads to a parting line.
const 角色 卡洛斯{"卡洛斯", 2};

class 卡洛斯集 : public 对话集 {
public:
    卡洛斯集() : 对话集("卡洛斯") {
        登记("卡洛斯_交谈", [this](步参) {
            // Each row is price and days, at a flat 100 a day, so longer terms bring no discount.
            std::vector<选项> options = 雇佣选项(名称(), "卡洛斯_雇佣", {{700, 7}, {1400, 14}, {2800, 28}});
            options.push_back(项("离开", "卡洛斯_离开"));
            排(Array{说(卡洛斯, "嘿，朋友，看你这身行头，是要往荒野里去吧？带上我，价钱好商量——当然，得按我的价钱来。"),
                     说(卡洛斯, "我在里约的贫民窟长大，那儿每条巷子都流着血。十二岁起我就靠一把刀活命，到今天还没输过一次。", true),
                     选项条(options)});
        });
        登记("卡洛斯_离开", [](步参) {
            排(Array{说(卡洛斯, "嘿，这可是拿命换钱的买卖，我要的真不算多。你再好好想想吧。")});
        });
        登记("卡洛斯_雇佣", [](步参 p) {
            // Without this check the defaults below would hire him for 0 money and 0 days.
            if (!有数据(p.附加数据, {"价格", "时间"}, "卡洛斯_雇佣")) return;
            雇佣(状态编号::雇佣_卡洛斯, p.附加数据.get("价格", 0).i(), p.附加数据.get("时间", 0).ii());
            排(Array{说(卡洛斯, "痛快！等我把吧台上的账结了，这就跟你走。")});
            设开关("雇佣次数_卡洛斯", 开关数("雇佣次数_卡洛斯") + 1);
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Carlos() { return std::make_shared<卡洛斯集>(); }
