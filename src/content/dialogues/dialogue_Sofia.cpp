// 索菲亚, the fortune teller of the Glen market of Salt Lake City: her trade (no
// favour, no prosperity) and a reading for 30 funds every five days, which leaves a
// lucky status (seven readings in ten) or an unlucky one on the leader for 5 days.
// The top bar shows the standing with the city while she talks.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "heroes/Hero.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 索菲亚{"索菲亚", 27};
const char* const 菜单 = "索菲亚_对话选项";

Dict 声名() { return Dict{{"显示声名", true}}; }

class 索菲亚集 : public 对话集 {
public:
    索菲亚集() : 对话集("索菲亚") {
        静默 = true;
        // Queued without advance: the greeting brings its options along.
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {"命运之轮从不停转，旅人。你想知道它会把你带向何方吗？",
                                                         "我在水晶球里看见了你的到来。坐吧。", "今夜的星辰格外明亮……有什么想问的吗？"};
            排(Array{带内置(说(索菲亚, 随机句(问候), true), 声名()),
                     选项条({项("交易", "索菲亚_交易"), 项("占卜", "索菲亚_占卜").付费(30, "花费30资金").冷却(城市冷却::索菲亚_占卜),
                             项("离开", "离开")})},
               false);
        });
        登记交易("索菲亚_交易", {.角色 = 24, .类型 = false}, {}, {}, 接续(菜单));
        登记("索菲亚_占卜", [this](步参) {
            const bool bad = 均匀(0, 100) > 70;
            变更资金(-30);
            排(Array{旁白("索菲亚从天鹅绒布下捧出一颗水晶球，球心渐渐亮起幽幽的蓝光。", 215),
                     带内置(说(索菲亚, "群星在上，命运之线啊，请为这位旅人揭示前路……"), 声名()),
                     接续(bad ? "索菲亚_占卜_厄运" : "索菲亚_占卜_好运", {}, true)});
        });
        预兆("索菲亚_占卜_好运", "我看见了光……好运正在向你靠近。接下来的几天，幸运女神会站在你这一边。", 状态编号::占卜_幸运);
        预兆("索菲亚_占卜_厄运", "阴影……我看见了浓重的阴影。接下来的几天务必小心，厄运正缠着你不放。", 状态编号::占卜_不幸);
    }

private:
    // The reading, then back to the menu; the omen's status goes to the leader.
    void 预兆(const std::string& 步, std::string 解读, int 状态) {
        登记(步, [this, 解读, 状态](步参) {
            排(Array{带内置(说(索菲亚, 解读), 声名()), 接续(菜单, {}, true)}, false);
            if (auto h = 领队()) h->新增状态(状态, 5);
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Sofia() { return std::make_shared<索菲亚集>(); }
