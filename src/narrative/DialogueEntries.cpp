// The dialogue window's entry types: one handler each, found through one table
// with the type's default for 前进. A type not in the table is consumed as is.
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/Tween.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "state/WindowTable.h"
#include "narrative/DialogueWindow.h"
#include "narrative/EntryCards.h"
#include "narrative/FreeChat.h"
#include "narrative/OptionViews.h"
#include "narrative/SpeechViews.h"
#include "state/Lord.h"
#include "state/Window.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Volume in decibels that serves as silence, both as the start of a fade-in and the end of a
// fade-out.
constexpr double 静音 = -100.0;
}  // namespace

// The three flags after the name are 默认前进 (go on unless the entry says otherwise), 自行前进 (the
// handler itself calls 对话前进) and 从不前进 (the entry's own 前进 is ignored). A handler that steps on by
// itself needs the second flag, or 对话前进 would step twice.
std::span<const NDH::类型行> NDH::类型表() {
    static const 类型行 t[] = {
        {"对话", false, false, false, &NDH::处理对话},
        {"事件", true, false, false, &NDH::处理事件},
        {"选项", false, false, true, &NDH::处理选项},
        {"数据变化", true, false, false, &NDH::处理数据变化},
        {"任务信息", true, false, false, &NDH::处理任务信息},
        {"展示物品", true, false, false, &NDH::处理展示物品},
        {"自由对话", true, false, false, &NDH::处理自由对话},
        {"播放音乐", true, false, false, &NDH::处理播放音乐},
        {"停止音乐", true, false, false, &NDH::处理停止音乐},
        {"播放氛围音效", true, false, false, &NDH::处理播放氛围音效},
        {"停止氛围音效", true, false, false, &NDH::处理停止氛围音效},
        {"播放音效", true, true, false, &NDH::处理播放音效},
        {"延时", true, true, false, &NDH::处理延时},
        {"清空对话", true, true, false, &NDH::处理清空对话},
        {"老虎机", true, false, false, &NDH::处理老虎机},
        {"装备轮盘赌", true, false, false, &NDH::处理装备轮盘赌},
        {"股票市场", true, false, false, &NDH::处理股票市场},
        {"锁定功能", true, false, false, &NDH::处理锁定功能},
    };
    return t;
}

const NDH::类型行* NDH::查类型(const std::string& 类型) {
    // Built once from the table. The stored pointers stay valid because the rows are static too.
    static const std::unordered_map<std::string, const 类型行*> index = [] {
        std::unordered_map<std::string, const 类型行*> m;
        for (const 类型行& r : 类型表()) m[r.名称] = &r;
        return m;
    }();
    auto it = index.find(类型);
    return it == index.end() ? nullptr : it->second;
}

std::vector<std::string> NDH::条目类型() {
    std::vector<std::string> out;
    for (const 类型行& r : 类型表()) out.emplace_back(r.名称);
    return out;
}

// ------------------------------------------------------------------ speech and calls

void NDH::处理对话(const Var& e, bool) {
    const std::string side = e.get("进场", "无").str();
    if (side == "左" || side == "右") {
        auto box = std::make_unique<DH>(this, e, side == "左" ? 0 : 1);
        // Has to be set before 加入视图, since a view reads its record once, on entering.
        if (e.has("情绪")) box->其他数据 = Dict{{"情绪", e.get("情绪")}};
        加入视图(std::move(box));
        return;
    }
    if (side != "无") spdlog::warn("dialogue: 进场 '{}' is none of 无, 左, 右; shown as narration", side);
    加入视图(std::make_unique<DHT>(this, e));
}

void NDH::处理事件(const Var& e, bool) {
    if (!Main) return;
    Var addr = e.get("内容", Dict{});
    Var extra = e.get("附加数据", {});
    // The entry does not wait for this dialogue to end. As 前进 defaults to true, the next entry is
    // normally taken as soon as the call returns.
    auto run = Main->对话_触发对话(addr.get("对话集", "").str(), addr.get("编号", "").str(),
                                   extra.is_dict() ? extra.dict() : Dict{}, 内置数据);
    run.detach();  // the set's branch has run up to its first wait
}

