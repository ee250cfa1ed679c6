/*
 * Keeps member buttons as raw pointers paired with a life token, so that a freed one is recognised
 * without being touched.
 */
#include "engine/ButtonGroup.h"

#include <algorithm>

#include "engine/BaseButton.h"

namespace eng {

void ButtonGroup::add(BaseButton* b) {
    // Removing first keeps a button from being listed twice, and drops expired entries too.
    remove(b);
    members_.push_back({b, b->life()});
}

void ButtonGroup::remove(BaseButton* b) {
    std::erase_if(members_, [b](const Member& m) { return m.b == b || m.life.expired(); });
}

std::vector<BaseButton*> ButtonGroup::buttons() const {
    std::vector<BaseButton*> out;
    for (auto& m : members_)
        if (!m.life.expired()) out.push_back(m.b);
    return out;
}

BaseButton* ButtonGroup::pressed_button() const {
    for (BaseButton* b : buttons())
        if (b->is_pressed()) return b;
    return nullptr;
}

void ButtonGroup::member_went_down(BaseButton* down) {
    // buttons() returns a copy, so the loop does not depend on members_ staying unchanged.
    for (BaseButton* b : buttons())
        if (b != down && b->is_pressed()) b->change_state(false, true);
}

}  // namespace eng
