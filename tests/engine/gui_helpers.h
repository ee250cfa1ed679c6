// Pointer and key helpers for the GUI tests: events go in through the tree,
// as the app feeds them.
#pragma once

#include "engine/Gui.h"
#include "engine/SceneTree.h"

namespace guitest {

inline eng::InputEvent pointer(eng::InputEvent::Kind k, eng::Vec2 p, int button = 1) {
    eng::InputEvent ev;
    ev.kind = k;
    ev.pos = p;
    ev.button = button;
    ev.pressed = k == eng::InputEvent::Kind::PointerDown;
    return ev;
}
inline void down(eng::SceneTree& t, eng::Vec2 p) { t.input(pointer(eng::InputEvent::Kind::PointerDown, p)); }
inline void move(eng::SceneTree& t, eng::Vec2 p) { t.input(pointer(eng::InputEvent::Kind::PointerMove, p)); }
inline void up(eng::SceneTree& t, eng::Vec2 p) { t.input(pointer(eng::InputEvent::Kind::PointerUp, p)); }
inline void click(eng::SceneTree& t, eng::Vec2 p) {
    down(t, p);
    up(t, p);
}
// A press dragged from a to b in a few moves, then let go.
inline void drag(eng::SceneTree& t, eng::Vec2 a, eng::Vec2 b, int steps = 4) {
    down(t, a);
    for (int i = 1; i <= steps; ++i) move(t, a + (b - a) * (float(i) / float(steps)));
    up(t, b);
}
inline void wheel(eng::SceneTree& t, eng::Vec2 p, float dy, float dx = 0) {
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::Wheel;
    ev.pos = p;
    ev.wheel = {dx, dy};
    t.input(ev);
}
inline void key(eng::SceneTree& t, int keycode, int mods = 0) {
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::Key;
    ev.key = keycode;
    ev.mods = mods;
    ev.pressed = true;
    t.input(ev);
}
// A key pressed and let go on the keyboard, a frame after each (bound keys reach their
// actions, as Esc does "ui_cancel").
inline void press_key(eng::SceneTree& t, int keycode) {
    key(t, keycode);
    t.step(0.01);
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::Key;
    ev.key = keycode;
    ev.pressed = false;
    t.input(ev);
    t.step(0.01);
}
// The back action (Esc, the phone's back key) pressed and let go, a frame after each.
inline void back(eng::SceneTree& t) {
    t.input_map().press("ui_cancel");
    t.step(0.01);
    t.input_map().release("ui_cancel");
    t.step(0.01);
}
inline void text(eng::SceneTree& t, const std::string& s) {
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::Text;
    ev.text = s;
    t.input(ev);
}
inline void compose(eng::SceneTree& t, const std::string& s, int cursor = -1) {
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::TextEditing;
    ev.text = s;
    ev.edit_start = cursor;
    t.input(ev);
}

}  // namespace guitest
