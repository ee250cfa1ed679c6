// The event set 旧金山: the flat in San Francisco, sold once for 50000 and entered at
// once. The set writes no log line for a code it does not answer, so the window's
// "离开" simply closes it.
#include "content/events/EventSet.h"
#include "content/events/EventSets.h"
#include "main/Main.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;

namespace {
constexpr int64_t kPrice = 50000;

const char* const 中介文本 =
    "[^队伍:0:名称^]挤进了一间狭小的房产中介所。屋里烟雾缭绕，一个叼着香烟的中介从一摞文件后面抬起头，上下打量了一番。\n"
    "“你来得正巧，”他吐出一口烟，“这附近就剩最后一套房子了。五万块，想要的话最好现在就定下来。”";

class Event_SanFrancisco : public 事件集 {
public:
    Event_SanFrancisco() : 事件集("旧金山", "") {
        登记("购买房屋", [](场景& s) {
            s.窗口("购买房屋", 211, 中介文本);
            s.加选项("购买", "购买房屋_后续", std::nullopt, std::string("花费50000资金"), 资金() < kPrice);
            s.加关闭("离开", "离开");
        });
        登记("购买房屋_后续", [](场景&) {
            Global->变更资金(-kPrice);
            if (Main) Main->移动位置(Array{4, 33, 6});
            设开关("旧金山_购买房屋", true);
        });
    }
};
}  // namespace

std::shared_ptr<事件集> 创建旧金山事件集() { return std::make_shared<Event_SanFrancisco>(); }
