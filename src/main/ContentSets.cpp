// The set tables and the hub's dispatch of dialogue and event addresses.
#include "main/ContentSets.h"

#include <spdlog/spdlog.h>

#include "engine/Service.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 内容集 {
namespace {
// What content registered from its install steps; Services::reset_all() empties it.
struct 登记 {
    std::map<std::string, std::shared_ptr<对话集基类>> 对话集;
    std::map<std::string, std::shared_ptr<事件集基类>> 事件集;
    std::function<std::unique_ptr<对话窗口接口>()> 对话窗口工厂;
};
eng::Service<登记>& 登记表() {
    static eng::Service<登记> s;
    return s;
}
}  // namespace

const std::map<std::string, std::string>& 对话集表() {
    static const std::map<std::string, std::string> t = {
        {"查克", "chuck"}, {"伍德", "Wood"}, {"红蜘蛛酒馆", "red_spider_tavern"}, {"森下雷", "MorishitaLei"},
        {"旧金山", "San_Francisco"}, {"金英振", "KimYoungJin"}, {"乌图姆", "Utum"}, {"林克莱特", "Linklater"},
        {"大湾区商会总部", "Bay_Area_Chamber_of_Commerce"}, {"戈麦斯", "Gomez"}, {"深水巷", "Deepwater_Lane"},
        {"股票机器", "Stock_Machine"}, {"史莱姆", "Slim"}, {"黄海洋", "HuangHaiYang"}, {"鲨鱼帮", "Shark_Tale"},
        {"一柳", "Willow"}, {"罗西尼", "Rossini"}, {"可乐", "Cola"}, {"塔比", "Tabi"}, {"内拉", "Neila"},
        {"蝮蛇", "Viper"}, {"欧文", "Owen"}, {"旧金山拍卖会", "Auctions"}, {"西塞罗", "Cicero"},
        {"莫里茨", "Moritz"}, {"凯文", "Kevin"}, {"盐湖城", "Salt_Lake_City"}, {"法塔比尔", "Fatehbir"},
        {"巴克利", "Buckley"}, {"艾薇拉", "Elvira"}, {"洛奇", "Rocky"}, {"约翰逊", "Johnson"}, {"苏珊", "Susan"},
        {"旧金山拍卖行", "SanFranciscoAuctionHouse"}, {"史塔克", "Stark"}, {"埃米利亚诺", "EmilianoOrtega"},
        {"雷明顿", "Remington"}, {"斯派克", "Spike"}, {"伊藤雄一", "ItoYuichi"}, {"索菲亚", "Sofia"},
        {"拉斯维加斯", "Las_Vegas"}, {"陈查理", "CharlieChan"}, {"蔷薇", "Rose"}, {"拾荒帮", "ScavengerGang"},
        {"泰斯特", "Testor"}, {"蜘蛛洞穴", "SpiderCave"}, {"萨特", "Sartre"}, {"卡洛斯", "Carlos"},
        {"布尔基奇", "Brkic"}, {"特殊", "Special"}, {"探索", "Exploration"}, {"埃里克", "Eric"},
        {"西岭墨舟", "xlmz"}, {"巴比斯", "Bacchus"}, {"贾巴", "Jabba"}, {"西奥多", "Theodore"},
    };
    return t;
}

const std::map<std::string, std::string>& 事件集表() {
    static const std::map<std::string, std::string> t = {
        {"探索", "Exploration"}, {"社区", "Community"}, {"特殊", "Special"}, {"旧金山", "SanFrancisco"},
        {"铸造", "Casting"},     {"城市", "Town"},      {"副本", "Instance"},
    };
    return t;
}

std::string 对话集词干(const std::string& n) {
    auto it = 对话集表().find(n);
    return it == 对话集表().end() ? std::string() : it->second;
}
std::string 事件集词干(const std::string& n) {
    auto it = 事件集表().find(n);
    return it == 事件集表().end() ? std::string() : it->second;
}

void 注册对话集(const std::string& 词干, std::shared_ptr<对话集基类> 集) { 登记表()->对话集[词干] = std::move(集); }
void 注册事件集(const std::string& 词干, std::shared_ptr<事件集基类> 集) { 登记表()->事件集[词干] = std::move(集); }
std::shared_ptr<对话集基类> 对话集(const std::string& 词干) {
    auto& m = 登记表()->对话集;
    auto it = m.find(词干);
    return it == m.end() ? nullptr : it->second;
}
std::shared_ptr<事件集基类> 事件集(const std::string& 词干) {
    auto& m = 登记表()->事件集;
    auto it = m.find(词干);
    return it == m.end() ? nullptr : it->second;
}

std::function<std::unique_ptr<对话窗口接口>()>& 对话窗口工厂() { return 登记表()->对话窗口工厂; }
}  // namespace 内容集

// --- the hub's side

