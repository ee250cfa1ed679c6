// The renderer's stacks and the headless recorder the other tests rely on.
#include <gtest/gtest.h>

#include "engine/HeadlessRenderer.h"
#include "engine/TextLayout.h"

using namespace eng;
using Kind = DrawCommand::Kind;

TEST(HeadlessRenderer, StacksComposeAndUnbalancedPopsAreHarmless) {
    HeadlessRenderer r;
    r.begin_frame();
    r.push_transform(Vec2{10, 0});
    // The later transform works inside the earlier one, so the origin is at 10,5 and one unit
    // becomes 2 pixels.
    r.push_transform(Vec2{0, 5}, {2, 2});
    r.push_modulate({1, 0, 1, 1});
    r.push_modulate({1, 1, 1, 0.5f});
    r.push_clip({0, 0, 10, 10});   // local: becomes 10,5 20x20
    // This clip starts at 10 + 5 * 2 = 20 and 5 + 5 * 2 = 15. The first one ends at 30,25, so 10
    // by 10 remains.
    r.push_clip({5, 5, 100, 100}); // intersected with the first
    r.fill_rect({0, 0, 1, 1}, {1, 1, 1, 1});
    const DrawCommand& d = r.commands().back();
    EXPECT_EQ(d.bounds, Rect2(10, 5, 2, 2));
    EXPECT_EQ(d.color, Color(1, 0, 1, 0.5f));
    EXPECT_EQ(d.clip, Rect2(20, 15, 10, 10));
    for (int i = 0; i < 3; ++i) r.pop_clip(), r.pop_modulate(), r.pop_transform();  // one too many of each
    r.fill_rect({0, 0, 1, 1}, {1, 1, 1, 1});
    EXPECT_EQ(r.commands().back().bounds, Rect2(0, 0, 1, 1));
    EXPECT_EQ(r.commands().back().color, Color(1, 1, 1, 1));
    EXPECT_FALSE(r.commands().back().clip);
    r.begin_frame();  // a new frame starts clean
    EXPECT_TRUE(r.commands().empty());
    EXPECT_EQ(r.draw_calls(), 0);
}

TEST(HeadlessRenderer, ClippedAwayCommandsAreNotVisible) {
    HeadlessRenderer r;
    r.begin_frame();
    r.push_clip({0, 0, 50, 50});
    r.fill_rect({40, 40, 20, 20}, {});
    // Starts at 60, wholly past the clip's edge at 50, while the square before it still overlaps
    // from 40 to 50.
    r.fill_rect({60, 60, 5, 5}, {});
    r.draw_line({0, 10}, {20, 10}, {});  // zero height still counts
    EXPECT_TRUE(r.commands()[0].visible());
    EXPECT_FALSE(r.commands()[1].visible());
    EXPECT_TRUE(r.commands()[2].visible());
}

TEST(HeadlessRenderer, NinePatchTargetsAndText) {
    HeadlessRenderer r;
    r.begin_frame();
    TextureRef tex = r.create_texture(Image(12, 12, {1, 1, 1, 1}));
    r.draw_nine_patch(tex, {0, 0, 100, 40}, {4, 4, 4, 4});
    EXPECT_EQ(r.count(Kind::Texture), 9);
    // The last argument leaves out the centre, so 8 pieces join the 9 already counted.
    r.draw_nine_patch(tex, {0, 0, 100, 40}, {4, 4, 4, 4}, {}, false);
    EXPECT_EQ(r.count(Kind::Texture), 17);
    // A box smaller than the borders squeezes them instead of turning inside out.
    r.begin_frame();
    // The borders ask for 4 + 4 = 8 pixels in a box of 6, so unsqueezed they would leave the
    // middle with a negative size.
    r.draw_nine_patch(tex, {0, 0, 6, 6}, {4, 4, 4, 4});
    for (const DrawCommand& d : r.commands()) {
        EXPECT_GE(d.bounds.size.x, 0);
        EXPECT_LE(d.bounds.end().x, 6.001f);
    }

    r.begin_frame();
    TextureRef target = r.create_target(16, 16);
    // The renderer that made this target is a temporary and is gone after this statement; only its
    // target is left to be refused.
    TextureRef foreign = HeadlessRenderer().create_target(16, 16);
    // A refused push must leave nothing on the stack, as there is just one pop_target below and
    // the design size has to be back after it.
    r.push_target(foreign);  // refused: not ours
    r.fill_rect({0, 0, 1, 1}, {});
    r.push_target(target);
    EXPECT_EQ(r.logical_size(), Vec2(16, 16));
    r.fill_rect({0, 0, 1, 1}, {});
    r.pop_target();
    // A command remembers the target in force when it was recorded, so the first rectangle still
    // counts as drawn to the screen.
    EXPECT_FALSE(r.commands()[0].target);
    EXPECT_TRUE(r.commands()[1].target);
    EXPECT_EQ(r.logical_size(), Renderer::kDesignSize);

    r.draw_string("你好 world", {5, 6}, 20, {1, 0, 0, 1});
    // Part of the text is enough for a match, so the tests can look for a word inside a longer
    // string.
    const DrawCommand* t = r.find_text("你好");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "你好 world");
    EXPECT_EQ(t->font_size, 20);
    EXPECT_EQ(t->bounds.pos, Vec2(5, 6));
    EXPECT_EQ(r.texts(), std::vector<std::string>{"你好 world"});
}
