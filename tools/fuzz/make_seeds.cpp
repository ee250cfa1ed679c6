// Writes the first corpus of every fuzz target into the folder given: a new
// game's save (plain and exported) from the main screen's own start, the default
// settings, the packaged skill tables and a few JSON shapes. The fuzzers start
// from real files this way.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Base64.h"
#include "engine/SceneTree.h"
#include "fuzz_world.h"
#include "main/Main.h"
#include "state/SaveFormat.h"
#include "skill_fixture.h"
#include "state/Settings.h"

namespace fs = std::filesystem;

namespace {
void put(const fs::path& dir, const std::string& name, const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << text;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    fs::path out = argv[1];
    fuzz::open_world();
    // The main screen starts a new game (leader, bag, map events), as ./play does.
    eng::SceneTree tree;
    tree.change_scene(std::make_unique<主界面>());
    tree.step(0.001);
    std::string save = 存档格式::生成存档文本();
    if (!存档格式::检查存档文本(save).ok) {
        std::fprintf(stderr, "the new game's save does not pass its own check\n");
        return 1;
    }
    put(out / "save_check", "new_game.json", save);
    put(out / "import", "new_game.b64", eng::base64_encode(save));
    put(out / "settings", "defaults.json", 设置规则::文件文本(设置规则::默认设置()));
    put(out / "settings", "partial.json", R"({"设置数据": {"音乐大小": 30, "自动保存": 5}})");
    auto tables = fuzz::small_skill_tables();
    const skills::表文件* files[] = {&tables.技能, &tables.技能树, &tables.卡牌, &tables.行动};
    for (int n = 0; n < 4; ++n)  // the first byte picks the file the fuzzer replaces
        put(out / "skill_tables", "table" + std::to_string(n), std::string(1, static_cast<char>(n)) + files[n]->文本);
    put(out / "json", "record.json", R"({"a": [1, 2.5, "x", null, true], "b": {"c": -9007199254740993}})");
    put(out / "json", "save.json", save.substr(0, 4096));
    return 0;
}
