/*
 * Plays seeded random input into a running scene tree and tests at intervals whether the player
 * could still get on. The loop in 跑 plays one event, tallies what is on show, and at a check hands
 * over to 检查, which repeats 卡住 while game time passes. Events pick their targets from the live
 * tree: 可点控件 lists candidates, 抽一个 draws one, and 够得着 confirms it by a hit test. The draws come
 * from one generator, so their order is part of what makes a run repeatable; an extra draw
 * anywhere changes what follows. Logged lines pass through 记, which feeds both the failure report
 * and the digest.
 */
#include "Monkey.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "content/events/EventSet.h"
#include "engine/BaseButton.h"
#include "engine/CanvasLayer.h"
#include "engine/Control.h"
#include "engine/Gui.h"
#include "engine/LineEdit.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "frontend/LoadingScreen.h"
#include "frontend/TitleScreen.h"
#include "main/ContentSets.h"
#include "main/Main.h"
#include "world/LocationPage.h"
#include "world/MapView.h"

namespace 猴子 {

namespace {

// The screen's size in pointer units: random points are drawn from this range, and a control whose
// middle falls outside it is no candidate.
constexpr float kW = 360, kH = 640;
constexpr size_t kKept = 40;         // events kept for the failure report
constexpr double kSettle = 60;       // seconds a stuck-looking state may take to pass

// Climbs from n to the root, so a node counts as inside itself. A null n gives false, which lets
// callers pass a hit test's result without checking it first.
bool 在内(const eng::Node* a, const eng::Node* n) {
    for (; n; n = n->parent())
        if (n == a) return true;
    return false;
}

// Rounds to whole units: (123.4, 56.7) becomes "(123,57)". The digest therefore does not see
// differences smaller than that.
std::string 坐标(eng::Vec2 p) {
    char b[32];
    std::snprintf(b, sizeof b, "(%.0f,%.0f)", p.x, p.y);
    return b;
}

// A control's path from the current scene, for the log.
std::string 路径(const eng::Node* n, const eng::Node* scene) {
    std::string s;
    // Built from the leaf upwards, so each name goes in front. The scene itself yields an empty
    // string, shown as "/"; a node outside the scene is followed up to the root.
    for (; n && n != scene; n = n->parent()) s = "/" + n->name() + s;
    return s.empty() ? "/" : s;
}

// Null on other screens and when there is no scene, so callers use it to ask whether the main
// screen is running.
主界面* 主屏(const eng::SceneTree& tree) { return dynamic_cast<主界面*>(tree.current_scene()); }

New_Map* 地图(const eng::SceneTree& tree) {
    return dynamic_cast<New_Map*>(tree.first_in_group("地图节点"));
}

// A window's name without the number a second one of the same name gets.
std::string 窗口名(const eng::Node& w) {
    // "Box12" becomes "Box", while a name of digits alone, such as "42", is kept whole rather than
    // emptied.
    std::string n = w.name();
    while (!n.empty() && n.back() >= '0' && n.back() <= '9') n.pop_back();
    return n.empty() ? w.name() : n;
}

// The topmost window of the popup layer: its last shown control (a window covers
// what lies under it).
eng::Control* 顶层窗口(const 主界面& m) {
    const auto& kids = m.浮动节点->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* c = eng::node_cast<eng::Control>(it->get());
        // A window already queued for deletion is passed over, so the one beneath it is judged
        // instead.
        if (c && c->is_visible() && !c->is_queued_for_deletion()) return c;
    }
    return nullptr;
}

// The keys a player presses: Esc and the console key most, then the rest.
const 键位 kKeys[] = {
    {SDLK_ESCAPE, "Esc", nullptr, 8}, {SDLK_BACKQUOTE, "`", "`", 2},       {SDLK_RETURN, "Enter", nullptr, 3},
    {SDLK_UP, "Up", nullptr, 1},      {SDLK_DOWN, "Down", nullptr, 1},     {SDLK_LEFT, "Left", nullptr, 1},
    {SDLK_RIGHT, "Right", nullptr, 1}, {SDLK_BACKSPACE, "Backspace", nullptr, 1}, {SDLK_TAB, "Tab", nullptr, 1},
    {SDLK_SPACE, "Space", " ", 1},    {SDLK_1, "1", "1", 1},               {SDLK_a, "a", "a", 1},
};
// Taken by position: Enter must stay the third entry of kKeys, or the console lines are sent with
// another key.
const 键位 kEnter = kKeys[2];

// The console's commands, each with the arguments drawn for it.
std::string 控制台行(eng::RandomGen& r) {
    auto 数 = [&](int64_t lo, int64_t hi) { return std::to_string(r.range(lo, hi)); };
    // Draws one key of the table. The map is sorted, so the same index gives the same name in each
    // run; an empty table returns before drawing anything.
    auto 集 = [&](const std::map<std::string, std::string>& t) {
        if (t.empty()) return std::string("无");
        auto it = t.begin();
        std::advance(it, static_cast<long>(r.pick_index(t.size())));
        return it->first;
    };
    switch (r.range(0, 8)) {
        case 0: return "变更资金 " + 数(-500, 5000);
        case 1: return "变更资源 " + 数(0, 12) + " " + 数(-50, 500);
        case 2: return "生成道具 " + 数(0, 400) + " " + 数(0, 50) + " " + 数(50, 100);
        case 3: return "增加经验 " + 数(0, 3) + " " + 数(0, 5000);
        case 4: return "添加任务 " + 数(0, 60);
        case 5: return std::string(r.chance(0.5) ? "交易_社区 " : "交易_探索 ") + 数(0, 40);
        case 6: {
            // An event of a registered set, by one of its own codes.
            const std::string name = 集(内容集::事件集表());
            // The cast gives null for a set of another type. The code list is then empty and a
            // plain number from 0 to 9 stands in for the event code.
            auto set = std::dynamic_pointer_cast<事件集>(内容集::事件集(内容集::事件集词干(name)));
            std::vector<std::string> codes = set ? set->全部代码() : std::vector<std::string>{};
            return "触发事件 " + name + " " + (codes.empty() ? 数(0, 9) : codes[r.pick_index(codes.size())]);
        }
        case 7: return "触发对话 " + 集(内容集::对话集表()) + " " + 数(0, 9);
        default: return "帮助";
    }
}

}  // namespace

