/*
 * Builds the main screen stage by stage from a table of member functions, then runs its speed
 * buttons, clock pauses, console, toasts and popup layer. Each stage fills the node pointers that
 * later calls use without a null test, so _ready finishes the remaining stages before it touches a
 * timer. Opening the console stops the tick timer through 主界面处理; closing it takes the delayed path
 * through 恢复, which starts the clock again if no popup and no map page is in the way. Windows
 * enter through 加入窗口, whose group membership is what 有弹出窗口 tests. The pause counter is shared by
 * every pause and every waiting resume.
 */
#include "main/Main.h"

#include <spdlog/spdlog.h>

#include "engine/BaseButton.h"
#include "engine/Camera2D.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "main/ContentSets.h"
#include "main/Notices.h"
#include "state/AchievementWidget.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"
#include "state/Registry.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Tick periods of the four speeds; index 0 is the period before any is chosen.
constexpr double kTick[5] = {0.2, 0.2, 0.05, 0.025, 0.01};
// Tints multiplied into a speed button: kLit marks the chosen speed, kDim the rest.
const eng::Color kLit{1, 0.9f, 0.7f, 1}, kDim{0.55f, 0.5f, 0.45f, 1};

// The label ignores the mouse, so a click on its text is left to the control it lies on.
eng::Label* 标签(eng::Control* parent, const char* name, eng::Rect2 r, int size) {
    auto* l = parent->add<eng::Label>(name);
    l->set_rect(r);
    l->set_font_size(size);
    l->mouse_filter = eng::Control::MouseFilter::Ignore;
    return l;
}
}  // namespace

// Main and Hub are set before any stage runs, so whatever a stage calls can already reach this
// screen.
主界面::主界面(分阶段) : Control("总节点") {
    Main = this;
    Hub.安装(this);
    mouse_filter = MouseFilter::Ignore;
    set_anchors_preset(Preset::FullRect);
}

主界面::主界面() : 主界面(分阶段{}) {
    while (搭建下一阶段()) {
    }
}

// In the order they stack: the map lies under the bars, the popups over them.
const std::vector<std::pair<const char*, 主界面::搭建步骤>>& 主界面::搭建阶段表() {
    // The one list of stages: the count, the names and the building all read it, so a new stage
    // needs a row here and nothing else.
    static const std::vector<std::pair<const char*, 搭建步骤>> t = {
        {"地图层", &主界面::搭建地图层},
        {"顶栏与底栏", &主界面::搭建顶栏与底栏},
        {"弹出层与控制台", &主界面::搭建弹出层},
        {"音效与计时器", &主界面::搭建音效与计时器},
    };
    return t;
}

int 主界面::搭建阶段数() { return static_cast<int>(搭建阶段表().size()); }

const char* 主界面::搭建阶段名称(int 阶段) {
    // A number outside the table gives empty text, so a caller may ask for the name of the stage
    // after the last.
    return 阶段 >= 0 && 阶段 < 搭建阶段数() ? 搭建阶段表()[static_cast<size_t>(阶段)].first : "";
}

bool 主界面::搭建下一阶段() {
    if (已搭建_ >= 搭建阶段数()) return false;
    (this->*搭建阶段表()[static_cast<size_t>(已搭建_)].second)();
    // Counted after the stage has run, so the number tells how many are finished. With four rows,
    // the call that finds 4 here returns false and builds nothing.
    ++已搭建_;
    return true;
}

主界面::~主界面() {
    // Cleared only if it still points here; a newer screen that has already taken the name keeps
    // it.
    if (Main == this) Main = nullptr;
    Hub.卸下(this);
}

void 主界面::搭建地图层() {
    地图节点 = add<eng::Control>("地图节点");
    地图节点->set_anchors_preset(Preset::FullRect);
    地图节点->mouse_filter = MouseFilter::Pass;
    auto* ground = 地图节点->add<eng::Panel>("地图底色");
    ground->set_anchors_preset(Preset::FullRect);
    ground->color = eng::Color::hex("#2a2418");
    ground->mouse_filter = MouseFilter::Ignore;
}

