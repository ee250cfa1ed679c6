// Pictures by path and by sheet frame, placeholders for missing art, sprites.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/AnimatedSprite.h"
#include "engine/Assets.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {

// Writes a PNG of `w` x `h` frames (16 px each), frame n filled with grey n*10.
std::string write_sheet(const std::string& name, int w, int h) {
    std::string dir = std::string(GAME_BUILD_DIR) + "/test_assets";
    std::filesystem::create_directories(dir);
    Image img(w * 16, h * 16);
    for (int n = 0; n < w * h; ++n) img.fill_rect((n % w) * 16, (n / w) * 16, 16, 16, Color::rgb8(n * 10, n * 10, n * 10));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    std::string path = dir + "/" + name + ".png";
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
}

struct AssetsTest : ::testing::Test {
    void SetUp() override { Services::reset_all(); }
};

}  // namespace

TEST_F(AssetsTest, PicturesLoadByPathAndAreCached) {
    std::string path = write_sheet("one", 1, 1);
    TextureRef t = Assets->texture(path);
    ASSERT_TRUE(t);
    EXPECT_FALSE(AssetLibrary::is_placeholder(t));
    EXPECT_EQ(t->size(), Vec2(16, 16));
    EXPECT_EQ(Assets->texture(path), t);
    // The extension may be left off.
    EXPECT_FALSE(AssetLibrary::is_placeholder(Assets->texture(path.substr(0, path.size() - 4))));
}

TEST_F(AssetsTest, MissingArtGivesAReadablePlaceholderTintedByName) {
    TextureRef a = Assets->texture("gfx/没有的图.png");
    TextureRef b = Assets->texture("gfx/other.png");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(AssetLibrary::is_placeholder(a));
    EXPECT_EQ(a->size(), Vec2(64, 64));
    EXPECT_EQ(Assets->texture("gfx/没有的图.png"), a);
    EXPECT_NE(AssetLibrary::placeholder_color("gfx/没有的图.png"), AssetLibrary::placeholder_color("gfx/other.png"));
    EXPECT_EQ(AssetLibrary::placeholder_color("x"), AssetLibrary::placeholder_color("x"));
    // The label is drawn in white over the tint: some pixels near the centre are light.
    const Image& img = *a->image();
    int light = 0;
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) light += img.pixel(x, y).r > 0.9f && img.pixel(x, y).g > 0.9f;
    EXPECT_GT(light, 10);
    // A missing frame is a placeholder of the sheet's frame size with its number.
    Assets->define_sheet("头像", {"gfx/none.png", 48, 40, 0});
    TextureRef f = Assets->frame("头像", 129);
    EXPECT_TRUE(AssetLibrary::is_placeholder(f));
    EXPECT_EQ(f->size(), Vec2(48, 40));
    EXPECT_NE(Assets->frame("头像", 1)->image()->rgba, f->image()->rgba);  // a different number on it
}

TEST_F(AssetsTest, SheetFramesAreCutRowByRow) {
    std::string path = write_sheet("grid", 4, 3);
    Assets->define_sheet("icons", {path, 16, 16, 0});
    struct Case { int frame; bool real; int grey; };
    for (Case c : std::vector<Case>{{0, true, 0}, {5, true, 50}, {11, true, 110}, {12, false, 0}, {-1, false, 0}}) {
        SCOPED_TRACE(c.frame);
        TextureRef t = Assets->frame("icons", c.frame);
        ASSERT_TRUE(t);
        EXPECT_EQ(AssetLibrary::is_placeholder(t), !c.real);
        if (c.real) {
            EXPECT_EQ(t->image()->pixel(8, 8), Color::rgb8(c.grey, c.grey, c.grey));
        }
    }
}

TEST_F(AssetsTest, SpriteRectFramesAndFlips) {
    SceneTree tree;
    HeadlessRenderer r;
    auto* s = tree.root()->add<Sprite>();
    Image img(40, 20, {1, 1, 1, 1});
    s->set_texture(Texture::from_image(img));
    s->set_position({100, 100});
    EXPECT_EQ(s->rect(), Rect2(-20, -10, 40, 20));
    s->hframes = 4;
    s->vframes = 2;
    s->set_frame(6);
    s->centered = false;
    s->flip_h = true;
    r.begin_frame();
    CanvasDraw::draw(tree.root(), r);
    ASSERT_EQ(r.commands().size(), 1u);
    const DrawCommand& d = r.commands()[0];
    EXPECT_EQ(d.src, Rect2(20, 10, 10, 10));
    EXPECT_EQ(d.bounds, Rect2(100, 100, 10, 10));  // mirrored in place
    EXPECT_EQ(d.xf.apply(Vec2{0, 0}), Vec2(110, 100));  // the local origin lands on the right edge

    s->set_sheet("emblems", 6);
    EXPECT_EQ(s->texture(), Assets->frame("emblems", 6));
    s->set_frame(1);
    EXPECT_EQ(s->texture(), Assets->frame("emblems", 1));
}

TEST_F(AssetsTest, AnimatedSpriteStepsFramesAndSignalsTheEndOnce) {
    SceneTree tree;
    auto* a = tree.root()->add<AnimatedSprite>();
    a->add_sheet_animation("hit", "fx", 0, 3, 10, false);
    a->add_sheet_animation("idle", "fx", 5, 2, 4, true);
    int finished = 0;
    a->finished.connect([&] { ++finished; });
    a->play("hit");
    EXPECT_EQ(a->texture(), Assets->frame("fx", 0));
    tree.step(0.1);
    EXPECT_EQ(a->animation_frame(), 1);
    tree.step(0.1);
    EXPECT_EQ(a->texture(), Assets->frame("fx", 2));
    EXPECT_EQ(finished, 0);
    tree.step(0.1);  // the last frame has had its time
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(a->is_playing());
    EXPECT_EQ(a->animation_frame(), 2);
    tree.step(1.0);
    EXPECT_EQ(finished, 1);

    a->play("idle");
    tree.step(0.25 * 5);  // loops: 5 steps over 2 frames
    EXPECT_EQ(a->animation_frame(), 1);
    EXPECT_TRUE(a->is_playing());
    a->stop();
    tree.step(1.0);
    EXPECT_EQ(a->animation_frame(), 1);
    a->play("missing");  // logs, keeps the current one
    EXPECT_EQ(a->animation(), "idle");
    EXPECT_EQ(finished, 1);
}
