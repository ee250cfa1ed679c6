// A running game for the clock and save benchmarks: a new game on the real main
// screen, a party kept alive the way a player keeps it alive (whoever is thirsty
// drinks, whoever is hungry eats, through the game's own eating rules), a bag
// kept full (each day the emptied slots are stocked again) and every window the
// game opens answered as a player could (应答窗口): a battle is fought to its end,
// the party's turns played by the game's own battle logic, an event takes its first
// option that can be taken, and any other window is closed through its close control. The checks say what a benchmark must have
// reached for its figure to mean anything, a window left waiting among them: a
// contact battle nobody plays holds the map's hourly pass for good. A game that
// ends (the leader's death, a lost battle's ending) goes back to the title and
// frees the main screen: the world stops at once and its check names the day.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "battle/BattleWindow.h"
#include "battle/UnitCard.h"
#include "engine/BaseButton.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/Eating.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "narrative/EventWindow.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/Window.h"
#include "world/WorldMap.h"

namespace 基准 {

// What the bag holds besides food and water.
inline const char* const 杂物[] = {"木棍", "绳索", "纱布", "木板"};

struct 世界设定 {
    std::vector<int> 队友 = {英雄编号::艾莉, 英雄编号::瓦伦蒂娜, 英雄编号::凯兰, 英雄编号::卡洛斯, 英雄编号::伍德};
    int 杂物格 = 20;        // bag slots of odds and ends; the rest is food and water
    bool 目录物品 = false;  // odds and ends drawn from the whole catalogue instead
    size_t 背包格 = 0;      // a bag of this many slots (0: what the party carries)
    int 地面堆 = 0;         // ground piles of ten catalogue items that never age away
};

class 活着的世界 {
public:
    eng::SceneTree tree;
    主界面* hub = nullptr;