void 主界面::搭建顶栏与底栏() {
    // Top bar: date and season, money, the four speed toggles.
    auto* top = add<eng::Panel>("顶部");
    top->set_anchors_preset(Preset::TopWide);
    top->set_offset(Top, 0);
    top->set_offset(Bottom, 58);
    top->set_offset(Left, 0);
    top->set_offset(Right, 0);
    top->color = eng::Color(0.08f, 0.07f, 0.05f, 1);
    top->mouse_filter = MouseFilter::Stop;
    时间标题 = 标签(top, "时间标题", {8, 4, 220, 24}, 15);
    资金标题 = 标签(top, "资金标题", {8, 30, 200, 22}, 14);
    auto group = std::make_shared<eng::ButtonGroup>();
    for (int s = 1; s <= 4; ++s) {
        auto* b = top->add<eng::Button>("速度" + std::to_string(s), std::string(static_cast<size_t>(s), '>'));
        b->set_font_size(11);
        b->padding = 2;
        // The buttons stand 38 apart: 206, 244, 282 and 320. The fourth ends at 356, just inside
        // the 360 wide screen.
        b->set_rect({206.f + 38.f * static_cast<float>(s - 1), 30, 36, 24});
        b->toggle_mode = true;
        b->set_button_group(group);
        // s is captured by value because the loop variable is gone by the time a button is tapped.
        b->toggled.connect([this, s](bool on) { 设置游戏速度(on, s); });
        速度按钮[s] = b;
    }

    // Bottom bar 固定节点/底部功能.
    auto* fixed = add<eng::Control>("固定节点");
    fixed->set_anchors_preset(Preset::BottomWide);
    fixed->set_offset(Top, -50);
    fixed->set_offset(Bottom, 0);
    fixed->set_offset(Left, 0);
    fixed->set_offset(Right, 0);
    fixed->mouse_filter = MouseFilter::Ignore;
    auto* back = fixed->add<eng::Panel>("底栏");
    back->set_anchors_preset(Preset::FullRect);
    back->color = eng::Color(0.08f, 0.07f, 0.05f, 1);
    底部功能 = fixed->add<eng::HBox>("底部功能");
    底部功能->set_anchors_preset(Preset::FullRect);
    底部功能->set_offset(Left, 2);
    底部功能->set_offset(Top, 4);
    底部功能->set_offset(Right, -2);
    底部功能->set_offset(Bottom, -4);
    // 功能4 carries the task badge, so it is the task button; 功能3 opens the workshop.
    static const char* 标题[11] = {"", "阵营", "载具", "制作", "任务", "设置", "营地", "离开", "英雄", "控制", "建营"};
    // Number that each button hands to 功能列表, by button index. The swap sits at 3 and 4: button 3
    // sends 4 and button 4 sends 3. The zeros at 8 and 9 are not sent, as those buttons have
    // handlers of their own below.
    static const int 功能号[11] = {0, 1, 2, 4, 3, 5, 6, 0, 0, 0, 6};
    for (int i = 0; i <= 10; ++i) {
        auto* b = 底部功能->add<eng::Button>("功能" + std::to_string(i), 标题[i]);
        b->set_font_size(12);
        b->padding = 4;
        b->set_custom_minimum_size({30, 40});
        b->size_flags_h = ExpandFill;
        if (i >= 1 && i <= 6) b->pressed.connect([this, n = 功能号[i]] { 功能列表(n); });
        if (i == 8) b->pressed.connect([this] { 打开探索英雄界面(); });
        if (i == 9) b->pressed.connect([this] { 打开控制台(); });
        if (i == 10) b->pressed.connect([this] { 功能列表(6); });
        // Hidden rather than left out, so the names 功能0 to 功能10 all exist and keep their numbers.
        if (i == 0 || i == 7 || i == 9) b->hide();
        if (i == 4) {
            任务数字 = b->add<eng::Label>("数字", "0");
            任务数字->set_rect({20, 0, 14, 14});
            任务数字->set_font_size(10);
            任务数字->mouse_filter = MouseFilter::Ignore;
        }
    }
}

