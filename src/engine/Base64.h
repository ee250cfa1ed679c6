// Base64: the standard alphabet with '=' padding, used for exported saves
// (the clipboard and the downloads folder carry a save as one Base64 text).
// Decoding refuses anything that is not clean Base64 rather than guessing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string base64_encode(std::string_view bytes);
// Whitespace (line breaks from pasting) is skipped; any other stray character,
// a bad length or misplaced padding gives nullopt.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace eng
