// JSON text in and out for Var, in the forms the save and table files use.
// Pretty: 4-space indent, keys sorted (whole-number keys by value, then text by
// code point). Compact: no spaces; keys sorted unless insertion order is asked.
// A whole real is written as 3. NaN and infinities are refused.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Var.h"

namespace eng {

struct JsonStyle {
    int indent = -1;        // -1: compact; otherwise spaces per level
    bool sort_keys = true;  // false keeps insertion order
    static JsonStyle pretty() { return {4, true}; }
    static JsonStyle compact(bool sorted = true) { return {-1, sorted}; }
};

// The text of a Var; empty optional when it holds NaN, an infinity or an object.
std::optional<std::string> to_json_text(const Var& v, JsonStyle style = JsonStyle::pretty());

enum class JsonNumbers { Real, Keep };  // Real: every number reads back as a real

struct JsonParse {
    Var value;
    bool ok = false;
    std::string error;
};
// Parses text; nesting deeper than max_depth is refused.
JsonParse parse_json(const std::string& text, JsonNumbers numbers = JsonNumbers::Real, int max_depth = 128);

// Conversions with nlohmann::json for table loaders.
Var var_from_json(const nlohmann::json& j, JsonNumbers numbers = JsonNumbers::Keep);
Var var_from_json(const nlohmann::ordered_json& j, JsonNumbers numbers = JsonNumbers::Keep);
nlohmann::json json_from_var(const Var& v);

// 3 for a whole real, else the shortest text that reads back the same.
std::string format_real(double d);

}  // namespace eng
