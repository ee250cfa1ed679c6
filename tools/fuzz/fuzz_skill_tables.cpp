// The skill-table loader with any text in place of one of four small files that
// load clean (the first byte picks which): it never crashes, and every fault is a
// named error.
#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "skill_fixture.h"

namespace {
skills::表文件组 g_clean;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    g_clean = fuzz::small_skill_tables();
    skills::BattleSkillTables t{skills::BattleSkillTables::Empty{}};
    if (!t.载入(g_clean).empty()) __builtin_trap();  // the base must load clean, or nothing is tested
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    skills::表文件组 files = g_clean;
    skills::表文件* slots[] = {&files.技能, &files.技能树, &files.卡牌, &files.行动};
    slots[data[0] % 4]->文本.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    skills::BattleSkillTables t{skills::BattleSkillTables::Empty{}};
    auto errors = t.载入(files);
    for (const auto& e : errors)
        if (e.empty()) __builtin_trap();
    return 0;
}
