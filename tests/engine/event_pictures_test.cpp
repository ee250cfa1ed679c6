// The event pictures the build draws are read by the game's own picture loader, whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Json.h"

using namespace eng;

// Every row the manifest marks as a drawn event scene has its JPEG in the built data folder,
// and SDL_image decodes it at twice the 320 x 150 box the screens show it in. Without the
// icon collection the build draws none and the game shows their placeholders instead.
TEST(EventPictures, EveryDrawnSceneDecodesWithTheGamesLoaderAtTwiceItsBox) {
    if (!std::filesystem::is_directory(Files::built_data_path("gfx/event_pic")))
        GTEST_SKIP() << "no event pictures built (no icon collection or imaging packages)";
    auto text = Files::read_text(std::string(GAME_SOURCE_DIR) + "/data/asset_manifest.json");
    ASSERT_TRUE(text);
    JsonParse manifest = parse_json(*text);
    ASSERT_TRUE(manifest.ok) << manifest.error;
    bool any = false;
    for (const Var& row : manifest.value.get("图片", Array{}).arr()) {
        if (row.get("制法", "").s() != "事件场景") continue;
        any = true;
        const std::string path = row.get("路径", "").s();
        const std::string file = Files::built_data_path(path);
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << path << " is not built";
        Image img = AssetLibrary::load_image(file);
        EXPECT_EQ(img.width, 640) << path;
        EXPECT_EQ(img.height, 300) << path;
    }
    EXPECT_TRUE(any) << "the manifest marks no event picture as a drawn scene";
}
