// The event set 城市: city news. Coming into Blackbird Town, Las Vegas or Salt Lake
// City from the map may bring one of two news windows (the roll is the places'); its
// one option moves the city's prosperity by a tenth. The set writes no log line for
// a code it does not answer.
#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "content/events/EventSets.h"
#include "state/Flags.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The two news: the code, its window and which way the prosperity goes.
struct 新闻 {
    const char* 代码;
    const char* 标题;
    int 图像;
    const char* 按钮;
    int 方向;  // −1 down, +1 up
    std::string (*内容)(const std::string& 城市);
};

std::string 杀人案(const std::string& c) {
    return "刚走进" + c + "，[^队伍:0:名称^]就察觉到街上的气氛不太对劲。路人三三两两地凑在一起，压低声音议论着什么，神色里满是惊恐。\n" +
           "一打听才知道，最近" + c + "接连发生了好几起凶杀案，死者都是在夜里遇害的，凶手至今还没有抓到。天一黑，街上就没几个人敢出门了。";
}
std::string 安全感(const std::string& c) {
    return "走进" + c + "时，[^队伍:0:名称^]发现这里的人们脸上多了几分轻松。集市比往常热闹，连守卫的神情都松弛了不少。\n" +
           "原来，盘踞在城外的那伙强盗前些天被彻底剿灭了。困扰大家许久的威胁终于消失，" + c + "又重新有了生气。";
}

const 新闻 kNews[] = {
    {"城市事件_1", "连续杀人案", 213, "令人担忧", -1, 杀人案},
    {"城市事件_2", "恢复的安全感", 214, "一个好消息", +1, 安全感},
};

constexpr double kTop = 500;

// The city of the payload when it has a prosperity flag; empty (logged) otherwise.
std::string 城市(const Dict& 附加数据, const char* 代码) {
    const Var c = 附加数据.get("城市", {});
    if (!c.is_text() || !开关表::取().有(c.s() + "_繁荣度")) {
        spdlog::warn("{}: the payload names no city with a prosperity ({})", 代码, c.str());
        return {};
    }
    return c.s();
}

class Event_Town : public 事件集 {
public:
    Event_Town() : 事件集("城市", "") {
        登记("随机城市事件", [](场景& s) {
            if (城市(s.附加数据, "随机城市事件").empty()) return;
            Array rows;
            for (const 新闻& n : kNews) rows.push_back(Dict{{"编号", n.代码}, {"概率", 20}});
            接续("城市", 权重(rows).get("编号", "").s(), s.附加数据);
            设开关("随机城市事件倒计时", 0);
        });
        for (const 新闻& n : kNews) {
            登记(n.代码, [&n](场景& s) {
                const std::string c = 城市(s.附加数据, n.代码);
                if (c.empty()) return;
                s.窗口(n.标题, n.图像, n.内容(c));
                s.加选项(n.按钮, std::string(n.代码) + "_后续", s.附加数据);
            });
            登记(std::string(n.代码) + "_后续", [&n](场景& s) {
                const std::string c = 城市(s.附加数据, n.代码);
                if (!c.empty()) 变更繁荣度(c, n.方向);
            });
        }
    }

private:
    // P ± ⌊P × 0.1⌋, held within 0 and 500; a prosperity read back as a real stays a real.
    static void 变更繁荣度(const std::string& c, int 方向) {
        const std::string key = c + "_繁荣度";
        const Var P = 开关(key);
        const double p = P.f(0);
        const double next = std::clamp(p + 方向 * std::floor(p * 0.1), 0.0, kTop);
        设开关(key, P.is_int() ? Var(static_cast<int64_t>(next)) : Var(next));
        提示("【" + c + "】的繁荣度" + (方向 < 0 ? "下降" : "上升") + "了。");
    }
};
}  // namespace

std::shared_ptr<事件集> 创建城市事件集() { return std::make_shared<Event_Town>(); }
