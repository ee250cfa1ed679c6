// Pictures by path and by sheet frame, placeholders for missing art, sprites.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "BuildPaths.h"
#include "engine/AnimatedSprite.h"
#include "engine/Assets.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/ImageFile.h"
#include "engine/SceneTree.h"
#include "engine/SdlRenderer.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {

// Writes a PNG of `w` x `h` frames (16 px each), frame n filled with grey n*10.
std::string write_sheet(const std::string& name, int w, int h) {
    std::string dir = std::string(GAME_BUILD_DIR) + "/test_assets";
    std::filesystem::create_directories(dir);
    Image img(w * 16, h * 16);
    // Frames are numbered row by row: in a sheet 4 wide, frame 6 has column 6 % 4 = 2 and row 6 /
    // 4 = 1, so it starts at pixel 32,16 and is grey 60.
    for (int n = 0; n < w * h; ++n) img.fill_rect((n % w) * 16, (n / w) * 16, 16, 16, Color::rgb8(n * 10, n * 10, n * 10));
    // The surface borrows the pixels of img without copying them, so img has to outlive it, and
    // freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    std::string path = dir + "/" + name + ".png";
    // A gtest ASSERT cannot stand in a function that returns a value, so a failed write is
    // recorded and the path is still returned.
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
}

std::string test_dir() {
    std::string dir = std::string(GAME_BUILD_DIR) + "/test_assets";
    std::filesystem::create_directories(dir);
    return dir;
}

