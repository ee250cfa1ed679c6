// The character effects of dialogue text: "ghost" makes a spirit's line waver
// (each character bobs by sin(t × freq + i / span) × 幅度, i its index in the
// whole text), "cuss" swaps letters for symbols as if bleeped. Both only
// change how characters are drawn; the text itself, which 取文本 reads and
// the free chat sends, keeps the original characters.
#pragma once

#include "engine/RichTextEffects.h"

namespace 文字效果 {
inline constexpr const char* 符号 = "!@#$%&*?";

void 鬼魂(eng::CharFx& fx);
void 骂人(eng::CharFx& fx);
// Registers both under their tags ("ghost", "cuss").
void 注册();
}  // namespace 文字效果
