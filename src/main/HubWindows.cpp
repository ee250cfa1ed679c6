// The bottom bar, the hub's non-modal windows, refresh broadcasts, prosperity,
// the top bar and the party's experience awards.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "state/WindowTable.h"
#include "skills/SkillIds.h"
#include "state/FactionWindow.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/TaskClass.h"
#include "state/TaskWindow.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Gives null for an index past the end or an entry that is not a hero. The index is unsigned, so
// callers raise a negative id to 0 before the cast; otherwise it would turn into a huge number.
std::shared_ptr<英雄_数据基类> 英雄(size_t i) {
    return i < Global->英雄数组.size() ? Global->英雄数组.get(static_cast<int64_t>(i), {}).as<英雄_数据基类>() : nullptr;
}
// A missing hero counts as level 0, so callers need no null test of their own.
int 技能级(const std::shared_ptr<英雄_数据基类>& h, skills::技能编号 id) {
    return h ? h->取技能等级().get(static_cast<int>(id), 0).ii() : 0;
}
}  // namespace

std::string 主界面::季节名称(int 月) {
    static const char* 名[12] = {"冬日", "晚冬", "早春", "春季", "晚春", "早夏", "夏中", "夏末", "早秋", "秋中", "晚秋", "早冬"};
    // Months count from 1: 1 gives 冬日 and 12 gives 早冬. A month outside 1 to 12 gives an empty
    // text.
    return (月 >= 1 && 月 <= 12) ? 名[月 - 1] : "";
}

// The labels are filled from the main data at this moment and do not follow it, so code that
// changes money or time has to call this afterwards.
void 主界面::刷新其余窗口数据() {
    const Var& d = Global->主数据;
    int 月 = d.get("月", 1).ii();
    时间标题->set_text(std::to_string(月) + "月 " + std::to_string(d.get("日", 0).i()) + "日 " +
                       std::to_string(d.get("时", 0).i()) + "时" + std::to_string(d.get("分", 0).i()) + "分 " +
                       季节名称(月));
    资金标题->set_text(std::to_string(d.get("资金", 0).i()));
    任务数字->set_text(std::to_string(TaskClass->任务.size()));
}

void 主界面::刷新英雄页面() {
    if (tree()) tree()->call_group("英雄界面", "刷新页面");
}

void 主界面::获得经验_队伍_经验值(int 经验值, const std::string& 类型) {
    size_t n = Global->英雄数组.size();
    if (n == 0) return;  // nobody to share with
    // Integer division drops the remainder: 100 among 3 heroes gives 33 each. The early return
    // above also keeps this from dividing by zero.
    int share = 经验值 / static_cast<int>(n);
    新增提示("探索队每人获得了 " + std::to_string(share) + " 的经验值。");
    for (size_t i = 0; i < n; ++i) {
        auto h = 英雄(i);
        if (!h) continue;
        // An empty type, 经验 and 经验值 all mean general experience; other text is handed on as the
        // name of a skill.
        if (类型.empty() || 类型 == "经验" || 类型 == "经验值") h->获得经验(share);
        else h->获得技能经验(类型, 经验值);
    }
}

void 主界面::英雄升级判断() {
    // Walks a copy of the list, so the loop stays valid if a level-up changes the party array.
    for (const Var& v : Global->英雄数组.duplicate())
        if (auto h = v.as<英雄_数据基类>()) h->升级判断();
    刷新所有英雄相关界面();
}

void 主界面::英雄经验修改(int 英雄id, int 经验数) {
    // A negative id falls back to hero 0, while an id past the end finds nobody and changes
    // nothing.
    auto h = 英雄(static_cast<size_t>(std::max(英雄id, 0)));
    if (!h) return;
    h->获得经验(经验数);
    // Has to follow the award, since it judges the new experience. It checks the whole party, not
    // just this hero.
    英雄升级判断();
    刷新英雄页面();
}

void 主界面::修改等级(int n) {
    // Changes the leader's number directly, without experience or a level-up check. A missing
    // level counts as 1, so n = 2 gives 3.
    if (auto h = 英雄(0)) h->数据["等级"] = h->数据.get("等级", 1).i() + n;
}

double 主界面::计算交易好感度收益(const Var& 交易对象) {
    if (交易对象.is_null()) return 1.0;
    auto h = 英雄(static_cast<size_t>(std::max<int64_t>(交易对象.i(), 0)));
    // Each skill level adds a half: level 0 gives 1.0, level 1 gives 1.5 and level 2 gives 2.0.
    return 1.0 + 0.5 * 技能级(h, skills::技能编号::最佳顾客);
}