void 主界面::搭建弹出层() {
    浮动节点 = add<eng::Control>("浮动节点");
    浮动节点->set_anchors_preset(Preset::FullRect);
    浮动节点->mouse_filter = MouseFilter::Ignore;
    对话系统 = 浮动节点->add<内容集持有者>("对话系统");
    事件节点 = 浮动节点->add<内容集持有者>("事件节点");

    提示节点 = add<eng::Control>("提示节点");
    提示节点->set_anchors_preset(Preset::FullRect);
    提示节点->mouse_filter = MouseFilter::Ignore;
    排序框 = 提示节点->add<eng::VBox>("排序框");
    排序框->set_rect(提示栏位置);
    排序框->mouse_filter = MouseFilter::Ignore;
    提示信号 = 提示节点->add<eng::Control>("提示信号");
    视角 = 提示节点->add<eng::Camera2D>("视角");
    视角->set_position(eng::Renderer::kDesignSize * 0.5f);  // centred: the screen as laid out
    提示信号->set_anchors_preset(Preset::FullRect);
    提示信号->mouse_filter = MouseFilter::Ignore;
    // The holder and each frame inside it start hidden, so showing a hint takes both: the holder
    // and the frame with its number.
    提示信号->hide();
    static const char* 帧文本[5] = {"点击【英雄】查看你的队伍", "点击【装备】查看装备与背包", "拖动物品到英雄身上使用",
                                    "点击地图移动队伍", "时间流逝时注意饥饿与口渴"};
    for (int f = 1; f <= 5; ++f) {
        auto* frame = 提示信号->add<eng::Panel>(std::to_string(f));
        frame->set_rect({40, 500, 280, 40});
        frame->color = eng::Color(0.2f, 0.15f, 0.05f, 1);
        frame->mouse_filter = MouseFilter::Ignore;
        auto* t = 标签(frame, "文本", {6, 8, 268, 24}, 13);
        t->set_text(帧文本[f - 1]);
        frame->hide();
    }
    控制台 = 提示节点->add<eng::Panel>("控制台");
    控制台->set_rect({10, 70, 340, 120});
    控制台->hide();
    输入框 = 控制台->add<eng::LineEdit>("输入框");
    输入框->set_rect({8, 80, 324, 30});
}

void 主界面::搭建音效与计时器() {
    auto* sound = add<eng::Node>("音效节点");
    背景音乐 = sound->add<eng::AudioPlayer>("背景音乐");
    背景音乐->bus = "BGM";
    // A finished track asks for the next one. The city theme below has no such link and simply
    // ends.
    背景音乐->finished.connect([this] { 更换音乐(); });
    城市主题曲 = sound->add<eng::AudioPlayer>("城市主题曲");
    城市主题曲->bus = "BGM";

    // The three timers are only made here. _ready starts the other two; this one waits until no
    // popup and no map page holds the clock.
    时间推进 = add<eng::Timer>("时间推进", kTick[0]);
    时间推进->timeout.connect([this] { 触发时间流逝(); });
    分钟计时器 = add<eng::Timer>("分钟计时器", 100.0);
    分钟计时器->timeout.connect([this] { _on_分钟计时器_timeout(); });
    昼夜计时器 = add<eng::Timer>("昼夜计时器", 1.0);
    昼夜计时器->timeout.connect([] { 调用(MapHooks->昼夜循环); });
}

// Order matters: the stages come first because the timers and speed buttons are null until built,
// and 游戏基础 comes before the speed test so that a speed set there is kept. 速度_ is 0 until a speed
// is chosen, and then 1 is taken.
void 主界面::_ready() {
    while (搭建下一阶段()) {
    }
    分钟计时器->start();
    昼夜计时器->start();
    游戏基础();
    if (!速度_) 选择速度(1);
    已启动_ = true;
    // The console lies over the popup layer: a window opening under it (a command's,
    // a test button's) would be hidden there, so the console steps aside for it.
    窗口出现_ = tree()->node_added.connect([this](eng::Node* n) {
        if (n->parent() == 浮动节点 && eng::node_cast<eng::Control>(n) && 控制台->is_visible()) 打开控制台();
    });
    // A game loaded on the map has nothing else that starts the clock.
    if (!有弹出窗口() && !MapHooks->页面可见()) 时间推进->start();
}

