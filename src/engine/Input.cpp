/*
 * Matches key events against the keys bound to each action, keeping the actions held now and those
 * newly pressed until end_frame clears them.
 */
#include "engine/Input.h"

#include <algorithm>

namespace eng {

bool InputMap::event_is(const InputEvent& ev, const std::string& action) const {
    if (ev.kind != InputEvent::Kind::Key) return false;
    auto it = keys_.find(action);
    return it != keys_.end() && std::find(it->second.begin(), it->second.end(), ev.key) != it->second.end();
}

void InputMap::feed(const InputEvent& ev) {
    if (ev.kind != InputEvent::Kind::Key) return;
    for (const auto& [action, keys] : keys_) {
        if (std::find(keys.begin(), keys.end(), ev.key) == keys.end()) continue;
        if (ev.pressed) {
            // A key repeat, or a second key of an action already held, does not make the action
            // just pressed again.
            if (!ev.echo && !held_.count(action)) just_.insert(action);
            held_.insert(action);
        } else {
            held_.erase(action);
        }
    }
}

void InputMap::press(const std::string& action) {
    if (!held_.count(action)) just_.insert(action);
    held_.insert(action);
}

}  // namespace eng
