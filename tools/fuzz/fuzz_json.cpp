// The JSON reader on any bytes, in both number modes: it never crashes or
// recurses deeply, its pre-scan never passes what it must refuse, and whatever
// it reads writes back to a text that reads back to the same value.
#include <cstdint>
#include <string>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    bool structure_ok = eng::json_structure_error(text).empty();
    for (auto numbers : {eng::JsonNumbers::Real, eng::JsonNumbers::Keep}) {
        eng::JsonParse r = eng::parse_json(text, numbers);
        if (!r.ok) continue;
        if (!structure_ok) __builtin_trap();  // read what the scan refused
        for (auto style : {eng::JsonStyle::pretty(), eng::JsonStyle::compact(false)}) {
            auto back = eng::to_json_text(r.value, style);
            if (!back) __builtin_trap();  // read a value it cannot write
            eng::JsonParse again = eng::parse_json(*back, numbers);
            if (!again.ok || !(again.value == r.value)) __builtin_trap();
        }
    }
    return 0;
}