// The seed is kept beside the generator because drawing moves the generator on, and the failure
// text has to name the starting value.
猴子::猴子(eng::SceneTree& tree, uint64_t 种子) : tree_(tree), 随机_(种子), 种子_(种子) {}

结果 猴子::跑(int64_t 事件数, int 检查间隔) {
    // The index is a member because 记 and 报告进度 read it during the event.
    for (当前_ = 0; 当前_ < 事件数; ++当前_) {
        一个事件(当前_);
        记下到过();
        // With 250 events and an interval of 100, checks follow indexes 99, 199 and 249. The
        // interval is a divisor, so it must not be zero.
        if ((当前_ + 1) % 检查间隔 == 0 || 当前_ + 1 == 事件数) {
            if (std::getenv("MONKEY_VERBOSE")) 报告进度();
            if (auto why = 检查()) {
                // The index counts from 0 and MONKEY_EVENTS is a length, hence the plus one: a
                // failure at index 99 needs 100 events, and the replay's closing check then falls
                // on that same event.
                结果_.问题 = "seed " + std::to_string(种子_) + ", event " + std::to_string(当前_) + ": " + *why +
                             "\nreplay: MONKEY_SEED=" + std::to_string(种子_) +
                             " MONKEY_EVENTS=" + std::to_string(当前_ + 1) + " monkey_tests --gtest_filter=猴子.重放\nlast events:\n" + 最近事件();
                结果_.事件数 = 当前_ + 1;
                结果_.摘要 = 摘要_;
                return 结果_;
            }
        }
    }
    结果_.事件数 = 事件数;
    结果_.摘要 = 摘要_;
    return 结果_;
}

// One line of where the stream stands, for watching a long run.
void 猴子::报告进度() const {
    size_t nodes = 0;
    // An explicit stack instead of recursion; hidden nodes are counted too, so a leak of invisible
    // nodes shows in the number.
    std::vector<const eng::Node*> stack{tree_.root()};
    while (!stack.empty()) {
        const eng::Node* n = stack.back();
        stack.pop_back();
        ++nodes;
        for (const auto& c : n->children()) stack.push_back(c.get());
    }
    std::string top;
    if (主界面* m = 主屏(tree_))
        for (const auto& ch : m->浮动节点->children()) top += " " + ch->name();
    std::fprintf(stderr, "monkey: event %lld, %zu nodes, screen %s, popups:%s\n", static_cast<long long>(当前_ + 1), nodes,
                 tree_.current_scene() ? tree_.current_scene()->name().c_str() : "-", top.c_str());
}