// Keeps last frame's state of both keys and acts on the change from up to down, so a press
// reported over several frames toggles the console once instead of flickering it.
void 主界面::_process(double) {
    if (!tree()) return;
    bool down = tree()->input_map().is_just_pressed("cmd");
    if (down && !cmd_按下_) 打开控制台();
    cmd_按下_ = down;
    bool back = tree()->input_map().is_just_pressed("ui_cancel");
    if (back && !返回_按下_) 返回键();
    返回_按下_ = back;
}

void 主界面::返回键() {
    // Set by the search when a window is open, even one without a close control. That tells "a
    // window must be answered" from "no window at all", and only the second lets the key shut the
    // console.
    bool window = false;
    if (auto* close = eng::find_close_control(*浮动节点, &window)) close->back_out();
    else if (!window && 控制台->is_visible()) 打开控制台();
}

// --- speed

void 主界面::设置游戏速度(bool 按下, int 速度) {
    // Reached from the toggled signal of the buttons. A button going up only dims; the speed and
    // the tick period are left for the button going down to set.
    if (速度 < 1 || 速度 > 4) return;
    if (!按下) {
        速度按钮[速度]->modulate = kDim;
        return;
    }
    速度按钮[速度]->modulate = kLit;
    速度_ = 速度;
    时间推进->wait_time = kTick[速度];
}

void 主界面::选择速度(int 速度) {
    // Choosing the current speed again does nothing. For a new one, pressing the button leads
    // through its signal to 设置游戏速度, which stores the speed; the loop then dims the other three.
    if (速度 < 1 || 速度 > 4 || 速度 == 速度_) return;
    速度按钮[速度]->set_pressed(true);
    for (int s = 1; s <= 4; ++s)
        if (s != 速度) 速度按钮[s]->modulate = kDim;
}

// A second scale of speeds, kept in Lord's temporary data and apart from 速度_ and the buttons. From
// the default 2, a step of +1 gives 3, so 25 ticks a second and a period of 0.04 s. Steps past
// either end stay at 0 or 4.
void 主界面::_修改游戏速度(int 步) {
    static const char* 名[5] = {"极慢", "慢速", "正常", "快速", "极快"};
    static const int 每秒[5] = {1, 3, 5, 25, 100};
    int pos = static_cast<int>(Lord->临时数据.get("游戏速度", 2).i()) + 步;
    pos = std::clamp(pos, 0, 4);
    Lord->临时数据["游戏速度"] = pos;
    spdlog::info("speed: {}", 名[pos]);
    时间推进->wait_time = 1.0 / 每秒[pos];
}

// --- pause and resume

bool 主界面::有弹出窗口() const {
    if (!tree()) return false;
    return !tree()->nodes_in_group(弹出类提示).empty();
}

bool 主界面::时钟运行() const { return !时间推进->is_stopped(); }

void 主界面::主界面处理(bool 暂停, const Var& 音乐) {
    if (暂停) {
        if (!音乐.is_null()) 变更音乐播放状态(音乐.truthy());
        // Counted even if the clock already stands, since a resume may be waiting out its delay
        // and must notice this pause.
        ++暂停次数_;
        时间推进->stop();
        Global->变更光线可见(false);
        return;
    }
    start(恢复(音乐));
}

