// The two small widgets every world screen lays out by hand: a label that lets
// the pointer through and a compact button.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Label.h"

namespace 界面 {
inline eng::Label* 标签(eng::Control* parent, const char* name, eng::Rect2 r, int size, std::string text = {}) {
    auto* l = parent->add<eng::Label>(name, std::move(text));
    l->set_rect(r);
    l->set_font_size(size);
    l->mouse_filter = eng::Control::MouseFilter::Ignore;
    return l;
}

inline eng::Button* 按钮(eng::Control* parent, const char* name, const char* text, eng::Rect2 r, int size = 13) {
    auto* b = parent->add<eng::Button>(name, text);
    b->set_rect(r);
    b->set_font_size(size);
    b->padding = 3;
    return b;
}
}  // namespace 界面