std::string 猴子::最近事件() const {
    std::string s;
    for (const std::string& l : 最近_) s += "  " + l + "\n";
    return s;
}

void 猴子::记(std::string 行) {
    // Dropping the oldest line before adding one keeps the list at no more than kKept. The digest
    // below still covers the lines that have gone.
    if (最近_.size() == kKept) 最近_.pop_front();
    最近_.push_back("#" + std::to_string(当前_) + " " + std::move(行));
    // The hashed text includes the event index and a line end. Reading bytes as unsigned keeps
    // those above 127 from being sign-extended before the xor, and the product wraps modulo 2 to
    // the 64th.
    for (const unsigned char c : 最近_.back() + "\n") 摘要_ = (摘要_ ^ c) * 1099511628211ULL;
    static const bool trace = std::getenv("MONKEY_TRACE") != nullptr;
    if (trace) std::fprintf(stderr, "monkey %s\n", 最近_.back().c_str());
}

// --- the events

void 猴子::一个事件(int64_t) {
    // Out of 100 draws the shares are 45 control taps, 13 random presses, 12 drags, 12 keys, 2
    // console lines and 16 waits.
    const int64_t k = 随机_.range(0, 99);
    if (k < 45) 点控件();
    else if (k < 58) 点(随机点(), 1);
    else if (k < 70) 拖动();
    else if (k < 82) 按键();
    else if (k < 84) 输入控制台();
    else 走时();
}

void 猴子::点控件() {
    // The list must outlive the pick, which points into it.
    const std::vector<候选> all = 可点控件();
    const 候选* pick = 抽一个(all, true);
    if (!pick) {
        点(随机点(), 1);
        return;
    }
    const 候选& c = *pick;
    // Mostly a tap; now and then a long press (held buttons, long-press menus).
    const int hold = 随机_.chance(0.85) ? 1 : static_cast<int>(随机_.range(10, 90));
    // The path is read before the press, since the press may remove the control.
    记("tap " + 路径(c.控件, tree_.current_scene()));
    点(c.中点, hold);
}

void 猴子::点(eng::Vec2 p, int 按住帧) {
    if (禁止(p)) {
        记("skipped a press that would quit at " + 坐标(p));
        走帧(1);
        return;
    }
    if (最近_.empty() || 最近_.back().find("tap ") == std::string::npos) 记("press " + 坐标(p));
    // The pointer moves to the spot before it goes down. Frames run between down and up, so 30
    // held frames last half a second, and one more frame lets the game act on the release.
    指针(eng::InputEvent::Kind::PointerMove, p, false);
    指针(eng::InputEvent::Kind::PointerDown, p, true);
    走帧(按住帧);
    指针(eng::InputEvent::Kind::PointerUp, p, false);
    走帧(1);
}

void 猴子::指针(eng::InputEvent::Kind kind, eng::Vec2 p, bool pressed) {
    eng::InputEvent ev;
    ev.kind = kind;
    ev.pos = p;
    ev.pressed = pressed;
    tree_.input(ev);
}

void 猴子::拖动() {
    const eng::Vec2 from = 目标点(), to = 目标点();
    // Only the start is tested, because that is where the pointer goes down.
    if (禁止(from)) {
        记("skipped a drag from a control that would quit at " + 坐标(from));
        走帧(1);
        return;
    }
    记("drag " + 坐标(from) + " -> " + 坐标(to));
    指针(eng::InputEvent::Kind::PointerMove, from, false);
    指针(eng::InputEvent::Kind::PointerDown, from, true);
    走帧(1);
    const int steps = static_cast<int>(随机_.range(2, 8));
    eng::Vec2 at = from;
    for (int s = 1; s <= steps; ++s) {
        // From (100,200) to (100,400) in 4 steps, y goes 250, 300, 350, 400. The last factor is
        // exactly 1, and the release below reuses that final position.
        at = from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps));
        指针(eng::InputEvent::Kind::PointerMove, at, true);
        走帧(1);
    }
    指针(eng::InputEvent::Kind::PointerUp, at, false);
    走帧(1);
}

void 猴子::按键() {
    int total = 0;
    for (const 键位& k : kKeys) total += k.权重;
    // The weights add up to 22, so x runs from 0 to 21: 0 to 7 is Esc, 8 and 9 the console key, 10
    // to 12 Enter. For x = 9, Esc's 8 is taken off, and the remaining 1 is below 2, which picks
    // the console key.
    int64_t x = 随机_.range(0, total - 1);
    for (const 键位& k : kKeys) {
        if (x < k.权重) {
            键(k);
            return;
        }
        x -= k.权重;
    }
}

