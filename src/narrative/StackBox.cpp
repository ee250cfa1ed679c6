/*
 * Reports the largest child width and height as its minimum and stretches each child to its full
 * size.
 */
#include "narrative/StackBox.h"

#include <algorithm>

eng::Vec2 叠放容器::get_minimum_size() const {
    eng::Vec2 m;
    // Each axis is taken separately: children of 100×20 and 60×50 need 100×50.
    for (eng::Control* c : layout_children()) {
        eng::Vec2 cm = c->combined_minimum_size();
        m.x = std::max(m.x, cm.x);
        m.y = std::max(m.y, cm.y);
    }
    return m;
}

void 叠放容器::sort_children() {
    for (eng::Control* c : layout_children()) fit_child_in_rect(c, {{}, size()});
}