void NDH::处理选项(const Var& e, bool) {
    bool choosable = false;
    if (e.has("限时")) {
        Var extra = e.get("附加数据", {});
        Dict bar{{"时间", e.get("限时", 3)},
                 {"事件", e.get("事件", Dict{})},
                 {"附加数据", extra.is_dict() ? extra : Var(Dict{})},
                 {"内置数据", 内置数据}};
        // Added before the options, so the bar stands above them on the page.
        加入视图(std::make_unique<DHXJD>(this, bar));
    }
    for (const Var& o : e.get("内容", Array{}).arr()) {
        const bool chat = o.get("类型", "").str() == "自由对话";
        std::unique_ptr<对话视图> made;
        if (chat) made = std::make_unique<DHS>(this, o, 内置数据);
        else made = std::make_unique<DHX>(this, o, 内置数据);
        // The page owns the view from here on; the returned pointer is what allows hiding it
        // below.
        auto* v = static_cast<对话视图*>(加入视图(std::move(made)));
        Var cool = o.get("冷却", {});
        // An option whose 冷却 number is still listed in 探索冷却 is added but hidden.
        bool cooling = cool.is_dict() && Lord->探索冷却.has(cool.get("编号", "").str());
        bool hidden = cooling || o.get("隐藏", false).truthy();
        if (hidden) v->hide();
        // One visible, enabled option is enough. 禁用 is not looked at for free chat, so a visible
        // chat field counts even with it set. A list of one hidden and one disabled option leaves
        // this false.
        choosable = choosable || (!hidden && (chat || !o.get("禁用", false).truthy()));
    }
    if (!choosable && !e.has("限时")) {
        // Nothing can be chosen and nothing runs out: keep the way on open.
        spdlog::error("dialogue: an option list with nothing to choose and no time limit");
        return;
    }
    // 继续 does nothing while disabled, so it cannot skip an open choice; 解锁按钮 turns it on again.
    步进_->set_disabled(true);
}

// ------------------------------------------------------------------ cards

void NDH::处理数据变化(const Var& e, bool) { 加入视图(std::make_unique<DHSJBH>(this, e.get("内容", Dict{}))); }

void NDH::处理任务信息(const Var& e, bool) {
    Var code = e.get("内容", {});
    // The number may come as text or as a number. Text that is not numeric gives 0 and a missing
    // value gives -1.
    int id = code.is_text() ? std::atoi(code.s().c_str()) : code.ii(-1);
    Var row = 任务卡数据(id);
    // No card is added for an unknown task, but the dialogue carries on.
    if (row.is_null()) {
        spdlog::error("dialogue: task card for {}, which names no task", code.str());
        return;
    }
    加入视图(std::make_unique<DHRW>(this, row));
}

void NDH::处理展示物品(const Var& e, bool) { 加入视图(std::make_unique<DHWZ>(this, e.get("内容", Dict{}))); }

void NDH::处理自由对话(const Var& e, bool) { 加入视图(std::make_unique<DHS>(this, e.get("内容", Dict{}), std::nullopt)); }

// ------------------------------------------------------------------ sound

void NDH::处理播放音乐(const Var& e, bool) {
    if (Main) Main->变更音乐播放状态(false);
    const double volume = e.get("音量", 0).f();
    背景音乐_->set_stream(e.get("内容", "").str());
    if (e.has("淡入")) {
        // Silence comes before play, or the track would start at the old level. With 音量 -6 and 淡入
        // 2 it climbs from -100 to -6 dB in two seconds.
        背景音乐_->set_volume_db(静音);
        背景音乐_->play();
        音效淡出淡入(背景音乐_, volume, e.get("淡入", 1).f(1));
    } else {
        背景音乐_->set_volume_db(volume);
        背景音乐_->play();
    }
}

