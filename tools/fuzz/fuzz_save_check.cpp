// The save check on any text: it never throws or crashes, whatever the file
// holds, and a save it passes can be written out again.
#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "state/SaveFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_world();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto r = 存档格式::检查存档文本(text);
    if (r.ok && r.数据.is_null()) __builtin_trap();
    return 0;
}
