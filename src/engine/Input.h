// Input events in design coordinates (360 x 640 logical pixels), and the
// action map ("cmd" and the usual ones) with just-pressed queries.
// Touches arrive as the same pointer events as the mouse, once.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace eng {

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, Key, Text, TextEditing };
    Kind kind = Kind::PointerMove;
    Vec2 pos;             // pointer position, logical
    int button = 1;       // 1 left, 2 middle, 3 right
    Vec2 wheel;           // wheel steps
    int key = 0;          // SDL keycode
    int mods = 0;         // SDL key modifiers
    bool pressed = false;
    bool echo = false;
    std::string text;     // typed or composed text
    int edit_start = 0, edit_length = 0;
    bool handled = false;

    bool is_pointer() const {
        return kind == Kind::PointerDown || kind == Kind::PointerUp || kind == Kind::PointerMove;
    }
};

// Keys bound to named actions; the tree feeds it every key event.
class InputMap {
public:
    void bind(const std::string& action, int key) { keys_[action].push_back(key); }
    void clear() { keys_.clear(); held_.clear(); just_.clear(); }
    void feed(const InputEvent& ev);
    void end_frame() { just_.clear(); }
    bool is_pressed(const std::string& action) const { return held_.count(action) > 0; }
    bool is_just_pressed(const std::string& action) const { return just_.count(action) > 0; }
    bool event_is(const InputEvent& ev, const std::string& action) const;
    // Press or release an action from code (tests, on-screen buttons).
    void press(const std::string& action);
    void release(const std::string& action) { held_.erase(action); }

private:
    std::unordered_map<std::string, std::vector<int>> keys_;
    std::set<std::string> held_, just_;
};

}  // namespace eng
