// The battle window's inputs, start-up, controls, loot button and close.
#include "battle/BattleWindow.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/BattleSounds.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "engine/SceneTree.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {

// Backgrounds by the land type of the party's map cell; one is drawn uniformly.
const std::vector<std::vector<const char*>>& 背景表() {
    static const std::vector<std::vector<const char*>> t = {
        {"4", "14", "19"}, {"0", "32"}, {"2", "6", "18", "29"}, {"7", "26"}, {"3", "14"}, {"5", "17", "20"},
        {"12", "30"},      {"27"},      {"21", "22", "24", "25"}, {"23"},    {"1"},       {"15"},
    };
    return t;
}
const char* const 地形名称[] = {"树林", "密林", "平原", "荒原", "丘陵", "山地", "沙漠", "沼泽", "大湖", "海洋"};

}  // namespace

namespace 战斗 {
卡牌引用::卡牌引用(Card* c) : 视图(c), 生命(c ? c->life() : std::weak_ptr<void>{}) {}
bool 卡牌引用::存在() const { return 视图 && !生命.expired() && !视图->is_queued_for_deletion(); }
}  // namespace 战斗

NNZD::NNZD() : 窗口("NNZD") {
    add_to_group("战斗节点");
    set_anchors_preset(Preset::FullRect);
    战场数据 = Dict{{"回合", 1}, {"距离", 4}, {"开始战斗", false}, {"允许逃跑", true}, {"掉落装备", true},
                    {"掉落道具", true}, {"额外数据", Dict{}}};
    for (int s = 0; s < 2; ++s) {
        单位层_[s] = add<eng::Control>(s ? "敌方单位" : "我方单位");
        单位层_[s]->mouse_filter = eng::Control::MouseFilter::Ignore;
    }
    手牌区_ = add<eng::Control>("手牌区");
    敌方手牌区_ = add<eng::Control>("敌方手牌区");
    敌方手牌区_->hide();
}

NNZD::~NNZD() = default;

void NNZD::设置输入(const Var& 输入) {
    const Dict in = 输入.is_dict() ? 输入.dict() : Dict{};
    if (in.has("战场数据")) {
        Dict given = in.get("战场数据", Dict{}).dict();
        for (const auto& [k, v] : given) {
            if (k.s() == "敌方物资") continue;
            战场数据[k] = v;
        }
        for (const Var& it : given.get("敌方物资", Array{}).arr())
            if (it.is_obj()) 敌方背包.push_back(it);
    }
    我方英雄 = in.get("我方英雄", Array{}).arr();
    敌方英雄 = in.get("敌方英雄", Array{}).arr();
    雇佣兵 = in.get("雇佣兵", Array{}).arr();
}

eng::Array NNZD::背包指针(阵营 side) const { return side ? 敌方背包 : Lord->背包; }

void NNZD::置距离(int d) { 战场数据["距离"] = d; }

eng::Signal<>::Awaiter NNZD::等待(double 秒) { return tree()->wait(秒); }

void NNZD::另起(eng::Task<> t) { eng::spawn(tie(std::move(t))); }

void NNZD::唤醒() {
    if (!tree()) return;
    std::weak_ptr<void> alive = life();
    tree()->call_deferred([this, alive] {
        if (!alive.expired()) 唤醒信号_.emit();
    });
}

void NNZD::_ready() { 另起(启动()); }

