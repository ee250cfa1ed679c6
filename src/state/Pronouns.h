// Pronoun placeholders in story text: a tag [^队伍:N:rule^] becomes the name, sex,
// pronoun or form of address of party member N. Names are player-given, so the
// inserted words are escaped for the rich-text views; the views escape only the
// outside text they insert themselves.
#pragma once

#include <string>

#include "engine/Var.h"

// 内容 with every tag replaced, using 队伍 (the party's derived records in order).
std::string 替换代词(const std::string& 内容, const eng::Array& 队伍);

// Outside text made safe for rich-text markup: "[" cannot open a tag.
std::string 富文本转义(const std::string& 文本);
