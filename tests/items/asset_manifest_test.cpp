// The game's pictures against the asset manifest: every table row that names a sheet
// frame has a manifest row whose icon is in the collection; after the build every picture
// row is what its 制法 says (a glyph that exists in its set, with its author in the table of
// icon authors where it is an icon of the collection, and a built frame, a playing
// card, a scene the game draws, an event picture decoded at 640 x 300), and the rows still
// waiting for art show their captions; a missing sheet falls back to captioned placeholder
// tiles. A kind of picture the build could not draw on this machine (its tools are missing;
// tools/setup.sh installs them) is passed over and the test says it skipped it; CI installs
// every tool, so there a kind not drawn fails.
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <unordered_set>

#include "BuildPaths.h"
#include "battle/CardFace.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/ImageFile.h"
#include "engine/Json.h"
#include "fixtures/GameWorld.h"
#include "frontend/SetupScreen.h"
#include "items/ItemPicture.h"

using eng::Var;

namespace {

const std::string kCollection = std::string(GAME_SOURCE_DIR) + "/tools/art/node_modules/@iconify-json/game-icons";
const std::string kEmoji = std::string(GAME_SOURCE_DIR) + "/tools/art/node_modules/@iconify-json/fluent-emoji-flat";
const std::string kAuthors = std::string(GAME_SOURCE_DIR) + "/tools/art/icon_authors.tsv";

// The kinds of picture this build draws (cmake/Art.cmake, cmake/EventPictures.cmake); the
// game draws its own scenes (画面) everywhere.
const std::map<std::string, bool> kMadeHere = {
    {"图标", GAME_ICON_SHEETS_MADE != 0}, {"表情", GAME_ICON_SHEETS_MADE != 0}, {"扑克牌", GAME_CARDS_MADE != 0},
    {"事件场景", GAME_EVENT_PICTURES_MADE != 0}, {"画面", true}};

bool made_here(const std::string& kind) {
    auto it = kMadeHere.find(kind);
    return it == kMadeHere.end() || it->second;
}

// Under CI every tool is installed, so a missing one fails; elsewhere the test says what it passed over.
void skip_unless_ci(const std::string& what) {
    if (std::getenv("CI")) FAIL() << "CI installs every picture tool, but " << what;
    GTEST_SKIP() << what << " (tools/setup.sh installs the tools)";
}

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
    // The item words' and crafting categories' icons, on sheets of their own, numbered as their tables number them.
    for (const auto& [code, row] : table("item_words.json").get("词条").dict())
        if (row.get("可视", true).truthy() && row.get("图标", 0).i())
            out.push_back({物品图集::词条, int(row.get("图标").i()), "词条 " + code.str() + " " + row.get("名称").s()});
    for (const auto& [code, row] : table("item_types.json").get("类型").dict())
        out.push_back({物品图集::类别, int(row.get("图像").i()), "物品类别 " + code.str() + " " + row.get("名称").s()});
    out.push_back({卡牌画面::锁图集, 卡牌画面::锁帧, "战斗卡牌 锁定"});
    for (size_t i = 0; i < ZDY::头像列表().size(); ++i)
        out.push_back({"头像", ZDY::头像列表()[i], "开局头像 " + std::to_string(i)});
    return out;
}