    explicit 活着的世界(世界设定 设定 = {}) {
        dir_ = (std::filesystem::temp_directory_path() / ("bench_world_" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        eng::Files::set_user_dir(dir_);
        eng::Services::reset_all();
        app::安装游戏();
        eng::Random::set_entropy_source([] { return uint64_t{1}; });
        Achieve->难度设定 = eng::Dict{{"难度", 1}, {"职业", 1}, {"名称", "基准"}, {"变异模式", 2}};
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        屏幕_ = hub->life();
        hub->主界面处理(true);  // only the benchmark's advances move the clock
        for (int id : 设定.队友) Global->英雄数组.push_back(eng::Var(ClassHero->创建英雄(id)));
        Lord->运算背包数量();  // each hero carries more, as when they join
        if (设定.背包格 > 0) Lord->背包.resize(设定.背包格);
        水_ = Item->物品编号("净水");
        粮_ = Item->物品编号("菠菜罐头");
        codes_ = Item->物品.keys();
        int k = 0;
        for (eng::Var& slot : Lord->背包) {
            if (k < 设定.杂物格)
                slot = 设定.目录物品 ? 目录物品(static_cast<size_t>(k) * 7)
                                     : eng::Var(Item->创建物品(Item->物品编号(杂物[k % 4]), 50));
            ++k;
        }
        补货();
        for (int p = 0; p < 设定.地面堆; ++p) {
            eng::Var pile = Global->取地面堆(p % 48, p / 48, true);
            pile["时间"] = -1000000;  // the player's stash: no random losses
            eng::Array items;
            for (size_t i = 0; i < 10; ++i) items.push_back(目录物品(static_cast<size_t>(p) * 13 + i));
            pile["物品"] = items;
        }
        开始 = 时刻();
    }
    ~活着的世界() {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(dir_);
    }
    活着的世界(const 活着的世界&) = delete;
    活着的世界& operator=(const 活着的世界&) = delete;

    // Whoever runs below 40 water drinks, whoever runs below 40 food eats.
    void 照料() {
        for (const eng::Var& h : Global->英雄数组.duplicate()) {
            auto p = h.as<英雄_数据基类>();
            if (!p) continue;
            if (p->数据.get("饮水", 0).f() < 40) 吃(*p, 水_);
            if (p->数据.get("饱腹", 0).f() < 40) 吃(*p, 粮_);
        }
    }
    // The day's shopping: every empty bag slot gets water or food, whichever is short.
    void 补货() {
        int water = 0, food = 0;
        for (const eng::Var& slot : Lord->背包) {
            int c = 编号(slot);
            water += c == 水_;
            food += c == 粮_;
        }
        for (eng::Var& slot : Lord->背包)
            if (slot.is_null()) {
                bool w = water <= food;
                slot = eng::Var(Item->创建物品(w ? 水_ : 粮_, 50));
                (w ? water : food)++;
            }
    }

    // `days` days of the fed party in two-hour blocks, every window answered after
    // each block and the bag stocked again each evening; stops at a window left
    // waiting or at the game's end (问题 then says which).
    void 过日子(int days) {
        for (int i = 0; i < days * 12; ++i) {
            hub->时间流逝(120);
            照料();
            if (!步(0.25) || !应答窗口()) return;
            if (i % 12 == 11) 补货();
        }
    }

    // Whether the main screen still runs.
    bool 在玩() const { return !屏幕_.expired(); }
    // One frame of `dt`; false once the game has ended (`hub` is freed then).
    bool 步(double dt) {
        if (!在玩()) return false;
        最后时刻_ = 时刻();
        tree.step(dt);
        if (在玩()) return true;
        hub = nullptr;
        return false;
    }

    // Steps the screen, answering every open window as a player could, until none
    // waits. False (and the window's name kept for 问题) when one still waits after
    // ten game-free minutes of frames. The clock stays in the benchmark's hands:
    // a window that resumed it on leaving is paused again.
    bool 应答窗口() {
        for (int frame = 0; frame < 12000; ++frame) {
            if (!在玩()) return false;
            std::vector<窗口*> open;
            等待的窗口(*hub->浮动节点, open);
            if (open.empty()) {
                if (hub->时钟运行()) hub->主界面处理(true);
                return true;
            }
            for (窗口* w : open) 应答(*w);
            if (!步(0.05)) return false;
        }
        std::vector<窗口*> open;
        等待的窗口(*hub->浮动节点, open);
        if (!open.empty() && 未应答_.empty()) 未应答_ = open.front()->name();
        return open.empty();
    }
    // Windows answered so far, and the roaming units now on the map.
    int 已应答() const { return 已应答_; }
    static size_t 活动单位() {
        size_t n = 0;
        for (const auto& u : 世界地图->地图单位数组) n += u->存活();
        return n;
    }

    // Minutes since year 1 began.
    static int64_t 时刻() {
        const eng::Var& d = Global->主数据;
        return ((((d.get("年", 1).i() - 1) * 12 + d.get("月", 1).i() - 1) * 30 + d.get("日", 0).i()) * 24 +
                d.get("时", 0).i()) * 60 + d.get("分", 0).i();
    }
    // Empty when the run reached what it was meant to: the clock fields in range, the
    // clock moved by exactly 分钟, the whole party of 人数 alive with its leader first.
    std::string 问题(int64_t 分钟, size_t 人数) const {
        if (!在玩()) {
            // The date of the last frame that ran: year, month and day as the clock counts them.
            const int64_t day = 最后时刻_ / (24 * 60);
            return "the game ended on day " + std::to_string((最后时刻_ - 开始) / (24 * 60) + 1) + " of the run (year " +
                   std::to_string(day / 360 + 1) + " month " + std::to_string(day / 30 % 12 + 1) + " day " +
                   std::to_string(day % 30) + "), the last windows " + 最后窗口_[0] + " " + 最后窗口_[1];
        }
        if (!未应答_.empty()) return "the window " + 未应答_ + " was left waiting";
        {
            std::vector<窗口*> open;
            等待的窗口(*hub->浮动节点, open);
            if (!open.empty()) return "the window " + open.front()->name() + " still waits at the end";
        }
        const eng::Var& d = Global->主数据;
        struct R {
            const char* k;
            int64_t lo, hi;
        };
        for (R r : {R{"年", 1, 1000000}, R{"月", 1, 12}, R{"日", 0, 29}, R{"时", 0, 23}, R{"分", 0, 59}}) {
            const eng::Var v = d.get(r.k, eng::Var());
            if (!v.is_number() || v.f() != std::floor(v.f()) || v.i() < r.lo || v.i() > r.hi)
                return std::string("the clock field ") + r.k + " is " + v.str();
        }
        if (时刻() - 开始 != 分钟)
            return "the clock moved " + std::to_string(时刻() - 开始) + " minutes, not " + std::to_string(分钟);
        if (Global->游戏已结束) return "the leader died";
        if (Global->英雄数组.size() != 人数)
            return std::to_string(Global->英雄数组.size()) + " of " + std::to_string(人数) + " heroes are alive";
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        if (!leader || leader->数据.get("编号", -1).ii() != 英雄编号::卢卡斯) return "the leader is not first";
        return {};
    }

    int64_t 开始 = 0;
    // Days of the run the game lasted (all of them while it still runs).
    int64_t 过了几天() const { return ((在玩() ? 时刻() : 最后时刻_) - 开始) / (24 * 60); }
    // Whether the game ended by the game's own road for a dead party: the death event.
    bool 结束于死亡事件() const { return !在玩() && 最后窗口_[1].find("「死亡」") != std::string::npos; }

private:
    // The windows under a layer that have not left, outermost first.
    static void 等待的窗口(const eng::Node& layer, std::vector<窗口*>& out) {
        for (const auto& c : layer.children()) {
            if (auto* w = dynamic_cast<窗口*>(c.get())) {
                if (!w->已关闭()) out.push_back(w);
            } else {
                等待的窗口(*c, out);
            }
        }
    }
    // One frame's answer to one window.
    void 应答(窗口& w) {
        if (!w.is_in_group("基准_已见")) {
            w.add_to_group("基准_已见");
            ++已应答_;
            std::string name = w.name();
            if (auto* event = dynamic_cast<EVENT*>(&w)) name += " 「" + event->标题()->text() + "」";
            最后窗口_[0] = std::move(最后窗口_[1]);
            最后窗口_[1] = std::move(name);
        }
        if (auto* battle = dynamic_cast<NNZD*>(&w)) {
            打仗(*battle);
            return;
        }
        // An event: the first option that can be taken, held until it fires.
        if (auto* event = dynamic_cast<EVENT*>(&w)) {
            for (EVENT_AN* option : event->按钮())
                if (option->可确认()) {
                    option->计时进度();
                    return;
                }
        }
        bool found = false;
        if (auto* close = eng::find_close_control(w, &found)) {
            close->press();
            return;
        }
        // Nothing a player could press: name it, so the figure is not taken for a
        // year whose map stood still.
        if (未应答_.empty()) 未应答_ = w.name();
    }
    // A battle as a player plays it: start, deploy, let the battle logic play each
    // of the party's turns and end it, and leave once it is settled.
    void 打仗(NNZD& b) {
        if (b.结算完成) {
            b.结束战斗();
            return;
        }
        b.开始战斗();
        b.部署完毕();
        NEWZDYX* u = b.行动英雄;
        if (!u || u->阵营 != 战斗::我方 || u->非队伍 || b.出牌进行中() || b.已结束()) return;
        size_t at = b.显示日志.size();
        while (at > 0 && b.显示日志[at - 1].操作 != "阶段") --at;
        if (at == 0 || b.显示日志[at - 1].参数.str() != "玩家操作") return;
        // Once a turn: the turn that ends shows the next phase.
        if (出牌战斗_.lock() == b.life().lock() && 出牌阶段_ == at) return;
        出牌战斗_ = b.life();
        出牌阶段_ = at;
        b.另起([](NNZD* battle) -> eng::Task<> {
            co_await battle->敌方回合运算();
            battle->结束回合按钮();
        }(&b));
    }

    static int 编号(const eng::Var& slot) {
        auto it = slot.as<背包_道具基类>();
        return it ? it->数据.get("编号", -1).ii() : -1;
    }
    void 吃(英雄_数据基类& h, int code) {
        for (size_t i = 0; i < Lord->背包.size(); ++i)
            if (编号(Lord->背包[i]) == code) {
                食用::吃(h, 物品位置{Lord->背包, static_cast<int>(i), true}, &tree);
                return;
            }
    }
    eng::Var 目录物品(size_t k) const { return eng::Var(Item->创建物品(codes_[k % codes_.size()].ii(), 60)); }

    std::string dir_;
    std::weak_ptr<void> 屏幕_;  // the main screen's life
    int64_t 最后时刻_ = 0;      // the clock before the last frame
    std::string 未应答_;
    std::string 最后窗口_[2];  // the last two windows that opened, the newest last
    int 已应答_ = 0;
    std::weak_ptr<void> 出牌战斗_;  // the battle whose party turn the logic plays, and
    size_t 出牌阶段_ = 0;           // the place of that turn's phase in its log
    int 水_ = -1, 粮_ = -1;
    eng::Array codes_;
};

}  // namespace 基准
