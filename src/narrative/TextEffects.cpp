#include "narrative/TextEffects.h"

#include <cmath>
#include <cstdint>

namespace 文字效果 {
namespace {
// Letters, digits and CJK characters change; spaces and punctuation stay.
bool 可替换(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c >= 0x80 && c <= 0xBF) return false;       // Latin-1 punctuation and signs
    if (c >= 0x2000 && c <= 0x2BFF) return false;   // general punctuation, arrows, symbols
    if (c >= 0x3000 && c <= 0x303F) return false;   // CJK punctuation
    if (c >= 0xFE30 && c <= 0xFE4F) return false;   // CJK compatibility forms
    if (c >= 0xFF00 && c <= 0xFF0F) return false;   // full-width punctuation
    if (c >= 0xFF1A && c <= 0xFF20) return false;
    if (c >= 0xFF3B && c <= 0xFF40) return false;
    if (c >= 0xFF5B && c <= 0xFF65) return false;
    return true;
}

// The text's own generator: a hash of where and when, never the game's draws.
uint64_t 混合(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}
}  // namespace

void 鬼魂(eng::CharFx& fx) {
    const double freq = fx.param("freq", 5.0), span = fx.param("span", 5.0), amp = fx.param("幅度", 1.0);
    fx.offset.y += static_cast<float>(std::sin(fx.elapsed * freq + fx.index / (span == 0 ? 1.0 : span)) * amp);
}

void 骂人(eng::CharFx& fx) {
    if (!可替换(fx.cp)) return;
    const auto slot = static_cast<uint64_t>(std::floor(fx.elapsed * 10));  // ten changes a second
    const auto text = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(fx.params));
    uint64_t r = 混合(混合(text ^ static_cast<uint64_t>(fx.index)) ^ slot);
    if ((r & 1) == 0) return;  // about half the time the character shows itself
    fx.cp = static_cast<char32_t>(符号[(r >> 1) % 8]);
}

void 注册() {
    eng::RichTextEffects::register_effect("ghost", 鬼魂);
    eng::RichTextEffects::register_effect("cuss", 骂人);
}
}  // namespace 文字效果
