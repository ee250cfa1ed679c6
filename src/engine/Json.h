// JSON text in and out for Var, in the forms the save and table files use.
// Pretty: 4-space indent, keys sorted (whole-number keys by value, then text by
// code point). Compact: no spaces; keys sorted unless insertion order is asked.
// A whole real is written as 3. NaN and infinities are refused.
// Reading is safe against hostile text: nesting is refused before anything is
// built, so a deep file costs one linear scan and no recursion.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Real: numbers read back as reals, except a whole number that a real cannot
// hold exactly (beyond 2^53), which stays whole so it never changes on a load; a
// whole number past the int64 range is a real (the field's range check refuses it).
// Keep: whole numbers stay whole; one past the int64 range refuses the text. Never
// wrapped either way.
enum class JsonNumbers { Real, Keep };

inline constexpr int kJsonMaxDepth = 128;

struct JsonParse {
    Var value;
    bool ok = false;
    std::string error;
};
// Parses the whole text; nesting deeper than max_depth and a NUL byte are refused
// with those reasons, before any other. max_memory (0: none) bounds what the value
// built may take, counted as it is built (records, lists, texts, their growth and
// each new key); past it the text is refused (kJsonTooCostly) before more is built,
// so a file of many small values cannot cost many times its size.
JsonParse parse_json(const std::string& text, JsonNumbers numbers = JsonNumbers::Real, int max_depth = kJsonMaxDepth,
                     size_t max_memory = 0);
inline constexpr const char* kJsonTooCostly = "needs more memory to read than allowed";
// Reads a table file: whole numbers stay whole (one past the int64 range is a real,
// for the field's range check), and every key written twice in one record is added
// to `repeated` by its path ("a.b[2].c"), the last value kept in the first place.
// A refusal's error is json_structure_error's reason when there is one.
JsonParse parse_json_table(const std::string& text, std::vector<std::string>& repeated);
// The scan parse_json runs first, for loaders that parse with nlohmann themselves:
// "" when the text nests at most max_depth arrays and records and holds no NUL
// byte, else the reason. Linear, without recursion; the rest of the syntax is
// left to the parser.
std::string json_structure_error(std::string_view text, int max_depth = kJsonMaxDepth);

// Conversions with nlohmann::json for table loaders.
Var var_from_json(const nlohmann::json& j, JsonNumbers numbers = JsonNumbers::Keep);
Var var_from_json(const nlohmann::ordered_json& j, JsonNumbers numbers = JsonNumbers::Keep);
nlohmann::json json_from_var(const Var& v);

// 3 for a whole real, else the shortest text that reads back the same.
std::string format_real(double d);

}  // namespace eng