eng::Task<> NNZD::启动() {
    auto& rnd = eng::Random::game();
    // 1. The pre-battle screen: faction, enemy-count guess.
    Var faction = 战场数据.get("阵营", {});
    阵营名称 = "未知";
    阵营标志 = 24;
    if (faction.is_number()) {
        auto it = CampData->阵营数据.find(faction.ii());
        if (it != CampData->阵营数据.end()) {
            阵营名称 = it->second.名称;
            阵营标志 = it->second.标志;
        }
    }
    double guess = std::max(1.0, static_cast<double>(敌方英雄.size()) * rnd.range_f(0.5, 1.8));
    敌人数量文本 = std::to_string(static_cast<int64_t>(guess)) + "?";
    // 2–3. Labels and the stored fast playback.
    刷新其他数据();
    if (Global->主数据.get("战斗倍速播放", false).truthy()) 设置倍速播放(true);
    // 4. The party becomes its hero objects; hired units join flagged as not of the party.
    Array party;
    for (const Var& idx : 我方英雄) {
        Var h = idx.is_obj() ? idx : Global->英雄数组.get(idx.i(-1), {});
        if (idx.is_number() && (idx.i() < 0 || static_cast<size_t>(idx.i()) >= Global->英雄数组.size())) h = Var();
        if (!h.as<英雄_数据基类>()) {
            spdlog::error("NNZD: party entry {} names no hero; left out", idx.str());
            continue;
        }
        party.push_back(h);
    }
    for (const Var& m : 雇佣兵) {
        auto h = m.as<英雄_数据基类>();
        if (!h) continue;
        h->数据["非队伍"] = true;
        party.push_back(m);
    }
    我方英雄 = party;
    // 5. The per-side lists (a deployed entry is emptied, so each keeps its numbering).
    英雄指针[侧(我方)] = 我方英雄.duplicate(false);
    英雄指针[侧(敌方)] = 敌方英雄.duplicate(false);
    // 6. Background and place name.
    auto land_here = [] {
        Var pos = Global->主数据.get("位置", Array{});
        int x = pos.get(0, 0).ii(), y = pos.get(1, 0).ii();
        return Lord->地图数据.get(y, Array{}).get(x, Dict{}).get("土地类型", 0).ii();
    };
    int land = 战场数据.has("指定地图名称") ? -1 : land_here();
    // Content names backgrounds by whole numbers (1, 5, 11 ...) as often as by text.
    Var given = 战场数据.get("指定地图", {});
    if (given.is_number()) 背景编号 = std::to_string(given.ii());
    else if (given.is_text()) 背景编号 = given.s();
    if (!背景编号.empty() && !背景可用(背景编号)) {
        spdlog::error("NNZD: background {} has no scene; the land type picks one", 背景编号);
        背景编号.clear();
    }
    if (背景编号.empty()) {
        int picked = land >= 0 ? land : land_here();
        const auto& row = 背景表()[static_cast<size_t>(std::clamp(picked, 0, static_cast<int>(背景表().size()) - 1))];
        背景编号 = row[static_cast<size_t>(随机整数(0, static_cast<double>(row.size())))];
    }
    if (战场数据.has("指定地图名称")) 地点名称 = 战场数据.get("指定地图名称", "").str();
    else 地点名称 = land >= 0 && land <= 9 ? 地形名称[land] : "荒野";
    显示阶段("战前");
    // 7. Wait for the start button.
    while (!已按开始_) co_await 唤醒信号_;
    // 8. Music.
    if (Main) Main->变更音乐播放状态(false);
    战斗音乐 = 随机整数(1, 3.99);
    记录("战斗音乐", nullptr, 战斗音乐);
    // 9. Deployment and the swap phase.
    co_await 部署英雄();
    // 10–11. The first player phase.
    战场数据["开始战斗"] = true;
    显示阶段("控制栏");
    co_await 战斗流程();
}

void NNZD::开始战斗() {
    if (已按开始_) return;
    已按开始_ = true;
    显示阶段("隐藏战前");
    唤醒();
}

void NNZD::战前准备() {
    if (已按开始_ || !Main) return;
    Main->打开探索英雄界面();
}

void NNZD::设置倍速播放(bool 开) {
    播放倍速 = 开 ? 0.5 : 1;
    Global->主数据["战斗倍速播放"] = 开;
    记录("倍速播放", nullptr, 开);
}

void NNZD::结束回合按钮() {
    // A play still running (its cost not yet paid) or a battle that ended ignores the press.
    if (已结束() || 出牌进行中() || !行动英雄 || 行动英雄->阵营 != 我方 || 行动英雄->非队伍) return;
    我方回合结束();
}

void NNZD::部署完毕() {
    if (!部署等待_) return;
    已部署完毕_ = true;
    唤醒();
}

eng::Task<> NNZD::战利品按钮() {
    if (!结算完成 || !Main) co_return;
    Array offered = 战利品;
    Array empty;
    Array left = co_await Main->呼出物资收集界面(empty, offered, false);
    战利品 = left;
}

void NNZD::结束战斗() {
    if (已关闭_) return;
    if (!已结束()) {
        spdlog::warn("NNZD: 结束战斗 before the battle has a result; ignored");
        return;
    }
    if (!结算完成) 结束结算();
    已关闭_ = true;
    // The bear king may come for the hunter of too many bears, after any bear battle.
    Var extra = 战场数据.get("额外数据", Dict{});
    Dict& f = Lord->全局开关;
    double bears = f.get("杀死黑熊", 0).f();
    if (extra.get("黑熊战斗", false).truthy() && bears > 3 && !f.get("杀死熊之王", false).truthy() &&
        随机(0, 100) < 5 * bears) {
        if (Main) Main->触发事件("特殊", "熊之王_出现事件");
        记录("熊之王", nullptr, bears);
    }
    queue_free();
}
