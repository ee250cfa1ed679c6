// 洛奇, who runs a snack stall on the Glen market of Salt Lake City: met once, then
// his menu of chat (favour +3 every 90 game hours) and trade; the top bar shows the
// standing with the city while he talks.
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 洛奇{"洛奇", 14};
const char* const 菜单 = "洛奇交互";

Dict 声名() { return Dict{{"显示声名", true}}; }

class 洛奇集 : public 对话集 {
public:
    洛奇集() : 对话集("洛奇") {
        静默 = true;
        登记("交谈", [this](步参 p) {
            初次见面("洛奇初次登场", 名称(), 菜单,
                     {带内置(旁白("[^队伍:0:名称^]走到小吃摊前。摊主正靠在椅子上看书，手里还拿着半个苹果。见有客人来，他放下书和苹果，笑着站了起来。"),
                             声名()),
                      说(洛奇, "你好呀，陌生人！我叫洛奇，这个小吃摊是我开的。"),
                      说(洛奇, "我这儿有刚出锅的烤肉卷和自家腌的香肠，保证比城里任何一家都地道！")},
                     p.内置数据);
        });
        登记(菜单, [this](步参) {
            static const std::vector<std::string> 问候 = {"今天想来点什么？烤肉卷刚出锅，还热乎着呢。", "哟，又见面了！还是老样子？",
                                                         "整个集市就数我这摊子最香，不信你闻闻。"};
            排(Array{带内置(说(洛奇, 随机句(问候, 0.001)), 声名()),
                     选项条({项("闲聊", "闲聊").冷却(城市冷却::洛奇_闲聊), 项("交易", "交易"), 项("离开", "离开")})});
        });
        登记("闲聊", [this](步参) {
            闲聊话题("洛奇好感度", 1);
            排(Array{说(主角, "最近生意怎么样？"),
                     说(洛奇, "还不错！盐湖城的人吃惯了自家做的饭，偶尔也想换换口味。就是肉越来越难买了，我得起早贪黑地跑好几个农场。"),
                     旁白("你们又闲聊了一会儿，洛奇对你的好感上升了。"), 接续(菜单, {}, false)});
        });
        登记交易("交易", {.角色 = 7, .类型 = false, .好感键 = "洛奇好感度", .据点 = "盐湖城"},
                 {说(洛奇, "不饿吗？没关系，想吃的时候随时过来。")}, {说(洛奇, "希望合你的胃口，下次再来！")}, 接续(菜单, {}, false));
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Rocky() { return std::make_shared<洛奇集>(); }
