// The pictures of items, skills, statuses, factions and portraits: every table row that
// names a sheet frame has a row in the asset manifest whose icon is in the collection, and
// after the build every frame a row draws from an icon is real art while the rest stay
// placeholders (a row without an icon shows its caption).
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "fixtures/GameWorld.h"
#include "frontend/SetupScreen.h"

using eng::Var;

namespace {

const std::string kCollection = std::string(GAME_SOURCE_DIR) + "/tools/art/node_modules/@iconify-json/game-icons";

Var read_json(const std::string& file) {
    auto text = eng::Files::read_text(file);
    EXPECT_TRUE(text) << "cannot read " << file;
    auto parsed = eng::parse_json(text.value_or("{}"));
    EXPECT_TRUE(parsed.ok) << file << ": " << parsed.error;
    return parsed.value;
}

Var table(const std::string& name) { return read_json(eng::Files::data_path("tables/" + name)); }

// One use of a sheet frame by a table row, named as the manifest names it.
struct Use {
    std::string sheet;
    int frame;
    std::string who;
};

std::vector<Use> uses_in_the_tables() {
    std::vector<Use> out;
    for (const auto& [code, row] : table("items.json").get("物品").dict()) {
        int f = int(row.get("图片", 0).i());
        out.push_back({f < 1200 ? "items_upper" : "items_lower", f % 1200,
                       "物品 " + code.str() + " " + row.get("名称", "").s()});
    }
    for (const Var& row : table("skills.json").get("技能").arr()) {
        std::string name = row.get("名称", row.get("内容").get(0).get("名称", row.get("键"))).s();
        out.push_back({"skill_icons", int(row.get("图标").i()), "技能 " + row.get("编号").str() + " " + name});
    }
    for (const Var& row : table("statuses.json").get("状态").arr())
        out.push_back({"状态图标", int(row.get("图像").i()), "状态 " + row.get("编号").str() + " " + row.get("名称").s()});
    for (const Var& row : table("factions.json").get("阵营").arr())
        out.push_back({"阵营标志", int(row.get("标志").i()), "阵营 " + row.get("编号").str() + " " + row.get("名称").s()});
    out.push_back({"阵营标志", 24, "战斗 未知阵营"});
    for (const Var& row : table("hero_templates.json").arr())
        if (row.has("头像"))
            out.push_back({"头像", int(row.get("头像").i()), "英雄 " + row.get("编号").str() + " " + row.get("名称").s()});
    for (size_t i = 0; i < ZDY::头像列表().size(); ++i)
        out.push_back({"头像", ZDY::头像列表()[i], "开局头像 " + std::to_string(i)});
    return out;
}

std::unordered_set<std::string> icon_names() {
    Var icons = read_json(kCollection + "/icons.json");
    std::unordered_set<std::string> names;
    for (const Var& v : {icons.get("icons"), icons.get("aliases")})
        for (const auto& [name, _] : v.dict()) names.insert(name.s());
    return names;
}

// Every fault of a manifest against the tables and the collection, each naming its row.
std::vector<std::string> faults(const Var& manifest, const std::unordered_set<std::string>& icons) {
    std::map<std::string, Var> rows;
    for (const Var& row : manifest.get("图片").arr())
        if (row.has("图集")) rows[row.get("图集").s() + " 帧 " + row.get("帧").str()] = row;
    std::vector<std::string> out;
    for (const Use& u : uses_in_the_tables()) {
        const std::string where = u.sheet + " 帧 " + std::to_string(u.frame);
        auto it = rows.find(where);
        if (it == rows.end()) {
            out.push_back(u.who + ": no manifest row for " + where);
            continue;
        }
        if (!it->second.get("用于").arr().has(Var(u.who))) out.push_back(u.who + ": not among the users of " + where);
        const std::string icon = it->second.get("图标", "").s();
        if (!icons.count(icon)) out.push_back(u.who + ": " + where + " names the icon '" + icon + "', not in the collection");
    }
    return out;
}

struct AssetManifestTest : ::testing::Test {
    void SetUp() override { 测试::开始游戏世界(); }
    Var manifest = read_json(eng::Files::data_path("asset_manifest.json"));
};

Var& row_of(Var& manifest, const std::string& who) {
    for (Var& row : manifest["图片"].arr())
        if (row.get("用于").arr().has(Var(who))) return row;
    ADD_FAILURE() << "no row used by " << who;
    return manifest;
}

}  // namespace

