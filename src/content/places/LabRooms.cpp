// The laboratory dungeon's rooms, one script per room kind (RD_Laboratory_1 to _16).
// A room marks itself explored and fires its one-shot event the first time its
// actions are listed, offers at most one action of its own (mostly a loot roll fixed
// by the dungeon's seed and the room id) and one way per link, read "前往" or
// "返回" from the ids. The gate opens with a scientist's card and is the only way
// out; the plug-in cabinet guards its loot with a hacking check.
#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

#include "content/events/LabDungeon.h"
#include "content/places/PlaceKit.h"
#include "content/places/PlaceTables.h"
#include "engine/Random.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Collect.h"
#include "world/ScriptRegistry.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 地点;

namespace {

struct 房间种类 {
    const char* 标题;
    std::vector<int> 图像;  // more than one: drawn under the room seed
    const char* 介绍;
    enum 行动 { 无, 搜刮, 插件柜, 武器柜 } 行动 = 无;
    double 下限 = 0, 上限 = 0;  // the roll count: the whole part of a uniform real in [下限, 上限)
};

// Kinds "1" to "16" at [kind - 1].
const 房间种类 kKinds[16] = {
    {"实验室-大门", {194},
     "[^队伍:0:名称^]站在一座半埋进山体的灰色建筑前。厚重的合金大门上印着褪色的研究所标志，门缝里透出一股陈旧的冷气。"
     "门边的读卡器还亮着红灯，看来这里的电力系统至今仍在运转。"},
    {"实验室-接待处", {271, 290, 291},
     "接待大厅里的沙发和盆栽都蒙着厚厚的灰，前台的电脑屏幕碎成了蛛网。墙上的指示牌标着各个实验区的方向，"
     "地上散落着来访登记表和几只被踩扁的纸杯。",
     房间种类::搜刮, 1, 5},
    {"实验室-休息室", {273},
     "几张长沙发围着一台早已断电的电视，茶几上还摆着没下完的棋局。靠墙的储物柜半开着，里面塞着研究员们的私人物品。",
     房间种类::搜刮, 0, 3},
    {"实验室-杂物间", {276},
     "狭小的杂物间里堆满了拖把、纸箱和备用零件，货架上的东西乱七八糟地挤在一起。空气里有股机油和灰尘混合的味道。",
     房间种类::搜刮, 0, 3},
    {"实验室-走廊", {278, 284, 274},
     "长长的走廊一眼望不到头，头顶的灯管一闪一闪，把墙上的影子拉得忽长忽短。两侧的房门有的紧闭，有的被暴力撬开，"
     "地上拖着一道早已干涸的暗色痕迹。"},
    {"实验室-员工休息室", {275},
     "员工休息室里摆着几张上下铺，被褥凌乱，床头还贴着家人的照片。桌上的日历停在了大灾变爆发的那个月。",
     房间种类::搜刮, 0, 3},
    {"实验室-化学实验室", {195},
     "实验台上摆满了烧瓶和试管，有些里面还残留着颜色古怪的液体。通风橱的玻璃被什么东西腐蚀出了几个窟窿，"
     "药品柜上的标签写满了看不懂的化学式。",
     房间种类::搜刮, 1, 5},
    {"实验室-实验室大厅", {280, 286, 287, 288, 289},
     "挑高的大厅中央立着几根粗大的管道，连接着头顶一台巨大的仪器。二楼的玻璃观察室俯瞰着整个大厅，"
     "地上散落着文件和碎玻璃，几扇通往其他房间的门在黑暗中若隐若现。"},
    {"实验室-茶水间", {281},
     "小小的茶水间里有一台咖啡机、一个冰箱和一张堆满杯子的桌子。冰箱门上贴着“请勿偷吃别人的午餐”的纸条，"
     "里面的东西大概早就不能吃了。",
     房间种类::搜刮, 1, 4},
    {"实验室-塌陷的走廊", {283},
     "走廊在这里塌了一半，断裂的水泥板和扭曲的钢筋把前路堵得严严实实。头顶还在簌簌地往下掉灰，看样子随时可能再塌下来。"},
    {"实验室-生化插件储藏室", {282},
     "墙边立着一排密封的插件柜，透过观察窗能看到里面整齐摆放着各种生化插件。柜门由一块电子锁控制，"
     "面板上的指示灯正发出幽幽的蓝光。",
     房间种类::插件柜, 1, 1},
    {"实验室-武器实验室", {294},
     "这里像是一座小型的武器测试场，墙上布满弹孔，靶架东倒西歪。房间尽头有一个加固过的武器柜，柜门上的密码锁已经失灵了。",
     房间种类::武器柜, 1, 1},
    {"实验室-机器人实验室", {301},
     "拆开的机械臂和半成品的机器人躯体横七竖八地躺在工作台上，电线像肠子一样从它们的胸腔里拖出来。"
     "角落里一台机器人的电子眼忽然亮了一下，又灭了。",
     房间种类::搜刮, 0, 3},
    {"实验室-一片狼藉的实验室", {296},
     "整个房间像是被什么巨大的东西横冲直撞过，实验台被掀翻，培养槽全部碎裂，墙上留着一道道深深的爪痕。"
     "地上的黏液还没有干透。"},
    {"实验室-药物储藏室", {203},
     "一排排药架上贴着编号，大部分药瓶已经被人翻空了，只剩下一些标签模糊的瓶瓶罐罐。冷藏柜的门虚掩着，里面飘出一丝凉气。",
     房间种类::搜刮, 1, 2},
    {"实验室-毒液走廊", {207},
     "走廊的地面上积着一层泛着绿光的毒液，刺鼻的气味熏得人眼睛发酸。墙上的管道还在一滴一滴地往下渗着液体，"
     "要通过这里可得格外小心。",
     房间种类::搜刮, 1, 2},
};

int 下划线数(const std::string& id) {
    int n = 0;
    for (char c : id) n += c == '_' ? 1 : 0;
    return n;
}

class 实验室房间 : public 地图事项脚本 {
public:
    explicit 实验室房间(int 种类) : 种类_(种类), 表_(kKinds[种类 - 1]) {}