namespace {
eng::Task<> 新增对话_(主界面* hub, Array 对话, bool 前进) {
    if (对话.empty()) {
        spdlog::warn("新增对话: an empty batch");
        co_return;
    }
    Var last = 对话.get(-1, {});
    if (last.is_dict()) last["阶段性结束"] = true;
    auto* w = dynamic_cast<对话窗口接口*>(hub->新对话系统);
    bool fresh = false;
    if (!w) {
        auto& make = 内容集::对话窗口工厂();
        std::unique_ptr<对话窗口接口> made = make ? make() : nullptr;
        if (!made) {
            // Nothing installed the dialogue window: the batch cannot be shown.
            spdlog::error("新增对话: no dialogue window is installed; {} entries skipped", 对话.size());
            co_return;
        }
        hub->主界面处理(true);
        w = static_cast<对话窗口接口*>(hub->加入窗口(std::move(made), "对话窗口", true));
        hub->新对话系统 = w;
        fresh = true;
        std::weak_ptr<void> life = w->life();
        w->tree_exiting.connect([hub, life] {
            if (!life.expired() && hub->新对话系统 && hub->新对话系统->life().lock() == life.lock())
                hub->新对话系统 = nullptr;
        });
    } else {
        hub->主界面处理(true);
    }
    ++hub->对话批次数;
    for (const Var& e : 对话) w->对话流.push_back(e);
    // The batch ends at this many entries taken since the window opened.
    const int end = w->已取条目 + static_cast<int>(w->对话流.size());
    if (fresh || 前进) w->对话前进();
    if (w->已取条目 >= end) co_return;
    // Resume at the end of this batch, or when the window goes before reaching it. A
    // window that goes with the main screen (game over, a load) resumes nobody: this
    // wait is tied to the screen, whose ties end as its freeing begins.
    eng::Signal<> done;
    eng::ScopedConnection a = w->阶段到达.connect([&done, end](int taken) {
        if (taken >= end) done.emit();
    });
    eng::ScopedConnection b = w->tree_exiting.connect([&done] { done.emit(); });
    co_await done;
}

eng::Task<bool> 对话_触发对话_(主界面* hub, std::string 类编号, std::string 对话编号, Dict 附加数据, Dict 内置数据) {
    static const char* 商人[] = {"史莱姆", "史塔克", "西塞罗", "法塔比尔", "约翰逊"};
    for (const char* m : 商人)
        if (类编号 == m && !附加数据.has("再次对话")) {
            Var& n = Lord->全局开关["遇见商人"];
            n = n.i(0) + 1;
            if (n.i() >= 1) Global->解锁成就(成就编号::一个商人);
            if (n.i() >= 10) Global->解锁成就(成就编号::我们见过面了);
            if (n.i() >= 100) Global->解锁成就(成就编号::去你妈的怎么又是你);
        }
    std::string stem = 内容集::对话集词干(类编号);
    auto set = stem.empty() ? nullptr : 内容集::对话集(stem);
    if (!set) {
        spdlog::warn("对话_触发对话: no dialogue set {} ({})", 类编号, stem.empty() ? "not in the table" : "not built yet");
        co_return true;
    }
    hub->对话系统->当前集 = stem;
    const int before = hub->对话批次数;
    eng::Task<> run = set->触发对话(对话编号, 附加数据, 内置数据);
    if (hub->对话批次数 == before && !run.done()) {
        // The step waits on a window (a trade, a picker) before it has queued
        // anything: its caller waits for the step, then for what it queued.
        co_await run;
    } else {
        run.detach();  // a branch waiting for a window runs on by itself
    }
    // A step that queued nothing (an unknown id, a console start without its data)
    // lets its caller go on at once; otherwise the caller waits for the window.
    if (hub->对话批次数 == before) co_return true;
    if (auto* w = dynamic_cast<对话窗口接口*>(hub->新对话系统)) co_await w->tree_exiting;
    co_return true;
}
}  // namespace

eng::Task<> 主界面::新增对话(Array 对话, bool 前进) { return tie(新增对话_(this, std::move(对话), 前进)); }

void 主界面::对话前进() {
    if (auto* w = dynamic_cast<对话窗口接口*>(新对话系统)) w->对话前进();
}

eng::Task<bool> 主界面::对话_触发对话(std::string 类编号, std::string 对话编号, Dict 附加数据, Dict 内置数据) {
    return tie(对话_触发对话_(this, std::move(类编号), std::move(对话编号), std::move(附加数据), std::move(内置数据)));
}

void 主界面::触发事件(const std::string& 事件集, const std::string& 编号, const Dict& 附加数据) {
    std::string stem = 内容集::事件集词干(事件集);
    auto set = stem.empty() ? nullptr : 内容集::事件集(stem);
    if (!set) {
        spdlog::warn("触发事件: no event set {} ({}) for {}", 事件集, stem.empty() ? "not in the table" : "not built yet",
                     编号);
        return;
    }
    事件节点->当前集 = stem;
    set->触发事件(编号, 附加数据);
}

void 主界面::新增延迟事件(const Var& 事件, const Var& 事件信息, int 延迟时间) {
    Lord->延迟事件.push_back(Dict{{"编号", 事件}, {"信息", 事件信息}, {"时间", 延迟时间}});
}

void 主界面::延迟事件更新() {
    for (const Var& e : Lord->延迟事件计时()) {
        Var addr = e.get("编号", Dict{});
        触发事件(addr.get("事件集", "").s(), addr.get("编号", "").s(), e.get("信息", Dict{}).dict());
    }
}
