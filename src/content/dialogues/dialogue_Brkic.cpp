// 布尔基奇, once a pizza-shop clerk, now a porter in the San Francisco harbour: a
// menu of two questions and the hire (he fights, mostly, and cooks).
#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using namespace 对话件;

namespace {
const 角色 布尔基奇{"布尔基奇", 38};

const std::vector<std::string> 问候 = {
    "呃……早上好？还是下午好？算了，晚上好。反正在码头上，天亮天黑都一个样。",
    "午饭又是鱼！见鬼，昨天是鱼，前天也是鱼，我这辈子都不想再看见鱼了。",
    "我现在只想要一张超大的披萨，番茄、芝士、培根、香肠，一样都不能少……光是想想口水就下来了。",
};

class 布尔基奇集 : public 对话集 {
public:
    布尔基奇集() : 对话集("布尔基奇") {
        // The menu: queued without advance, so the chained entries of the two
        // questions bring it up; from the page the new window shows it at once.
        登记("布尔基奇_交谈", [this](步参) {
            排(Array{说(布尔基奇, 随机句(问候), true),
                     选项条({项("关于港口...", "布尔基奇_询问港口情况"), 项("询问他本人的情况", "布尔基奇_询问他本人的情况"),
                             项("关于雇佣", "布尔基奇_询问雇佣"), 项("离开", "离开")})},
               false);
        });
        登记("布尔基奇_询问港口情况", [this](步参) {
            排(Array{说(布尔基奇, "城里的地早就种不出多少东西了，海湾里的鱼可不一样，一网下去总有收获。旧金山能撑到今天，一半靠的是码头上的渔船。"),
                     说(布尔基奇, "我们这些搬货的从早扛到晚，换来的也就几张饭票，外加一条卖不掉的鱼。饿不死，也发不了财。"),
                     接续("布尔基奇_交谈")});
        });
        登记("布尔基奇_询问他本人的情况", [this](步参) {
            排(Array{说(布尔基奇, "大灾变以前，我在一家披萨店当店员，连着四次评上“本月最佳员工”，照片就挂在收银台后面。"),
                     说(布尔基奇, "现在嘛，就是个浑身鱼腥味的搬运工。新鲜披萨是什么味道，我都快想不起来了。"),
                     接续("布尔基奇_交谈")});
        });
        登记("布尔基奇_询问雇佣", [this](步参) {
            std::vector<选项> options = 雇佣选项(名称(), "布尔基奇_雇佣", {{450, 7}, {900, 14}, {1800, 28}});
            options.push_back(项("让我再考虑一下。", "布尔基奇_交谈"));
            排(Array{说(布尔基奇, "雇我？你是认真的？嘿，这可真是个难得的好消息！"),
                     说(布尔基奇, "先说好，我可不是什么战士。不过扛东西、干粗活，或者给大家做顿热饭，这些都不在话下。", true),
                     选项条(options)});
        });
        登记("布尔基奇_雇佣", [](步参 p) {
            if (!有数据(p.附加数据, {"价格", "时间"}, "布尔基奇_雇佣")) return;
            雇佣(状态编号::雇佣_布尔基奇, p.附加数据.get("价格", 0).i(), p.附加数据.get("时间", 0).ii());
            设开关("雇佣次数_布尔基奇", 开关数("雇佣次数_布尔基奇") + 1);
            排(Array{说(布尔基奇, "太好了！我这就去找工头请假……啦啦啦，再也不用闻鱼腥味喽～")});
        });
    }
};
}  // namespace

std::shared_ptr<对话集> dialogue_Brkic() { return std::make_shared<布尔基奇集>(); }