    场景描述 场景数据() const override { return {表_.标题, 表_.介绍, 表_.图像.front()}; }

    场景描述 取场景描述() override {
        场景描述 d = 场景数据();
        if (种类_ == 1) d.介绍 = Lord->替换代词(d.介绍);
        if (表_.图像.size() > 1) {
            // The same room shows the same picture on every visit.
            eng::RandomGen r(实验室::房间种子(实验室::当前房间编号()));
            d.图像 = 表_.图像[r.pick_index(表_.图像.size())];
        }
        return d;
    }

    bool 有进入事件() const override { return true; }
    bool 进入事件() override { return true; }

    std::vector<可行动项> 取可执行项目() override {
        Var room = 实验室::当前房间();
        if (!room.is_dict()) return {};
        if (种类_ == 1) return 大门项目(room);
        room["已探索"] = true;
        if (种类_ != 16 && room.has("事件")) {
            // Taken off first, so a refresh the event causes cannot fire it again.
            const Var ev = room.get("事件", {});
            room.dict().erase("事件");
            if (Main) Main->触发事件(ev.get("事件集", "").str(), ev.get("编号", "").str());
        }
        std::vector<可行动项> out;
        if (auto own = 本房行动(room)) out.push_back(*own);
        const std::string here = 实验室::当前房间编号();
        const std::string 类型 = Global->主数据.get("特殊场景内容", {}).get("类型", "实验室").str();
        for (const Var& link : room.get("通向", Array{}).arr()) {
            const std::string to = link.get("编号", "").str();
            const Var target = 实验室::房间(to);
            const bool back = 下划线数(to) < 下划线数(here) || 实验室::数字编号(to) < 实验室::数字编号(here);
            可行动项 e = 项("前进", std::string(back ? "返回" : "前往") + ":" +
                                       Collect->房间名称(类型, target.get("房间编号", "").str()),
                            5);
            e.附加数据 = Dict{{"编号", link}};
            std::string intro = 种类_ == 16 ? "进行检定(敏捷、幸运)" : "";
            if (target.get("已探索", false).truthy()) intro += (intro.empty() ? "" : "\n") + std::string("你已探索过这个房间");
            if (!intro.empty()) e.介绍 = intro;
            out.push_back(e);
        }
        if (种类_ == 10) {
            可行动项 blocked = 项("前进", "前进", 0, "前方的道路被堵死了，无法前进");
            blocked.禁用 = true;
            out.push_back(blocked);
        }
        return out;
    }