// The card pictures are drawn at twice the size a line shows them (tools/card_pictures.py).
std::string 主界面::计算卡牌图片描述(const Array& 牌组, bool 全部显示) {
    static const char* 花色[4] = {"RH", "RB", "BP", "BS"};
    std::string out;
    for (size_t i = 0; i < 牌组.size(); ++i) {
        const Var c = 牌组[i];
        if (i) out += " ";
        if (c.get("显示", false).truthy() || 全部显示) {
            // The clamp keeps the index inside the four prefixes. Suit 2 with 点数 7 shows
            // gfx/card/BP_7.png.
            int s = std::clamp(c.get("花色", 0).ii(), 0, 3);
            out += "[img=40x56]gfx/card/" + std::string(花色[s]) + "_" + std::to_string(c.get("点数", 0).i()) + ".png[/img]";
        } else {
            out += "[img=40x56]gfx/card/null.png[/img]";
        }
    }
    return out;
}

// --- bottom bar

void 主界面::功能列表(int 编号) {
    switch (编号) {
        case 1: 呼出阵营界面(); break;
        case 2: 加入窗口(窗口表::创建("ZJJM"), "", true); break;
        case 3: 呼出任务界面(); break;
        case 4: 加入窗口(窗口表::创建("NZZJM"), "", true); break;
        case 5: 加入窗口(窗口表::创建("SZ_BC"), "", true); break;
        case 6: {
            auto leader = 英雄(0);
            const Var pos = Global->主数据.get("位置", Array{});
            int x = pos.get(0, 0).ii(), y = pos.get(1, 0).ii();
            // Camps are keyed by [y, x] while the position is stored as [x, y], hence the swap.
            // Standing on the camp enters it; this test has to precede the next one, which turns
            // away whoever already has a camp elsewhere.
            if (Global->营地.has(Array{y, x})) {
                Global->主数据["特殊场景"] = Array{0, 0};
                调用(MapHooks->进入据点);
                return;
            }
            if (!Global->营地.empty()) {
                新增提示("至多只能建造1个营地。");
                return;
            }
            // Without the skill the radius is 4, a square of 9 by 9 cells; with level 1 or more it
            // is 2, or 5 by 5. Further levels do not shrink it. Coordinates are clamped to 0..48,
            // so near the border the edge cells are simply tested again.
            int radius = 4 - 2 * std::min(1, 技能级(leader, skills::技能编号::睦邻友好));
            for (int dx = -radius; dx <= radius; ++dx)
                for (int dy = -radius; dy <= radius; ++dy)
                    if (Lord->取据点(std::clamp(x + dx, 0, 48), std::clamp(y + dy, 0, 48))) {
                        新增提示("无法在其他据点附近建立营地。");
                        return;
                    }
            // Starts the confirmation event; no camp has been created when this returns.
            触发事件("社区", "建立营地_确认");
            return;
        }
        default: break;
    }
}

void 主界面::呼出阵营界面() {
    主界面处理(true);
    auto w = std::make_unique<ZYJD>();  // resumes the clock itself on closing
    加入窗口(std::move(w), "", true);
}

void 主界面::呼出任务界面() {
    主界面处理(true);
    auto w = std::make_unique<RWXT>();  // resumes the clock itself on closing
    加入窗口(std::move(w), "", true);
}

void 主界面::创建英雄界面(bool 类型, bool 播放动画, const Dict& 其他数据) {
    // Leaves before 主界面处理(true), so there is nothing to undo on this path.
    if (!窗口表::已注册("NYXJD")) {
        spdlog::info("the hero window is not built yet");
        return;
    }
    if (类型) 主界面处理(true);
    Var in = Dict{{"类型", 类型}, {"播放动画", 播放动画}, {"其他数据", 其他数据}};
    窗口* w = 放上窗口(浮动节点, "NYXJD", in, "", 类型);
    // Each 主界面处理(true) above needs its matching false: when the window leaves the tree, or at once
    // if no window came up. Without it the hub would stay held.
    if (w && 类型) w->tree_exiting.connect([this] { 主界面处理(false); });
    else if (!w && 类型) 主界面处理(false);
}

void 主界面::打开探索英雄界面() {
    创建英雄界面(true, false, Dict{{"页面", 0}});
    // The tutorial moves on just from step 1, so opening the window again does not replay the
    // animation.
    if (Lord->全局开关.get("新手教程步骤", 0).i() == 1) {
        Lord->全局开关["新手教程步骤"] = 2;
        教程动画(2);
    }
}