void 猴子::键(const 键位& k) {
    记("key " + std::string(k.名称));
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::Key;
    ev.key = k.code;
    ev.pressed = true;
    tree_.input(ev);
    // Keys that type something also send their text, after the press and before any frame is
    // stepped; the others send the key event alone.
    if (k.文字) {
        eng::InputEvent t;
        t.kind = eng::InputEvent::Kind::Text;
        t.text = k.文字;
        tree_.input(t);
    }
    走帧(1);
    ev.pressed = false;
    tree_.input(ev);
    走帧(1);
}

// A line typed into the console's input line and sent, when the console is open.
void 猴子::输入控制台() {
    主界面* m = 主屏(tree_);
    if (!m || !m->控制台->is_visible_in_tree()) {
        // With no open console the event becomes a control tap, so it still does something.
        点控件();
        return;
    }
    const std::string line = 控制台行(随机_);
    记("console: " + line);
    // Focus is taken first so that the text goes to this field and not to whichever one held it
    // before.
    m->输入框->grab_focus();
    eng::InputEvent t;
    t.kind = eng::InputEvent::Kind::Text;
    t.text = line;
    tree_.input(t);
    键(kEnter);
}

// A few frames, or a longer wait in the coarse steps a slow frame gives (the main
// loop lets one frame take up to a quarter of a second).
void 猴子::走时() {
    if (随机_.chance(0.7)) {
        const int n = static_cast<int>(随机_.range(1, 10));
        记("wait " + std::to_string(n) + " frames");
        走帧(n);
        return;
    }
    // These waits span from 5 steps of 0.1, half a second, to 40 steps of 0.25, ten seconds.
    const double dt = 随机_.chance(0.5) ? 0.1 : 0.25;
    const int n = static_cast<int>(随机_.range(5, 40));
    记("wait " + std::to_string(n) + " frames of " + std::to_string(dt).substr(0, 4) + " s");
    走帧(n, dt);
}

void 猴子::走帧(int n, double dt) {
    for (int i = 0; i < n; ++i) tree_.step(dt);
}

// --- what is on the screen