    eng::Task<> 执行项目(std::string 编号, Dict 附加数据) override {
        Var room = 实验室::当前房间();
        if (!room.is_dict()) {
            spdlog::warn("laboratory room: {} pressed outside the laboratory", 编号);
            co_return;
        }
        Var& d = Global->主数据;
        if (编号 == "前进" && 种类_ == 1) {
            d["特殊场景"] = Array{99, "1"};
            if (Main) Main->移动位置(d.get("位置", Array{}));
        } else if (编号 == "前进") {
            const Var to = 附加数据.get("编号", {}).get("编号", {});
            if (!to.is_text() || !实验室::房间(to.s()).is_dict()) {
                spdlog::error("laboratory room: no room {} to walk to", to.str());
                co_return;
            }
            d["特殊场景"] = Array{99, to};
            if (Main) Main->移动位置(d.get("位置", Array{}));
        } else if (编号 == "解锁门禁" && 种类_ == 1) {
            事件("副本", "实验室门禁");
        } else if (编号 == "后退" && 种类_ == 1) {
            离开副本();
        } else if (编号 == "搜刮物资" && 表_.行动 == 房间种类::搜刮) {
            搜刮(room);
        } else if (编号 == "解锁插件" && 种类_ == 11) {
            if (room.get("搜刮", false).truthy() || room.get("插件锁死", false).truthy()) co_return;
            if (room.get("插件解锁", false).truthy()) 搜刮(room);
            else 事件("副本", "实验室生化插件");
        } else if (编号 == "开启武器柜" && 种类_ == 12) {
            if (!room.get("搜刮", false).truthy()) 搜刮(room);
        } else {
            空项目(编号);
        }
    }

private:
    std::vector<可行动项> 大门项目(const Var& room) {
        std::vector<可行动项> out;
        if (!room.get("解锁", false).truthy()) out.push_back(项("解锁门禁", "解锁大门", 0, "需要使用科学家身份卡来解锁门禁"));
        else out.push_back(项("前进", "前进", 0, "大门已被解锁，可以顺利前进了。"));
        out.push_back(项("后退", "离开", 10, "离开后，此副本会消失"));
        return out;
    }

    std::optional<可行动项> 本房行动(const Var& room) const {
        if (表_.行动 == 房间种类::无) return std::nullopt;
        static const char* const keys[] = {"", "搜刮物资", "解锁插件", "开启武器柜"};
        可行动项 e = 项(keys[表_.行动], keys[表_.行动], 15);
        if (表_.行动 == 房间种类::搜刮) e.介绍 = "花点时间在附近翻找有用之物";
        if (room.get("搜刮", false).truthy()) {
            e.介绍 = "你已经搜刮过这里了";
            e.禁用 = true;
        } else if (表_.行动 == 房间种类::插件柜) {
            if (room.get("插件锁死", false).truthy()) {
                e.介绍 = "解锁失败，插件柜已被锁死";
                e.禁用 = true;
            } else {
                e.介绍 = room.get("插件解锁", false).truthy() ? "插件柜已开启" : "尚未解锁插件柜的开启权限";
            }
        }
        return e;
    }

    // The room's loot: the same dungeon seed and room id always give the same roll
    // count and the same items, drawn from a generator of the room's own.
    void 搜刮(Var room) {
        eng::RandomGen r(实验室::房间种子(实验室::当前房间编号()));
        const int64_t rolls = static_cast<int64_t>(std::trunc(表_.下限 == 表_.上限 ? 表_.下限 : r.range_f(表_.下限, 表_.上限)));
        const double bonus = 种类_ == 12 ? 0 : 幸运收集效率();
        const Var rows = 地点表::取().实验室房间.get(std::to_string(种类_), Array{});
        Collect->新生成可收集物资(Dict{{"总生成次数", rolls}, {"额外收集效率", bonus}, {"道具列表", rows}, {"探索", true}}, &r);
        room["搜刮"] = true;
        刷新();
    }

    static void 离开副本() {
        Var& d = Global->主数据;
        d["特殊场景"] = Var();
        d["特殊场景内容"] = Var();
        Array p = d.get("位置", Array{}).arr().duplicate();
        if (p.size() >= 3) p[2] = 0;
        if (!Main) return;
        Main->移动位置(p);
        if (auto* b = Main->find_as<eng::Control>("固定节点/底部功能/功能7")) b->show();
    }

    int 种类_;
    const 房间种类& 表_;
};
}  // namespace

void 注册实验室房间() {
    for (int k = 1; k <= 16; ++k)
        地点脚本::注册("RD_Laboratory_" + std::to_string(k), [k] { return std::make_unique<实验室房间>(k); });
}
