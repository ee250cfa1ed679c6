/*
 * Holds a single map from tag name to effect function, which the markup parser searches to tell
 * effect tags from plain bracketed text.
 */
#include "engine/RichTextEffects.h"

#include <cmath>
#include <unordered_map>

namespace eng {

namespace {
std::unordered_map<std::string, CharEffect>& table() {
    // Filled on first use, so a registration made during static initialisation elsewhere still
    // meets a finished map with wave in it.
    static std::unordered_map<std::string, CharEffect> t = [] {
        std::unordered_map<std::string, CharEffect> m;
        // [wave amp=4 freq=5]: a wave running along the text, amp pixels high.
        m["wave"] = [](CharFx& fx) {
            double amp = fx.param("amp", 4), freq = fx.param("freq", 5);
            fx.offset.y += static_cast<float>(std::sin(fx.elapsed * freq + fx.index * 0.5) * amp);
        };
        return m;
    }();
    return t;
}
}  // namespace

double CharFx::param(const char* key, double def) const {
    if (!params) return def;
    Var v = params->get(Var(key), Var());
    return v.is_number() ? v.f() : def;
}

void RichTextEffects::register_effect(const std::string& tag, CharEffect fx) {
    if (tag.empty() || !fx) return;
    table()[tag] = std::move(fx);
}

void RichTextEffects::unregister_effect(const std::string& tag) { table().erase(tag); }

// The pointer stays good when other tags are added, but not once this tag is unregistered.
const CharEffect* RichTextEffects::find(const std::string& tag) {
    auto it = table().find(tag);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace eng