void NDH::处理停止音乐(const Var&, bool) { 背景音乐_->stop(); }

void NDH::处理播放氛围音效(const Var& e, bool) {
    氛围音_->set_stream(e.get("内容", "").str());
    // Setting the level each time also lifts the silence that a faded-out loop was left in.
    氛围音_->set_volume_db(e.get("音量", 0).f());
    氛围音_->play();
}

void NDH::处理停止氛围音效(const Var& e, bool) {
    // A fade leaves the loop running, silent.
    if (e.has("淡出")) 音效淡出淡入(氛围音_, 静音, e.get("淡出", 1).f(1));
    else 氛围音_->stop();
}

void NDH::处理播放音效(const Var& e, bool 前进) {
    std::weak_ptr<void> life = this->life();
    // Stepping on comes first, so a delayed sound does not hold up the entries after it. That step
    // can end the window, hence the life check. Of two sound entries in a row that both go on, the
    // later one is started first.
    if (前进) 对话前进();
    if (life.expired()) return;
    start(延迟音效(e.get("延迟", 0).f(), e.get("内容", "").str()));
}

// The path is taken by value because the coroutine can outlive the entry it came from. Without a
// delay it plays within the same call.
eng::Task<> NDH::延迟音效(double 秒, std::string 路径) {
    if (秒 > 0) co_await tree()->wait(秒);
    音乐服务::播放音效(tree(), 路径);
}

// ------------------------------------------------------------------ waits and the page

void NDH::处理延时(const Var& e, bool 前进) {
    // Stops a press from cutting the wait short.
    步进_->set_disabled(true);
    start(延时(e.get("时长", 1).f(1), 前进));
}

eng::Task<> NDH::延时(double 秒, bool 前进) {
    co_await tree()->wait(秒);
    // Unlocking comes before the step, because the next entry may lock the button again, as 选项 and
    // 延时 do; the other way round would undo that lock.
    解锁按钮();
    if (前进) 对话前进();
}

void NDH::处理清空对话(const Var&, bool 前进) {
    // The reset animation: the page empties at once and fades back in, so a
    // press during the wait shows its entry on the clean page.
    清空对话();
    // Without a tween the page simply stays visible and only the fade is lost.
    if (auto tw = eng::Tween::create(页面_)) {
        eng::Scroll* p = 页面_;
        tw->tween_property<float>([p](float a) { p->modulate.a = a; }, [p] { return p->modulate.a; }, 1.f, 0.3)
            .from(0.f);
    }
    start(清空后(前进));
}

eng::Task<> NDH::清空后(bool 前进) {
    co_await tree()->wait(清空等待);
    if (前进) 对话前进();
}

// ------------------------------------------------------------------ casino and stock widgets

void NDH::加入小游戏(const std::string& 窗口名, const std::string& 名称, const Var& 内容) {
    std::unique_ptr<eng::Node> w = 窗口表::创建(窗口名);
    if (!w) {
        spdlog::info("dialogue: {} is not built yet; a stand-in takes its place", 窗口名);
        加入视图(std::make_unique<可操作替身>(this, 名称));
        return;
    }
    // The input goes in before the widget joins the page. A widget that is not a 窗口 is added
    // without any.
    if (auto* win = dynamic_cast<窗口*>(w.get())) win->设置输入(Dict{{"内容", 内容}});
    w->add_to_group("可操作");
    加入视图(std::move(w));
}

void NDH::处理老虎机(const Var&, bool) { 加入小游戏("LHJ", "老虎机", {}); }
void NDH::处理装备轮盘赌(const Var&, bool) { 加入小游戏("ZBLPD", "装备轮盘赌", {}); }
void NDH::处理股票市场(const Var& e, bool) { 加入小游戏("GPJ", "股票市场", e.get("内容", Dict{})); }
void NDH::处理锁定功能(const Var&, bool) { 锁定功能(); }