// Saves `img` as a PNG (RGBA, or RGB without its alpha) or a JPEG; the path.
std::string save(const Image& img, const std::string& name, const char* kind = "rgba") {
    const bool rgb = std::string(kind) != "rgba";
    std::vector<uint8_t> px;
    // Every fourth byte is alpha and is left out for the kinds without it, which leaves 3 bytes
    // per pixel packed with no row padding; the pitch given to SDL below has to match that.
    for (size_t i = 0; i < img.rgba.size(); ++i)
        if (!rgb || i % 4 != 3) px.push_back(img.rgba[i]);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), img.width, img.height, rgb ? 24 : 32,
                                                        img.width * (rgb ? 3 : 4),
                                                        rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    const bool jpeg = std::string(kind) == "jpeg";
    std::string path = test_dir() + "/" + name + (jpeg ? ".jpg" : ".png");
    EXPECT_EQ(jpeg ? IMG_SaveJPG(s, path.c_str(), 95) : IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

// Saves `img` as an interlaced (Adam7) RGBA PNG, whose rows only come out whole; the path.
std::string save_interlaced(const Image& img, const std::string& name) {
    std::string path = test_dir() + "/" + name + ".png";
    FILE* f = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!f || !png || !info || setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "cannot write " << path;
    } else {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(img.width), png_uint_32(img.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_bytep> rows;
        // The row pointers lead straight into the pixels of img. The cast is there because
        // libpng's row type is not const, and writing only reads them.
        for (int y = 0; y < img.height; ++y) rows.push_back(const_cast<png_bytep>(&img.rgba[size_t(y) * img.width * 4]));
        png_set_rows(png, info, rows.data());
        // This call writes header, rows and end in one go, taking the pixels from the row pointers
        // stored in info, so png_set_rows has to come before it.
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    if (f) std::fclose(f);
    return path;
}

// The screen's pixel after the frame drawn so far.
Color screen_at(SdlRenderer& r, int x, int y) {
    // The frame is ended before its pixels are read. Some tests call this several times after one
    // begin_frame, so ending the frame again must leave the picture as it was.
    r.end_frame();
    return r.read_pixels().pixel(x, y);
}

// Compares red, green and blue on the 0 to 1 scale and ignores alpha. The default tolerance is
// about 7 steps of 255, and a tolerance of 0 asks for an exact match.
bool near(Color a, Color b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

struct AssetsTest : ::testing::Test {
    // Assets is reached through a global, so without the reset the sheets and pictures of one test
    // could be met by the next.
    void SetUp() override { Services::reset_all(); }
};

}  // namespace

TEST_F(AssetsTest, PicturesLoadByPathAndAreCached) {
    std::string path = write_sheet("one", 1, 1);
    TextureRef t = Assets->texture(path);
    ASSERT_TRUE(t);
    EXPECT_FALSE(AssetLibrary::is_placeholder(t));
    EXPECT_EQ(t->size(), Vec2(16, 16));
    // Asking twice must give the same texture object, not just an equal picture.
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
    // Counts light pixels in the middle 32 by 32 of the 64 by 64 placeholder. Both red and green
    // must be high, so a tint that is strong in red alone does not pass for the white label.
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
    // A 4 by 3 sheet has frames 0 to 11. Frame 5 is column 1 of row 1 with grey 50, 11 is the last
    // one, and 12 and -1 lie just outside either end, so they must give placeholders instead of
    // wrapping round to another frame.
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
    // A sprite is centred by default, so a 40 by 20 picture spans from -20,-10 around its
    // position.
    EXPECT_EQ(s->rect(), Rect2(-20, -10, 40, 20));
    s->hframes = 4;
    s->vframes = 2;
    // The 40 by 20 picture splits into 4 by 2 cells of 10 by 10. Frame 6 is column 2 of row 1,
    // which gives the source rectangle at 20,10.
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
    // On a sprite fed from a sheet, set_frame picks another frame of that sheet and so changes the
    // texture itself.
    s->set_frame(1);
    EXPECT_EQ(s->texture(), Assets->frame("emblems", 1));
}

TEST_F(AssetsTest, AnimatedSpriteStepsFramesAndSignalsTheEndOnce) {
    SceneTree tree;
    auto* a = tree.root()->add<AnimatedSprite>();
    // Three frames from number 0 at 10 per second, without looping, so each frame lasts 0.1
    // seconds and the end is due after the third step.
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
    // The sprite stays on its last frame, index 2, instead of going back to the start.
    EXPECT_EQ(a->animation_frame(), 2);
    tree.step(1.0);
    EXPECT_EQ(finished, 1);

    a->play("idle");
    // At 4 frames per second the 1.25 seconds make 5 changes in a single step: 1, 0, 1, 0, 1. Time
    // beyond one frame must therefore be carried over, not dropped.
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

TEST_F(AssetsTest, APictureIsDecodedOnlyForWhatReadsItAndAFrameIsARectangleOfItsSheet) {
    // Sizes come from the file's header, so nothing is decoded to lay a picture out.
    Image blue(40, 30, Color::rgb8(20, 40, 200));
    const std::string garbage = test_dir() + "/not_a_picture.png";
    // The file opens with the first bytes of the PNG signature but has no header after them, so a
    // check of those bytes alone would be fooled. The unnamed stream closes at the end of the
    // statement, so the file is complete when it is read.
    std::ofstream(garbage) << "\x89PNG but nothing after";
    struct Case {
        std::string file;
        std::optional<image_file::Size> size;
    };
    // The PNG and the JPEG can share the name "blue" because save gives them different extensions.
    for (const Case& c : {Case{save(blue, "blue"), image_file::Size{40, 30}},
                          Case{save(blue, "blue_rgb", "rgb"), image_file::Size{40, 30}},
                          Case{save(blue, "blue", "jpeg"), image_file::Size{40, 30}}, Case{garbage, std::nullopt}}) {
        SCOPED_TRACE(c.file);
        auto got = image_file::header_size(c.file);
        // Once this holds, a size in got means there is one in c.size too, so it can be read
        // below.
        ASSERT_EQ(got.has_value(), c.size.has_value());
        if (got) {
            EXPECT_EQ(std::pair(got->w, got->h), std::pair(c.size->w, c.size->h));
        }
    }
    TextureRef jpeg = Assets->texture(test_dir() + "/blue.jpg");
    EXPECT_FALSE(AssetLibrary::is_placeholder(jpeg));
    // This has to be asked before image() is called on the next line, since that call decodes the
    // file.
    EXPECT_FALSE(jpeg->has_pixels());
    EXPECT_TRUE(near(jpeg->image()->pixel(20, 15), Color::rgb8(20, 40, 200), 0.05f));

    std::string path = write_sheet("drawn", 4, 3);
    Assets->define_sheet("drawn", {path, 16, 16, 0});
    TextureRef sheet = Assets->texture(path);
    TextureRef f = Assets->frame("drawn", 6);
    EXPECT_FALSE(sheet->has_pixels());
    EXPECT_EQ(f->sheet(), sheet);
    // Frame 6 of a sheet 4 frames wide is column 2 of row 1, so it starts at 2 * 16 = 32 and 1 *
    // 16 = 16.
    EXPECT_EQ(f->sheet_rect(), Rect2(32, 16, 16, 16));
    EXPECT_EQ(f->size(), Vec2(16, 16));

    // Drawn, the sheet is decoded into the renderer's upload and holds no pixels of its own.
    auto r = SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    r->begin_frame();
    r->draw_texture(f, {100, 100, 16, 16});
    EXPECT_EQ(screen_at(*r, 108, 108), Color::rgb8(60, 60, 60));
    EXPECT_FALSE(sheet->has_pixels());
    // The upload is the whole 64 by 48 sheet at 4 bytes per pixel, 12288 bytes, even though one 16
    // by 16 frame was drawn.
    EXPECT_EQ(r->texture_bytes(), 64 * 48 * 4);
    // A reader of pixels gets them decoded again.
    EXPECT_EQ(f->image()->pixel(8, 8), Color::rgb8(60, 60, 60));
}

TEST_F(AssetsTest, ABigSheetUploadsOnlyTheBandsItsFramesAreDrawnFrom) {
    // 8 x 40 frames of 64 px: a 5 MB sheet, each frame its own colour.
    constexpr int kCols = 8, kRows = 40, kPx = 64;
    Image img(kCols * kPx, kRows * kPx);
    // Columns reach 7 * 30 = 210 and rows 39 * 6 = 234, so no channel overflows and no two frames
    // share a colour. A frame taken from the wrong place therefore shows.
    auto colour = [](int col, int row) { return Color::rgb8(col * 30, row * 6, 200); };
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) img.fill_rect(col * kPx, row * kPx, kPx, kPx, colour(col, row));
    const int64_t row_bytes = int64_t(kCols) * kPx * kPx * 4;  // one row of frames
    // A sheet at or below this limit would not have to be split, and the byte counts below would
    // say nothing about bands.
    ASSERT_GT(row_bytes * kRows, SdlRenderer::kWholeUploadBytes);
    // The integer division rounds a band down to whole rows of frames, so no frame straddles two
    // bands. One row is 8 * 64 * 64 * 4 = 131072 bytes; a limit of 400000, for example, would give
    // 3 rows, or 393216 bytes.
    const int64_t band = SdlRenderer::kBandBytes / row_bytes * row_bytes, whole = row_bytes * kRows;
    // A file not read by rows (a JPEG, an interlaced PNG) is decoded once, whole.
    struct Kind {
        const char* kind;
        bool by_bands;
        float tolerance;  // a JPEG's loss
    };
    for (Kind k : {Kind{"rgba", true, 0}, Kind{"rgb", true, 0}, Kind{"jpeg", false, 0.05f},
                   Kind{"interlaced", false, 0}}) {
        SCOPED_TRACE(k.kind);
        // Each kind defines the sheet "big" anew with its own file, so the services are reset
        // between rounds.
        Services::reset_all();
        const std::string name = std::string("big_") + k.kind;
        const std::string file = k.kind == std::string("interlaced") ? save_interlaced(img, name) : save(img, name, k.kind);
        Assets->define_sheet("big", {file, kPx, kPx, 0});
        auto r = SdlRenderer::offscreen();
        ASSERT_TRUE(r);
        auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
        ring->set_level(spdlog::level::warn);
        auto old = spdlog::default_logger();
        // Warnings logged while drawing land in the ring buffer and are checked at the end of the
        // round. The ASSERT stands before this swap and only EXPECTs follow it, so a failing check
        // cannot skip the line that puts the old logger back.
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", ring));
        struct Step {
            int col, row;
            int64_t bytes;  // uploaded once it is drawn
        };
        // The first band, the last (shorter) one, a middle one, and the first again.
        const int64_t last = whole - band * (whole / band);
        // The expected bytes add up because earlier bands stay uploaded. The fourth step adds
        // nothing, which needs rows 0 and 1 to share a band and row 20 to lie in neither the first
        // nor the last.
        for (Step s : {Step{3, 0, band}, Step{7, kRows - 1, band + last}, Step{5, 20, 2 * band + last},
                       Step{1, 1, 2 * band + last}}) {
            SCOPED_TRACE(testing::Message() << "frame at " << s.col << "," << s.row);
            r->begin_frame();
            r->draw_texture(Assets->frame("big", s.row * kCols + s.col), {100, 100, kPx, kPx});
            // The centre and two opposite corners of the square, 100 + 63 = 163 being its last
            // pixel. The corners would show a neighbouring frame if the source rectangle were off
            // by a little.
            for (Vec2 at : {Vec2{132, 132}, Vec2{100, 100}, Vec2{163, 163}}) {
                const Color got = screen_at(*r, int(at.x), int(at.y)), want = colour(s.col, s.row);
                EXPECT_TRUE(near(got, want, k.tolerance))
                    << "at " << at.x << "," << at.y << ": " << got.r * 255 << " " << got.g * 255 << " " << got.b * 255;
            }
            // A file that is decoded whole is uploaded whole at the first draw, so its count is
            // the same at each step.
            EXPECT_EQ(r->texture_bytes(), k.by_bands ? s.bytes : whole);
        }
        spdlog::set_default_logger(old);
        EXPECT_EQ(ring->last_formatted(), std::vector<std::string>{});
        EXPECT_FALSE(Assets->texture(file)->has_pixels());
    }
}

TEST_F(AssetsTest, AHeldPictureLivesOnlyWhileSomethingHoldsIt) {
    const std::string path = save(Image(64, 30, Color::rgb8(200, 100, 0)), "held", "jpeg");
    auto r = SdlRenderer::offscreen();
    ASSERT_TRUE(r);
    // A weak pointer watches the texture without counting as a holder.
    std::weak_ptr<Texture> first;
    {
        TextureRef a = Assets->held(path), b = Assets->held(path);
        EXPECT_EQ(a, b);
        // Two references to one path count as one held picture.
        EXPECT_EQ(Assets->held_in_use(), 1);
        r->begin_frame();
        r->draw_texture(a, {0, 0, 64, 30});
        EXPECT_TRUE(near(screen_at(*r, 32, 15), Color::rgb8(200, 100, 0), 0.05f));
        EXPECT_EQ(r->texture_bytes(), 64 * 30 * 4);
        first = a;
    }
    // The last holder gone, so are its pixels and its upload.
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Assets->held_in_use(), 0);
    EXPECT_EQ(r->texture_bytes(), 0);
    TextureRef again = Assets->held(path);
    EXPECT_FALSE(AssetLibrary::is_placeholder(again));
    EXPECT_EQ(Assets->held_in_use(), 1);
    // A missing picture is held the same way, as its placeholder.
    std::weak_ptr<Texture> missing = Assets->held("gfx/event_pic/没有.jpg");
    EXPECT_TRUE(missing.expired());
}