void 主界面::变更繁荣度(const Var& 数据) {
    const std::string name = 数据.get("据点名称", "").s();
    const std::string key = name + "_繁荣度";
    // Counters are not created here: a place without an existing prosperity flag is logged and
    // left alone.
    if (name.empty() || !Lord->全局开关.has(key)) {
        spdlog::warn("变更繁荣度: no prosperity counter for {}", name);
        return;
    }
    int64_t gain = 0;
    if (数据.has("交易结果")) {
        const Var t = 数据.get("交易结果");
        // Each quotient is cut to a whole number before adding: 650 sold gives 2 and 200 bought
        // gives 1, a gain of 3.
        gain += static_cast<int64_t>(t.get("卖出", 0).f() / 300) + static_cast<int64_t>(t.get("购入", 0).f() / 150);
    }
    if (数据.has("数值")) {
        int64_t v = 数据.get("数值", 0).i();
        gain += v;
        if (数据.get("显示", false).truthy()) {
            if (v > 0) 新增提示("【" + name + "】的繁荣度上升了。");
            if (v < 0) 新增提示("【" + name + "】的繁荣度下降了。");
        }
    }
    // The sum is kept within 0 to 500, so 490 plus 20 is stored as 500.
    Lord->全局开关[key] = std::clamp<int64_t>(Lord->全局开关.get(key, 0).i() + gain, 0, 500);
}

void 主界面::队伍新增劳工(int64_t 人数) {
    if (人数 <= 0) return;
    Var& idle = Global->主数据["空闲成年人力"];
    idle = idle.i(0) + 人数;
}

void 主界面::运算仓库() {
    if (!tree()) return;
    tree()->call_group("英雄界面", "运算仓库");
    tree()->call_group("仓库界面", "运算仓库");
}

void 主界面::新刷新仓库() {
    // Reaches windows by group and method name, so a new view of the stores has to join one of
    // these groups and offer the method called there.
    if (!tree()) return;
    tree()->call_group("英雄界面", "刷新仓库");
    tree()->call_group("仓库界面", "刷新仓库");
    tree()->call_group("营地界面", "刷新仓库");
    tree()->call_group("收集物资", "刷新图像");
    tree()->call_group("交易界面", "刷新所有商品");
}

void 主界面::刷新探索界面() {
    调用(MapHooks->刷新界面);
    地图刷新.emit();
}

void 主界面::点击数据界面按钮(const std::string& 键) {
    Var row = Lord->取详解(键);
    if (row.is_null()) return;
    row["类型"] = "长文本";
    弹出通用信息(Array{row});
}

// --- posts and the hero window's helpers

void 主界面::设置职位(int 英雄编号, int 职位编号) {
    auto h = 英雄(static_cast<size_t>(std::max(英雄编号, 0)));
    if (!h) return;
    // Clears the post first so that it has one holder. In the opposite order the new holder would
    // be stripped as well, because 清空职位 takes the post from each hero who has it.
    清空职位(职位编号);
    h->数据["职位"] = 职位编号;
    刷新所有英雄相关界面();
}

void 主界面::清空职位(int 职位编号) {
    for (const Var& v : Global->英雄数组)
        if (auto h = v.as<英雄_数据基类>())
            if (h->数据.get("职位", -1).i() == 职位编号) h->数据["职位"] = Var();
    刷新所有英雄相关界面();
}

void 主界面::英雄界面测试() { 创建英雄界面(true, true, Dict{{"页面", 0}}); }

eng::Task<std::optional<int>> 主界面::选择探索英雄(Dict 数据) {
    // A prompt from the caller is kept, while 队伍 is overwritten in any case.
    if (!数据.has("提示文本")) 数据["提示文本"] = "选择一名探索队成员:";
    数据["队伍"] = true;
    auto r = co_await 呼出英雄选择窗口(数据);
    co_return r;
}

eng::Task<> 主界面::转场(double 秒) {
    auto* fade = 提示节点->add<eng::Panel>("转场");
    fade->set_anchors_preset(Preset::FullRect);
    fade->color = eng::Color(0, 0, 0, 0);
    // 提示节点 owns the panel and may destroy it during a wait. The weak token tells whether the raw
    // pointer can still be used, so it is tested after each wait before the panel is touched.
    std::weak_ptr<void> life = fade->life();
    const int steps = 10;
    // Opacity climbs from 0 at i = 0 to 1 at i = 10 and returns to 0 at i = 20. That makes 21
    // waits of a twentieth each, so 2 seconds asked for take about 2.1.
    for (int i = 0; i <= steps * 2; ++i) {
        if (life.expired()) co_return;
        float t = i <= steps ? static_cast<float>(i) / steps : static_cast<float>(steps * 2 - i) / steps;
        fade->color.a = t;
        co_await tree()->wait(秒 / (steps * 2));
    }
    if (!life.expired()) fade->queue_free();
}
