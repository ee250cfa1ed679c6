// The import road on any text: the Base64 decoder refuses what is not clean
// Base64 and gives back exactly what was encoded, and the decoded bytes go
// through the save check without a crash or a throw.
#include <cstdint>
#include <string>

#include "engine/Base64.h"
#include "fuzz_world.h"
#include "state/SaveFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_world();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto plain = eng::base64_decode(text);
    if (!plain) return 0;
    if (eng::base64_decode(eng::base64_encode(*plain)) != plain) __builtin_trap();
    存档格式::检查存档文本(*plain);
    return 0;
}
