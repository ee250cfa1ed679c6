// Pixels drawn by the SDL renderer off-screen (dummy video, software renderer).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "BuildPaths.h"
#include "engine/CanvasDraw.h"
#include "engine/CanvasItem.h"
#include "engine/Font.h"
#include "engine/GameWindow.h"
#include "engine/SceneTree.h"
#include "engine/SdlRenderer.h"
#include "engine/TextLayout.h"

using namespace eng;

namespace {

const Color kBack{0.1f, 0.1f, 0.1f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

::testing::AssertionResult near(Color got, Color want, float tol = 0.03f) {
    // A channel fails only when it is more than tol away. The default of 0.03 is about 7 steps of
    // an 8-bit channel, enough to absorb rounding from blending.
    auto off = [&](float a, float b) { return std::abs(a - b) > tol; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a << ") want (" << want.r << ","
               << want.g << "," << want.b << "," << want.a << ")";
    return ::testing::AssertionSuccess();
}

// SetUp opens a frame on kBack, the test draws into it, and the first call of at() closes the
// frame and takes the picture. All drawing therefore has to come before the first pixel check.
struct Offscreen : ::testing::Test {
    std::unique_ptr<SdlRenderer> r = SdlRenderer::offscreen();
    Image shot;
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use r without
        // checking it again.
        ASSERT_TRUE(r);
        r->begin_frame(kBack);
    }
    Color at(int x, int y) {
        // The picture is taken once and kept for the rest of the test. Anything drawn after this
        // point would not appear in it.
        if (shot.empty()) {
            r->end_frame();
            shot = r->read_pixels();
        }
        return shot.pixel(x, y);
    }
};

}  // namespace

TEST_F(Offscreen, ShapesLandOnTheirPixels) {
    r->fill_rect({10, 10, 20, 20}, kRed);
    r->draw_rect({50, 10, 20, 20}, kGreen, 2);
    r->draw_line({100, 15}, {140, 15}, kBlue, 3);
    Vec2 tri[3] = {{200, 10}, {240, 10}, {200, 50}};
    r->fill_polygon(tri, kGreen);
    Vec2 path[3] = {{10, 100}, {60, 100}, {60, 150}};
    r->draw_polyline(path, kRed, 2);
    // At 10 wide, the first leg covers y 195 to 205 up to x 150, and the second covers x 145 to
    // 155 from y 200 down. The sample at (152, 197) lies in neither, so it is blue only if the
    // corner itself is filled.
    Vec2 route[3] = {{100, 200}, {150, 200}, {150, 250}};
    r->draw_polyline(route, kBlue, 10);

    struct Case { int x, y; Color want; const char* what; };
    // The triangle's long side runs along x + y = 250. The sample (205, 15) adds up to 220 and is
    // inside, while (235, 45) adds up to 280 and is outside.
    for (Case c : std::vector<Case>{{15, 15, kRed, "inside fill"},     {5, 5, kBack, "outside fill"},
                                    {50, 20, kGreen, "outline edge"},  {60, 20, kBack, "outline hollow"},
                                    {120, 15, kBlue, "line"},          {120, 20, kBack, "beside line"},
                                    {205, 15, kGreen, "in triangle"},  {235, 45, kBack, "past hypotenuse"},
                                    {30, 100, kRed, "polyline first"}, {60, 130, kRed, "polyline second"},
                                    {30, 130, kBack, "polyline inside"},
                                    {152, 197, kBlue, "thick bend filled"},
                                    {125, 230, kBack, "inside the bend"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(at(c.x, c.y), c.want));
    }
}

TEST_F(Offscreen, TransformModulateAndClipStacks) {
    r->push_transform({100, 100}, {2, 2}, 0.7853982f, {5, 5});  // 45 degrees about the centre
    r->fill_rect({0, 0, 10, 10}, kRed);
    r->pop_transform();
    r->push_modulate({1, 1, 1, 0.5f});
    r->fill_rect({200, 100, 20, 20}, {1, 1, 1, 1});
    r->pop_modulate();
    // The fill that follows covers the whole view, but only x 50 to 60 and y 300 to 310 may turn
    // green. The samples at 55 and 45 sit on either side of the left edge.
    r->push_clip({50, 300, 10, 10});
    r->fill_rect({0, 0, 360, 640}, kGreen);
    r->pop_clip();
    r->fill_rect({300, 300, 5, 5}, kBlue);  // after the pop: unclipped

    // The pivot (local 5,5) stays at position + pivot; the square is 20 wide around it.
    EXPECT_TRUE(near(at(105, 105), kRed));
    // Scaled by 2, the square has a half diagonal of about 14.1 around (105, 105). This point is 9
    // away on both axes, and 9 + 9 = 18 is beyond the turned edge, though the unrotated square
    // from 95 to 115 would cover it.
    EXPECT_TRUE(near(at(96, 96), kBack));         // a corner of the unrotated square is empty
    EXPECT_TRUE(near(at(105, 93), kRed));         // the rotated corner pokes above it
    // White at half opacity over the 0.1 background gives 0.5 * 1 + 0.5 * 0.1 = 0.55.
    EXPECT_TRUE(near(at(210, 110), Color(0.55f, 0.55f, 0.55f, 1)));
    EXPECT_TRUE(near(at(55, 305), kGreen));
    EXPECT_TRUE(near(at(45, 305), kBack));
    EXPECT_TRUE(near(at(302, 302), kBlue));
}

TEST_F(Offscreen, TexturesTintedCutAndStretched) {
    Image img(4, 4, {1, 1, 1, 1});
    img.fill_rect(2, 0, 2, 4, kRed);  // right half red
    TextureRef tex = r->create_texture(img, "test");
    // Tinting multiplies channel by channel, so the white half turns green and the red half turns
    // black but stays opaque. Each texel is 10 pixels wide here, which puts x 15 in the white half
    // and x 45 in the red one.
    r->draw_texture(tex, {10, 10, 40, 40}, std::nullopt, kGreen);  // white*green, red*green
    r->draw_texture(tex, {100, 10, 20, 20}, Rect2(2, 0, 2, 4));    // only the red half
    Image corner(6, 6, kBlue);
    corner.fill_rect(2, 2, 2, 2, kRed);
    // The margins of 2 leave the red 2 x 2 middle as the only part stretched both ways. It grows
    // to fill 202 to 258 across, so x 258 is the first column of the right border, which keeps its
    // width of 2.
    r->draw_nine_patch(r->create_texture(corner), {200, 10, 60, 60}, {2, 2, 2, 2});

    EXPECT_TRUE(near(at(15, 30), kGreen));
    EXPECT_TRUE(near(at(45, 30), Color(0, 0, 0, 1)));
    EXPECT_TRUE(near(at(110, 20), kRed));
    EXPECT_TRUE(near(at(201, 11), kBlue));   // corner kept
    EXPECT_TRUE(near(at(230, 40), kRed));    // centre stretched
    EXPECT_TRUE(near(at(258, 40), kBlue));   // right edge
}

TEST_F(Offscreen, ChangedPixelsAreUploadedAgain) {
    TextureRef tex = r->create_texture(Image(2, 2, kRed));
    r->draw_texture(tex, {0, 0, 10, 10});
    // The texture has already been drawn in this frame. The earlier draw must keep its red pixels
    // while the next one picks up the new blue ones.
    tex->update(Image(2, 2, kBlue));  // a minimap redrawn from game state
    r->draw_texture(tex, {20, 0, 10, 10});
    EXPECT_TRUE(near(at(5, 5), kRed));
    EXPECT_TRUE(near(at(25, 5), kBlue));
}

TEST_F(Offscreen, RenderToTextureThenDrawIt) {
    TextureRef target = r->create_target(32, 32);
    // While a target is pushed, coordinates and logical_size() are those of the target. The pop
    // has to come before the target is drawn, so that the draw goes to the screen again.
    r->push_target(target);
    EXPECT_EQ(r->logical_size(), Vec2(32, 32));
    // Only the left half is filled. Drawn at x 100 it covers 100 to 116, so the sample at 125
    // looks through the part left clear.
    r->fill_rect({0, 0, 16, 32}, kBlue);
    r->pop_target();
    EXPECT_EQ(r->logical_size(), Renderer::kDesignSize);
    r->draw_texture(target, {100, 100, 32, 32});
    EXPECT_TRUE(near(at(105, 110), kBlue));
    EXPECT_TRUE(near(at(125, 110), kBack));  // the target's clear part is transparent
    EXPECT_TRUE(near(at(5, 5), kBack));      // nothing leaked onto the screen directly
}

TEST_F(Offscreen, TextIsDrawnInsideItsBoxAndNowhereElse) {
    ASSERT_TRUE(Font::game().ok());
    TextLayout lay = TextLayout::of("废土西行 Go", {24});
    lay.draw(*r, {50, 200}, {1, 1, 1, 1});
    // Called for its side effect: it ends the frame and fills shot, which the loops below read
    // directly.
    at(0, 0);
    int inside = 0, outside = 0;
    Rect2 box{50, 200, lay.size().x, lay.size().y};
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.pixel(x, y).r > 0.5f) (box.contains({float(x), float(y)}) ? inside : outside)++;
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

// At the scale a desktop's window draws the design (GameWindow::best_size), a line
// keeps every row of its glyphs wherever it sits: the face is rasterised at the
// nearest whole size and drawn as it is. Squeezed to the fractional size, the save
// list's second date lost its bottom row where the first kept it.
TEST(OffscreenText, ALineKeepsEveryRowOfItsGlyphsAtTheDesktopScales) {
    ASSERT_TRUE(Font::game().ok());
    const std::string text = "2027.1.1 3:54";
    // Each line's ink, row by row from its first lit row.
    auto rows = [](const Image& img, float top, float bottom) {
        // Blank rows above the first lit one are skipped and blank rows at the end are trimmed,
        // but gaps between lit rows stay. Two lines can then be compared row by row wherever they
        // sit in their images.
        std::vector<float> ink;
        // The window reaches a little past the line on both sides, so a row pushed over its edge
        // by rounding is still counted. The limits are clamped because a line may lie near the
        // border of the image.
        for (int py = std::max(0, int(top) - 2); py < std::min(img.height, int(bottom) + 3); ++py) {
            float n = 0;
            // Subtracting the background and another 0.02 keeps small rounding differences from
            // counting as ink.
            for (int px = 0; px < img.width; ++px) n += std::max(0.f, img.pixel(px, py).r - kBack.r - 0.02f);
            if (n > 0.01f || !ink.empty()) ink.push_back(n);
        }
        while (!ink.empty() && ink.back() <= 0.01f) ink.pop_back();
        return ink;
    };
    auto same = [](const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
        // A fatal assertion leaves only this lambda, so the other lines are still checked. It also
        // keeps the loop below from reading past the end of the shorter list.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05f) << what << ", row " << i;
    };
    for (Vec2 usable : {Vec2{1280, 800}, Vec2{1920, 1050}, Vec2{1366, 738}}) {
        const float scale = GameWindow::best_size(usable).x / Renderer::kDesignSize.x;
        SCOPED_TRACE(testing::Message() << usable.x << "x" << usable.y << " at " << scale);
        // The face at the whole size the window asks for, drawn at one pixel a pixel.
        const int px = int(std::lround(12 * scale));
        auto plain = SdlRenderer::offscreen(1);
        TextLayout big = TextLayout::of(text, {px});
        plain->begin_frame(kBack);
        big.draw(*plain, {16, 100}, {1, 1, 1, 1});
        plain->end_frame();
        const std::vector<float> face = rows(plain->read_pixels(), 100, 100 + big.size().y);
        // With no ink in the reference, two blank lines would match and the test would pass
        // without proving anything.
        ASSERT_FALSE(face.empty());

        auto r = SdlRenderer::offscreen(scale);
        ASSERT_TRUE(r);
        TextLayout lay = TextLayout::of(text, {12});
        r->begin_frame(kBack);
        // The positions land on different fractions of a pixel. At a scale of 1.125, 117 becomes
        // 131.625 and 171 becomes 192.375, and both must still give the same rows.
        const float ys[] = {117, 171, 225.5f, 280.25f};
        for (float y : ys) lay.draw(*r, {16, y}, {1, 1, 1, 1});
        r->end_frame();
        const Image img = r->read_pixels();
        // The image is in pixels and the layout in design units, so both limits are multiplied by
        // the scale. The reference needed no such step, being drawn at scale 1.
        for (float y : ys) same(rows(img, y * scale, (y + lay.size().y) * scale), face, "the line at " + std::to_string(y));
    }
}

TEST(OffscreenText, IsRasterisedAtThePixelScaleNotStretched) {
    // The same words on a 2x view: drawn natively, and drawn at 1x into a target then stretched.
    auto r = SdlRenderer::offscreen(2.0f);
    ASSERT_TRUE(r && Font::game().ok());
    TextLayout lay = TextLayout::of("田野中的风", {20});
    r->begin_frame({0, 0, 0, 1});
    lay.draw(*r, {10, 10}, {1, 1, 1, 1});
    TextureRef small = r->create_target(120, 40);
    r->push_target(small);
    lay.draw(*r, {0, 0}, {1, 1, 1, 1});
    r->pop_target();
    r->draw_texture(small, {10, 100, 120, 40});
    r->end_frame();
    Image img = r->read_pixels();
    auto soft_share = [&](int y0) {  // share of lit pixels that are only partly lit
        int soft = 0, lit = 0;
        // y0 is in design units and the image has two pixels to each. Columns 20 to 260 are design
        // 10 to 130, the same 120 wide strip that both the native text and the stretched target
        // occupy.
        for (int y = y0 * 2; y < (y0 + 40) * 2; ++y)
            for (int x = 20; x < 260; ++x) {
                float v = img.pixel(x, y).r;
                if (v > 0.1f) ++lit, soft += v < 0.9f;
            }
        // With nothing lit the share counts as 1, so native text that failed to draw cannot pass
        // the comparison below.
        return lit ? float(soft) / float(lit) : 1.f;
    };
    float native = soft_share(10), stretched = soft_share(100);
    EXPECT_LT(native, stretched * 0.8f) << "native " << native << ", stretched " << stretched;
}

TEST(OffscreenScene, DrawPassPaintsTheTreeAndSavesAPng) {
    auto r = SdlRenderer::offscreen(1.5f);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->pixel_scale(), 1.5f);
    SceneTree tree;
    auto* low = tree.root()->add<CanvasItem>("low");
    low->set_z_index(1);
    low->draw_fn = [](Renderer& rr) { rr.fill_rect({0, 0, 100, 100}, kRed); };
    auto* high = tree.root()->add<CanvasItem>("high");
    high->set_z_index(2);
    high->set_position({50, 50});
    high->draw_fn = [](Renderer& rr) { rr.fill_rect({0, 0, 100, 100}, kGreen); };
    // Added last and given no z index, yet it has to be painted first. Its blue covers the whole
    // view, so it would hide both squares if tree order alone decided.
    auto* first = tree.root()->add<CanvasItem>("drawn_first_despite_order");
    first->draw_fn = [](Renderer& rr) { rr.fill_rect({0, 0, 360, 640}, kBlue); };
    r->begin_frame(kBack);
    CanvasDraw::draw(tree.root(), *r);
    r->end_frame();
    Image img = r->read_pixels();
    ASSERT_EQ(img.width, 540);
    EXPECT_TRUE(near(img.pixel(30, 30), kRed));        // design (20, 20)
    // Pixel 120 is design 80 at a scale of 1.5, inside the overlap of the two squares from 50 to
    // 100.
    EXPECT_TRUE(near(img.pixel(120, 120), kGreen));    // the overlap goes to the higher z
    EXPECT_TRUE(near(img.pixel(400, 800), kBlue));
    std::string path = std::string(GAME_BUILD_DIR) + "/render_scene.png";
    // Removes the picture of an earlier run, so the size check below can only pass on a file
    // written now. A file that does not exist is no error here.
    std::filesystem::remove(path);
    ASSERT_TRUE(r->save_png(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(WindowRenderer, LetterboxesTheDesignViewAndMapsPointerPositions) {
    // The hint has to be set before the video subsystem starts, since that is when SDL picks its
    // driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case { int w, h; float scale; Vec2 offset; };
    // The scale is the smaller of width / 360 and height / 640, and the space left over is split
    // evenly. For 720 x 2000 that is 2, with (2000 - 1280) / 2 = 360 above and below; 540 x 960
    // fits exactly and has no bars.
    for (Case c : std::vector<Case>{{500, 640, 1, {70, 0}}, {720, 2000, 2, {0, 360}}, {540, 960, 1.5f, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        SDL_Window* w = SDL_CreateWindow("t", 0, 0, c.w, c.h, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(w) << SDL_GetError();
        {
            // The renderer lives in its own block so that it is gone before the window it draws to
            // is destroyed.
            auto r = SdlRenderer::for_window(w, false);
            ASSERT_TRUE(r);
            EXPECT_FLOAT_EQ(r->pixel_scale(), c.scale);
            EXPECT_EQ(r->viewport_pixels().pos, c.offset);
            EXPECT_EQ(r->window_to_logical(c.offset + Vec2{c.scale * 10, c.scale * 20}), Vec2(10, 20));
            r->begin_frame(kBack);
            r->fill_rect({-50, -50, 1000, 1000}, kRed);  // spills past the view on purpose
            Image img = r->read_pixels();
            EXPECT_TRUE(near(img.pixel(int(c.offset.x) + 2, int(c.offset.y) + 2), kRed));
            // The bars stay black.
            Vec2 bar = c.offset.x > 0 ? Vec2{c.offset.x - 2, 5} : Vec2{5, std::max(0.f, c.offset.y - 2)};
            if (c.offset.x > 0 || c.offset.y > 0) {
                EXPECT_TRUE(near(img.pixel(int(bar.x), int(bar.y)), Color(0, 0, 0, 1)));
            }
        }
        SDL_DestroyWindow(w);
    }
}