TEST_F(AssetManifestTest, EveryTableRowResolvesToAnIconOfTheCollection) {
    ASSERT_TRUE(eng::Files::exists(kCollection + "/icons.json")) << "tools/setup.sh installs the icon collection";
    const auto icons = icon_names();
    EXPECT_EQ(faults(manifest, icons), std::vector<std::string>{});

    // A misspelt icon, and an item whose row is gone: each fault names the row.
    Var misspelt = manifest.duplicate(true);
    row_of(misspelt, "物品 33 钢管")["图标"] = "lead-pip";
    Var missing = manifest.duplicate(true);
    eng::Array kept;
    for (const Var& row : missing.get("图片").arr())
        if (!row.get("用于").arr().has(Var("物品 0 面包"))) kept.push_back(row);
    missing["图片"] = kept;
    EXPECT_EQ(faults(misspelt, icons),
              std::vector<std::string>{"物品 33 钢管: items_upper 帧 34 names the icon 'lead-pip', not in the collection"});
    EXPECT_EQ(faults(missing, icons), std::vector<std::string>{"物品 0 面包: no manifest row for items_upper 帧 1"});
}

TEST_F(AssetManifestTest, AfterTheBuildEveryManifestFrameIsArtAndTheRestArePlaceholders) {
    for (const Var& row : manifest.get("图片").arr()) {
        if (!row.has("图集")) continue;
        const std::string sheet = row.get("图集").s();
        const int frame = int(row.get("帧").i());
        eng::TextureRef t = eng::Assets->frame(sheet, frame);
        if (!row.has("图标")) {
            // No art yet: the placeholder tile with the row's caption.
            EXPECT_TRUE(eng::AssetLibrary::is_placeholder(t)) << sheet << " frame " << frame << " has no icon but is drawn";
            EXPECT_EQ(eng::Assets->caption(sheet, frame), row.get("说明").s());
            continue;
        }
        ASSERT_FALSE(eng::AssetLibrary::is_placeholder(t)) << sheet << " frame " << frame << " is not built";
        EXPECT_GE(t->width(), 64);
        // The glyph is lighter than its tile: some pixel near the middle is light.
        const eng::Image& img = *t->image();
        bool light = false;
        for (int y = img.height / 4; y < img.height * 3 / 4 && !light; ++y)
            for (int x = img.width / 4; x < img.width * 3 / 4 && !light; ++x) {
                const eng::Color c = img.pixel(x, y);
                light = std::max({c.r, c.g, c.b}) > 0.6f;
            }
        EXPECT_TRUE(light) << sheet << " frame " << frame << " has no glyph";
    }
    // Frames no row fills: the empty item frame, a skill frame no skill uses.
    EXPECT_TRUE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("items_upper", 0)));
    EXPECT_TRUE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("skill_icons", 1)));
    // The older camp window's portraits are the same sheet; a roaming unit's icon is its faction's emblem.
    EXPECT_FALSE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("portraits", 130)));
    EXPECT_FALSE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("unit_icons", 24)));
}

TEST_F(AssetManifestTest, AMissingSheetLogsOnceAndItsFramesShowTheirCaptions) {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    auto old = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", ring));
    eng::Assets->define_sheet("头像", {"gfx/没有这张图.png", 128, 128, 0});
    eng::TextureRef lucas = eng::Assets->frame("头像", 1);
    eng::Assets->frame("头像", 130);
    eng::TextureRef unlisted = eng::Assets->frame("头像", 999);
    const auto lines = ring->last_formatted();
    spdlog::set_default_logger(old);

    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("'头像'") != l.npos; }), 1)
        << "one line for the missing sheet";
    EXPECT_TRUE(eng::AssetLibrary::is_placeholder(lucas));
    EXPECT_EQ(eng::Assets->caption("头像", 1), "卢卡斯");
    EXPECT_EQ(lucas->image()->rgba, eng::AssetLibrary::placeholder_image("头像", "卢卡斯", 128, 128).rgba);
    EXPECT_EQ(unlisted->image()->rgba, eng::AssetLibrary::placeholder_image("头像", "999", 128, 128).rgba);
}