// The music argument is taken by value because the coroutine goes on after its caller has
// returned.
eng::Task<> 主界面::恢复(Var 音乐) {
    if (!音乐.is_null()) 变更音乐播放状态(音乐.truthy());
    // Remembered before the wait. If it reads 7 and a pause during the wait makes it 8, the resume
    // gives up and the clock stays stopped.
    const uint64_t 起时暂停 = 暂停次数_;
    co_await tree()->wait(0.05);
    // The topmost window has changed: the toasts go where the one now on top (if any) wants them.
    收起提示栏(*排序框, 放置提示栏());
    if (暂停次数_ != 起时暂停) co_return;  // paused again meanwhile: that pause holds
    // The last window gone, as the clock would start again: a save it held back comes now.
    if (自动保存待办_ && !自动保存中_ && !有弹出窗口()) 自动保存检查();
    // Tested after the wait, so a window that opened in those 0.05 s, or one still open below the
    // closed one, keeps the clock stopped.
    if (有弹出窗口() || MapHooks->页面可见()) {
        Global->变更光线可见(false);
        co_return;
    }
    时间推进->start();
    Global->变更光线可见(true);
}

eng::Task<> 主界面::延迟完成(double 秒) { co_await tree()->wait(秒); }

// --- console

void 主界面::打开控制台() {
    bool shown = !控制台->is_visible();
    控制台->set_visible(shown);
    // Closing takes the ordinary resume path, so shutting the console over an open popup does not
    // start the clock.
    主界面处理(shown);
    if (shown) 输入框->grab_focus();
    else 输入框->set_text("");
}

// --- notices

float 主界面::放置提示栏() {
    eng::Rect2 at = 提示栏位置;
    const auto& kids = 浮动节点->children();
    // Later children are drawn on top, so the walk goes from the last one back.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* w = dynamic_cast<eng::Control*>(it->get());
        // A closing window remains a child until it is freed; skipping it lets the one below
        // decide.
        if (!w || !w->is_visible() || w->is_queued_for_deletion()) continue;
        if (auto* win = dynamic_cast<窗口*>(w))
            if (auto r = win->提示区域()) at = *r;
        break;  // only the topmost window has a say
    }
    if (排序框->rect() != at) 排序框->set_rect(at);
    return at.size.y;
}

void 主界面::新增提示(const std::string& x, double a) {
    // Placed before the toast is added, so that the trimming afterwards works with the height the
    // column has now.
    const float room = 放置提示栏();
    auto* t = 排序框->add<TSWB>(x);
    // -1 stands for "no duration given" and leaves the toast's own 2 seconds.
    if (a != -1) t->时长 = a;
    收起提示栏(*排序框, room);
}

void 主界面::新增英雄提示(const std::string& x, const Var& a, const Var& 英雄) {
    const float room = 放置提示栏();
    auto* t = 排序框->add<HETS>(x, 英雄.get("头像", 0).ii(), 英雄.get("名称", "").s());
    if (!a.is_null()) t->时长 = a.f();
    收起提示栏(*排序框, room);
}

void 主界面::新增成就提示(int 成就编号) {
    auto made = CL->成就类();
    auto* popup = dynamic_cast<CJTX*>(made.get());
    // With no popup made, or one of another type, nothing is shown. The raw pointer only fills the
    // fields; ownership moves to the column below.
    if (!popup) return;
    popup->编号 = 成就编号;
    popup->类型 = true;
    放置提示栏();
    排序框->add_child(std::move(made));
}

void 主界面::播放音效(const std::string& 路径) { eng::Audio::get().play_sound(路径, 0.0, "BE"); }

void 主界面::呼叫组(const std::string& 组, const std::string& 方法) {
    if (tree()) tree()->call_group(组, 方法);
}

void 主界面::设置组可见(const std::string& 组, bool 可见) {
    if (!tree()) return;
    for (eng::Node* n : tree()->nodes_in_group(组))
        if (auto* c = dynamic_cast<eng::CanvasItem*>(n)) c->set_visible(可见);
}

// --- windows

eng::Node* 主界面::加入窗口(std::unique_ptr<eng::Node> 窗口, const std::string& 名称, bool 暂停组) {
    if (!窗口) return nullptr;
    // Name and group are set before the node joins the tree, so whatever reacts to its arrival
    // already finds both. The popup layer owns the window; the returned pointer does not.
    if (!名称.empty()) 窗口->set_name(名称);
    if (暂停组) 窗口->add_to_group(弹出类提示);
    return 浮动节点->add_child(std::move(窗口));
}