std::unordered_set<std::string> icon_names(const std::string& collection = kCollection) {
    Var icons = read_json(collection + "/icons.json");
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

// ------------------------------------------------------------------ the walk

std::string where_of(const Var& row) {
    return row.has("图集") ? row.get("图集").s() + " 帧 " + row.get("帧").str() : row.get("路径", "").s();
}

// The picture a row stands for, as the game gets it.
eng::TextureRef picture_of(const Var& row) {
    return row.has("图集") ? eng::Assets->frame(row.get("图集").s(), int(row.get("帧").i()))
                           : eng::Assets->texture(row.get("路径").s());
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Pictures the game draws itself when no file is packaged: the battle's backgrounds and
// effects, the world map's land, overlay and fog.
const std::vector<std::string> kDrawnByTheGame = {"gfx/battle/", "gfx/effects/", "gfx/map/"};

// The icons of the collection the table of authors names (an icon's name up to the first tab of its row).
std::unordered_set<std::string> authored_icons() {
    std::unordered_set<std::string> names;
    const std::string text = eng::Files::read_text(kAuthors).value_or("");
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        if (!line.empty() && line[0] != '#' && line.find('\t') != line.npos) names.insert(line.substr(0, line.find('\t')));
        at = end + 1;
    }
    return names;
}

struct Glyphs {
    std::unordered_set<std::string> icons, emoji, authored;
    std::map<std::string, std::string> aliases;  // an alias of the collection and the icon it stands for
    static Glyphs of_the_sets() {
        Glyphs g{icon_names(kCollection), icon_names(kEmoji), authored_icons(), {}};
        for (const auto& [name, row] : read_json(kCollection + "/icons.json").get("aliases").dict())
            g.aliases[name.s()] = row.get("parent").s();
        return g;
    }
    bool has_author(std::string icon) const {
        for (int i = 0; i < 8 && aliases.count(icon); ++i) icon = aliases.at(icon);
        return authored.count(icon) > 0;
    }
};

using Check = std::function<void(const Var& row, const std::string& where, const Glyphs&, std::vector<std::string>&)>;

// Whether the row's picture is built; a fault if not.
bool built(const Var& row, const std::string& where, std::vector<std::string>& out) {
    if (!eng::AssetLibrary::is_placeholder(picture_of(row))) return true;
    out.push_back(where + ": not built");
    return false;
}

Check glyph_of(std::unordered_set<std::string> Glyphs::*set, const char* name) {
    return [set, name](const Var& row, const std::string& where, const Glyphs& g, std::vector<std::string>& out) {
        const std::string glyph = row.get("图标", "").s();
        if (!(g.*set).count(glyph)) return out.push_back(where + ": no glyph '" + glyph + "' in " + name);
        if (set == &Glyphs::icons && !g.has_author(glyph))
            return out.push_back(where + ": no author for the glyph '" + glyph + "' in tools/art/icon_authors.tsv");
        built(row, where, out);
    };
}

// How each kind of row is made, and what the built game must show for it.
const std::map<std::string, Check>& kinds() {
    static const std::map<std::string, Check> k = {
        {"图标", glyph_of(&Glyphs::icons, "the game-icons collection")},
        {"表情", glyph_of(&Glyphs::emoji, "the emoji set")},
        {"扑克牌", [](const Var& row, const std::string& where, const Glyphs&, std::vector<std::string>& out) {
             built(row, where, out);
         }},
        {"事件场景", [](const Var& row, const std::string& where, const Glyphs&, std::vector<std::string>& out) {
             if (!built(row, where, out)) return;
             // Decoded whole by the game's loader, at twice the 320 x 150 box the screens show it in.
             const eng::Image img = eng::image_file::load(picture_of(row)->file());
             if (img.width != 640 || img.height != 300)
                 out.push_back(where + ": decodes at " + std::to_string(img.width) + " x " + std::to_string(img.height) +
                               ", not 640 x 300");
         }},
        {"画面", [](const Var&, const std::string& where, const Glyphs&, std::vector<std::string>& out) {
             if (std::none_of(kDrawnByTheGame.begin(), kDrawnByTheGame.end(),
                              [&](const std::string& p) { return starts_with(where, p); }))
                 out.push_back(where + ": the game draws no scene for it");
         }},
    };
    return k;
}

// Every picture row that is not what its 制法 says, each naming its row. Rows of a kind
// `checked` declines are passed over.
std::vector<std::string> walk(const Var& manifest, const Glyphs& glyphs,
                              const std::function<bool(const std::string&)>& checked) {
    std::vector<std::string> out;
    for (const Var& row : manifest.get("图片").arr()) {
        const std::string where = where_of(row);
        if (!row.has("制法")) {
            out.push_back(where + ": no way it is made");
            continue;
        }
        auto kind = kinds().find(row.get("制法").s());
        if (kind == kinds().end()) out.push_back(where + ": made by '" + row.get("制法").s() + "', which nothing makes");
        else if (checked(kind->first)) kind->second(row, where, glyphs, out);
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
    if (!eng::Files::exists(kCollection + "/icons.json")) return skip_unless_ci("the icon collection is not installed");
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

TEST_F(AssetManifestTest, AfterTheBuildEveryPictureRowIsWhatItsWayOfMakingSays) {
    const Glyphs glyphs = made_here("图标") ? Glyphs::of_the_sets() : Glyphs{};
    EXPECT_EQ(walk(manifest, glyphs, made_here), std::vector<std::string>{});
    const eng::Array& rows = manifest.get("图片").arr();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const Var& row) { return row.get("制法", "").s() == "事件场景"; }))
        << "the manifest marks no event picture as a drawn scene";
    // A row keeps its caption for the placeholder a build without the generators shows.
    EXPECT_EQ(eng::Assets->caption("gfx/event_pic/19.jpg"), "旧金山外围的检查站");
    // Frames no row fills stay placeholders: the empty item frame, a skill frame no skill uses.
    EXPECT_TRUE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("items_upper", 0)));
    EXPECT_TRUE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("skill_icons", 1)));
    if (made_here("图标")) {
        // The older camp window's portraits are the same sheet; a roaming unit's icon is its faction's emblem.
        EXPECT_FALSE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("portraits", 130)));
        EXPECT_FALSE(eng::AssetLibrary::is_placeholder(eng::Assets->frame("unit_icons", 24)));
    }
    std::string skipped;
    for (const auto& [kind, made] : kMadeHere)
        if (!made) skipped += (skipped.empty() ? "" : ", ") + kind;
    if (!skipped.empty()) return skip_unless_ci("the build could not draw the pictures made by " + skipped + " here");

    // A fixture manifest: a misspelt glyph of each set, a glyph of the collection whose author
    // row is gone, a glyph whose frame was never built, a picture no one makes and one of a
    // way of making that does not exist.
    Glyphs unauthored = glyphs;
    unauthored.authored.erase("anvil");
    auto parsed = eng::parse_json(R"({"图片": [
        {"图集": "头像", "帧": 1, "制法": "图标", "图标": "mustach", "说明": "卢卡斯"},
        {"图集": "头像", "帧": 3, "制法": "图标", "图标": "anvil"},
        {"路径": "gfx/emotion/开心.png", "制法": "表情", "图标": "grinning-face-with-smiling-eye"},
        {"图集": "头像", "帧": 999, "制法": "图标", "图标": "mustache"},
        {"路径": "gfx/card/RH_1.png", "制法": "扑克牌"},
        {"路径": "gfx/ui/没有的.png", "说明": "无人绘制"},
        {"路径": "gfx/battle/bg_0.png", "制法": "油画"},
        {"路径": "gfx/ui/也没有的.png", "制法": "画面"},
        {"路径": "gfx/event_pic/9999.jpg", "制法": "事件场景"}
    ]})");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(walk(parsed.value, unauthored, [](const std::string&) { return true; }),
              (std::vector<std::string>{"头像 帧 1: no glyph 'mustach' in the game-icons collection",
                                        "头像 帧 3: no author for the glyph 'anvil' in tools/art/icon_authors.tsv",
                                        "gfx/emotion/开心.png: no glyph 'grinning-face-with-smiling-eye' in the emoji set",
                                        "头像 帧 999: not built", "gfx/ui/没有的.png: no way it is made",
                                        "gfx/battle/bg_0.png: made by '油画', which nothing makes",
                                        "gfx/ui/也没有的.png: the game draws no scene for it",
                                        "gfx/event_pic/9999.jpg: not built"}));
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