std::vector<猴子::候选> 猴子::可点控件(eng::Node* 范围) const {
    std::vector<候选> out;
    eng::Gui* gui = eng::Gui::of(&tree_);
    // A given scope wins over an open modal. Without one the walk starts at the top modal, since
    // controls outside it are not what the player can use, and otherwise at the root.
    eng::Node* from = 范围 ? 范围 : gui->top_modal();
    if (!from) from = tree_.root();
    std::vector<eng::Node*> stack{from};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        // Skipping here happens before the children are pushed, so a hidden node takes its whole
        // subtree out.
        if (auto* ci = eng::node_cast<eng::CanvasItem>(n); ci && !ci->visible()) continue;
        if (auto* cl = eng::node_cast<eng::CanvasLayer>(n); cl && !cl->visible) continue;
        if (n->is_queued_for_deletion()) continue;
        auto* c = eng::node_cast<eng::Control>(n);
        // A control that ignores the pointer is no candidate itself, but its children are still
        // walked.
        if (c && c->mouse_filter != eng::Control::MouseFilter::Ignore) {
            const eng::Rect2 r = c->global_rect();
            const eng::Vec2 mid = r.pos + r.size * 0.5f;
            // The middle is where a tap lands, so it decides: a control at x 300 with width 160
            // has its middle at 380 and is left out, though part of it shows.
            if (r.size.x > 0 && r.size.y > 0 && mid.x >= 0 && mid.y >= 0 && mid.x < kW && mid.y < kH) {
                auto* b = dynamic_cast<eng::BaseButton*>(c);
                auto* e = dynamic_cast<eng::LineEdit*>(c);
                const bool usable = (b && !b->disabled()) || (e && e->editable);
                // Disabled buttons are dropped. Panels and read-only fields stay, marked unusable,
                // because a drag may start or end on them.
                if (!b || usable) out.push_back({c, mid, usable});
            }
        }
        // Pushed in reverse so that the first child is popped first. The result runs parent before
        // child and earlier sibling before later, the order 抽一个 relies on when it leans to the
        // end.
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

// Whether the pointer really reaches the control at its middle (not covered, not clipped away).
bool 猴子::够得着(const 候选& c) const { return 在内(c.控件, eng::Gui::of(&tree_)->control_at(c.中点)); }

// The result points into 全部. Null means the tries found nothing, not that nothing is reachable,
// which is why 卡住 goes through the candidates itself.
const 猴子::候选* 猴子::抽一个(const std::vector<候选>& 全部, bool 只要可用) {
    std::vector<const 候选*> pool;
    for (const 候选& c : 全部)
        if (c.可用 || !只要可用) pool.push_back(&c);
    // A few draws, half of them leaning to the end of the list, where what is drawn on
    // top lies (a hit test walks the tree, so not every control is tried).
    for (int tries = 0; tries < 24 && !pool.empty(); ++tries) {
        size_t i = 随机_.pick_index(pool.size());
        // Odd tries take the highest of three indexes: in a pool of 10 the last entry then comes
        // up about 27 times in 100 instead of 10.
        if (tries % 2) i = std::max({i, 随机_.pick_index(pool.size()), 随机_.pick_index(pool.size())});
        if (够得着(*pool[i])) return pool[i];
        // A refused candidate is not tried again, and erasing in place keeps the order that the
        // lean depends on.
        pool.erase(pool.begin() + static_cast<long>(i));
    }
    return nullptr;
}

bool 猴子::禁止(eng::Vec2 p) const {
    // The title's third entry ends the program.
    auto* title = dynamic_cast<State*>(tree_.current_scene());
    if (!title) return false;
    eng::Control* hit = eng::Gui::of(&tree_)->control_at(p);
    // The entry is counted from 0. Since the topmost control at the point is what counts, a window
    // covering the entry makes the press allowed again.
    return hit && 在内(title->条目(2), hit);
}

eng::Vec2 猴子::随机点() {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler.
    return {static_cast<float>(随机_.range_f(0, kW)), static_cast<float>(随机_.range_f(0, kH))};
}

eng::Vec2 猴子::目标点() {
    if (随机_.chance(0.5)) return 随机点();
    const std::vector<候选> all = 可点控件();
    const 候选* pick = 抽一个(all, false);
    return pick ? pick->中点 : 随机点();
}

void 猴子::记下到过() {
    eng::Node* scene = tree_.current_scene();
    if (!scene) return;
    ++结果_.到过["画面 " + scene->name()];
    if (主界面* m = 主屏(tree_)) {
        // Two open windows that share a base name add two to the same entry in one event.
        for (const auto& ch : m->浮动节点->children())
            if (auto* c = eng::node_cast<eng::Control>(ch.get()); c && c->is_visible()) ++结果_.到过["窗口 " + 窗口名(*c)];
        if (!m->对话系统->当前集.empty()) ++结果_.到过["对话集 " + m->对话系统->当前集];
        if (!m->事件节点->当前集.empty()) ++结果_.到过["事件集 " + m->事件节点->当前集];
        if (m->控制台->is_visible()) ++结果_.到过["控制台"];
        if (New_Map* map = 地图(tree_); map && map->页面可见()) ++结果_.到过["地点 " + map->页面()->当前脚本名()];
    } else {
        for (const auto& ch : scene->children())
            if (auto* c = eng::node_cast<eng::Control>(ch.get()); c && c->is_visible() && c->name() == "SZ_BC")
                ++结果_.到过["窗口 SZ_BC"];
    }
}

// --- the checks

// The visible buttons and fields under a window (the last ones, which lie on top),
// for a report of why it is stuck.
static std::string 所见(eng::Node* top, eng::Node* scene) {
    std::vector<std::string> seen;
    std::vector<eng::Node*> stack{top};
    while (!stack.empty()) {
        eng::Node* x = stack.back();
        stack.pop_back();
        if (auto* ci = eng::node_cast<eng::CanvasItem>(x); ci && !ci->visible()) continue;
        auto* b = dynamic_cast<eng::BaseButton*>(x);
        auto* e = dynamic_cast<eng::LineEdit*>(x);
        if (b || e) {
            const eng::Rect2 r = static_cast<eng::Control*>(x)->global_rect();
            seen.push_back(路径(x, scene) + (b ? (b->disabled() ? " (button, disabled" : " (button") : " (field") +
                           " at " + 坐标(r.pos + r.size * 0.5f) + ")");
        }
        for (auto it = x->children().rbegin(); it != x->children().rend(); ++it) stack.push_back(it->get());
    }
    if (seen.empty()) return " no button or field";
    std::string s = " " + std::to_string(seen.size()) + " buttons and fields, the last:";
    // Starts at index 8 when 20 were seen. The size is compared first because the subtraction is
    // unsigned and would wrap for short lists.
    for (size_t i = seen.size() > 12 ? seen.size() - 12 : 0; i < seen.size(); ++i) s += "\n  " + seen[i];
    return s;
}

// Whether an enabled button lies in a scrolled page of the window that the pointer
// reaches: a drag over the page brings it into view.
static bool 滚动可达(eng::Node* top, eng::Gui* gui) {
    std::vector<eng::Node*> stack{top};
    while (!stack.empty()) {
        eng::Node* x = stack.back();
        stack.pop_back();
        if (auto* ci = eng::node_cast<eng::CanvasItem>(x); ci && !ci->visible()) continue;
        if (auto* b = dynamic_cast<eng::BaseButton*>(x); b && !b->disabled())
            for (eng::Node* up = x->parent(); up && up != top; up = up->parent())
                if (auto* sc = dynamic_cast<eng::Scroll*>(up)) {
                    // A button scrolled out of view fails the ordinary reach test, so the scroll
                    // area's own middle is tested instead. The climb stops below the window, so a
                    // window that is itself a scroll area does not count.
                    const eng::Rect2 r = sc->global_rect();
                    if (在内(sc, gui->control_at(r.pos + r.size * 0.5f))) return true;
                }
        for (const auto& c : x->children()) stack.push_back(c.get());
    }
    return false;
}

std::optional<std::string> 猴子::卡住() const {
    eng::Node* scene = tree_.current_scene();
    if (!scene) return "no screen at all";
    // Reported at once even during a normal load; the waiting in 检查 is what tells a slow load from
    // an endless one.
    if (dynamic_cast<LDZZ*>(scene)) return "the loading screen never ends";
    主界面* m = 主屏(tree_);
    if (!m) {
        for (const 候选& c : 可点控件())
            if (c.可用 && 够得着(c)) return std::nullopt;
        return "the screen " + scene->name() + " has nothing enabled";
    }
    // The console lies over every window; then the topmost window; then the place's page.
    eng::Control* top = m->控制台->is_visible() ? m->控制台 : 顶层窗口(*m);
    New_Map* map = 地图(tree_);
    if (!top && map && map->页面可见()) top = map->页面();
    if (!top) {
        if (!m->时钟运行()) return std::string("the clock stopped with no window open");
        return std::nullopt;
    }
    eng::Gui* gui = eng::Gui::of(&tree_);
    std::string covered;
    // An open modal replaces the window as the scope, since it takes the input even if it lies
    // elsewhere in the tree.
    for (const 候选& c : 可点控件(gui->top_modal() ? nullptr : top)) {
        if (!c.可用) continue;
        if (够得着(c)) return std::nullopt;
        // The length is tested before adding, so the text can pass 600 by one entry.
        if (covered.size() < 600) {
            eng::Control* hit = gui->control_at(c.中点);
            covered += "\n  " + 路径(c.控件, scene) + " lies under " + (hit ? 路径(hit, scene) : std::string("nothing"));
        }
    }
    if (滚动可达(top, gui)) return std::nullopt;
    // The close control is sought in the whole popup layer, and only while the console is hidden:
    // an open console with nothing reachable counts as stuck even if a window under it could be
    // closed.
    if (m->控制台->is_visible() ? false : eng::find_close_control(*m->浮动节点) != nullptr) return std::nullopt;
    return "the window " + 路径(top, scene) + " has nothing enabled and no close control for Esc" + covered +
           "\nit shows:" + 所见(top, scene);
}

std::optional<std::string> 猴子::检查() {
    std::optional<std::string> why = 卡住();
    if (!why) return std::nullopt;
    // Counts checks that began to wait, including those that then pass.
    ++结果_.等待次数;
    // Animations, battles' enemy turns and loading pass by themselves: wait for them.
    for (double t = 0; t < kSettle; t += 0.5) {
        // Thirty frames of a sixtieth make the half second added to t, so there are at most 120
        // rounds. No random draw happens here, but game time moves on, so a replay needs the same
        // check interval to meet the same states.
        走帧(30);
        why = 卡住();
        if (!why) return std::nullopt;
    }
    return why;
}

}  // namespace 猴子
