// The monkey: a seeded stream of player events over the running game, headless.
// Each event is drawn from what the screen shows at that moment: a tap on a visible
// control (one the pointer really reaches at its middle) or on a random point, a
// drag from one place to another, a key (Esc, the console key, Enter, the arrows),
// a line typed into the console, or time passing. It never presses a control that
// quits the program. Every hundred events it checks that the game is not stuck: no
// clock stopped with no window open, no window open with nothing enabled and no
// close control for Esc, no screen without a control to press, no endless loading.
// A failure names the seed and the event index and lists the last events; the same
// seed run to that index replays it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace eng {
class BaseButton;
class Control;
class Node;
class SceneTree;
}  // namespace eng

namespace 猴子 {

// A key the monkey presses: its code, its name for the log, the text it types.
struct 键位 {
    int code;
    const char* 名称;
    const char* 文字;
    int 权重;
};

struct 结果 {
    int64_t 事件数 = 0;            // events played
    std::string 问题;               // empty when the game held
    std::map<std::string, int> 到过;  // screens and windows reached, with how many events saw them
    int 等待次数 = 0;               // checks that had to wait for the game to settle
    uint64_t 摘要 = 0;              // of every event's line in order: the same for the same stream
};

class 猴子 {
public:
    猴子(eng::SceneTree& tree, uint64_t 种子);

    // Plays 事件数 events from whatever runs now, checking every 检查间隔 and at the end.
    结果 跑(int64_t 事件数, int 检查间隔 = 100);

    // The last events, oldest first, one line each.
    std::string 最近事件() const;

    // Why the game is stuck now, if it is.
    std::optional<std::string> 卡住() const;

private:
    void 一个事件(int64_t i);
    void 点控件();
    void 点(eng::Vec2 p, int 按住帧);
    void 指针(eng::InputEvent::Kind kind, eng::Vec2 p, bool pressed);
    void 拖动();
    void 按键();
    void 输入控制台();
    void 走时();
    void 走帧(int n, double dt = 1.0 / 60);
    void 键(const 键位& k);
    void 记(std::string 行);
    void 记下到过();
    void 报告进度() const;

    // What the player could press now: visible controls that take the pointer, with
    // the enabled buttons and fields among them marked.
    struct 候选 {
        eng::Control* 控件;
        eng::Vec2 中点;
        bool 可用;  // an enabled button or an editable field
    };
    std::vector<候选> 可点控件(eng::Node* 范围 = nullptr) const;
    bool 够得着(const 候选& c) const;
    // A reachable one drawn from them (only enabled ones when asked), or null.
    const 候选* 抽一个(const std::vector<候选>& 全部, bool 只要可用);
    // True when a press at p would land on a control that quits the program.
    bool 禁止(eng::Vec2 p) const;
    eng::Vec2 随机点();
    eng::Vec2 目标点();  // a visible control's middle, or a random point

    // A check that waits (stepping time, no input) for a stuck-looking state to pass.
    std::optional<std::string> 检查();

    eng::SceneTree& tree_;
    eng::RandomGen 随机_;
    uint64_t 种子_;
    int64_t 当前_ = 0;
    std::deque<std::string> 最近_;
    uint64_t 摘要_ = 14695981039346656037ULL;  // FNV-1a over the lines so far
    结果 结果_;
};

}  // namespace 猴子
