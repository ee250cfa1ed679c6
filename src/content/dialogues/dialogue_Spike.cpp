// 斯派克, the body-builder of the Sweet Cherry hospital: once every two weeks a
// workout, a check that a weaker leader passes more easily; success gives a 龙药,
// failure costs 100 funds.
#include <algorithm>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 斯派克{"斯派克", 6};
// The menu advances through its greeting into the options by itself: every way back
// is a chained entry that does not advance again.
const char* const 菜单 = "斯派克_对话选项";

class 斯派克集 : public 对话集 {
public:
    斯派克集() : 对话集("斯派克") {
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {
                "看什么？没见过这么帅的刺猬头吗？你的头发怎么就不能硬气一点？",
                "肌肉！肌肉！更多的肌肉！",
                "每天都比昨天更强壮一点，这就是我的信条。",
                "健身不是一种爱好，兄弟，它是一种生活方式。",
                "想要比别人强，就得比别人练得更狠！",
                "有兴趣加入我的肌肉俱乐部吗？入会条件只有一个：别怕流汗！",
            };
            排(Array{说(斯派克, 随机句(问候), true),
                     选项条({项("你为什么住在这里？", "斯派克_询问居住原因"),
                             项("锻炼", "斯派克_锻炼").提示("锻炼失败会花费100资金").禁用(资金() < 100).冷却("斯派克_锻炼", 24 * 14),
                             项("离开", "离开")})});
        });
        登记等待("斯派克_锻炼", [this](步参) -> eng::Task<> {
            const double strength = 领队数据().get("力量", 0).f();
            Array labels{"较低的力量"};
            const bool ok = co_await 检定(std::max(3.0, 20 - strength), 100, std::move(labels), 3);
            if (ok)
                排(Array{旁白("在斯派克的吆喝声里，[^队伍:0:名称^]咬紧牙关，一组接一组地练了下去。", 258),
                         说(主角, "四十八……四十九……五十！呼……"),
                         说(斯派克, "（他摆出一个展示肱二头肌的姿势，哼起了小曲）肌肉在燃烧，汗水在歌唱～"),
                         说(斯派克, "今天练得不错，兄弟！这个拿去，给你的肌肉补一补。"), 接续("斯派克_龙药", {}, false)});
            else
                排(Array{旁白("在斯派克的吆喝声里，[^队伍:0:名称^]咬紧牙关，把杠铃举了起来。", 258),
                         说(主角, "不行……太重了……"),
                         说(斯派克, "（他摆了个造型，摇了摇头）这也叫锻炼？再加把劲吧，兄弟！"), 接续("锻炼失败")});
        });
        登记等待("斯派克_龙药", [this](步参) -> eng::Task<> {
            Array gift{新物品(物品代码::龙药, 100)};
            co_await 交付物品(gift);
            排(Array{接续(菜单, {}, false)});
        });
        登记("锻炼失败", [this](步参) {
            变更资金(-100);
            排(Array{接续(菜单, {}, false)}, false);
        });
        登记("斯派克_询问居住原因", [this](步参) {
            排(Array{说(斯派克, "为什么住这儿？也许是他们嫉妒我的肌肉吧！（他得意地绷紧了胸肌）"), 接续(菜单, {}, false)});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Spike() { return std::make_shared<斯派克集>(); }
