/*
 * Checks rich text from markup to screen: parsing into styled segments, per-character effects,
 * layout into blocks, and taps on links. The parser tests need no scene, while the effect and
 * layout tests put RichText nodes in a tree and read back the placed characters. Effects come from
 * a registry shared by the whole process, which the fixture fills before a test and empties after
 * it. Time enters through the tree's step, so an animated position depends on the steps taken
 * before it is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/RichText.h"
#include "engine/RichTextEffects.h"
#include "engine/SceneTree.h"
#include "gui_helpers.h"

using namespace eng;

namespace {

// Puts every segment in angle brackets so that a table row can pin down where the parser splits
// the text as well as what it keeps.
std::string seg_texts(const RichMarkup& m) {
    std::string out;
    for (const auto& s : m.segments) out += "<" + (s.is_image() ? "img:" + s.image : s.text) + ">";
    return out;
}

// Effects as game code would write them, registered by tag.
struct TestEffects : ::testing::Test {
    // The second argument of param is the value used when the tag does not give that parameter, so
    // a bare [ghost] runs with 5, 5 and 1.
    void SetUp() override {
        RichTextEffects::register_effect("ghost", [](CharFx& fx) {
            double freq = fx.param("freq", 5), span = fx.param("span", 5), amp = fx.param("幅度", 1);
            fx.offset.y += static_cast<float>(std::sin(fx.elapsed * freq + fx.index / span) * amp);
        });
        RichTextEffects::register_effect("cuss", [](CharFx& fx) {
            if (fx.index_in_tag % 2 == 0) fx.cp = U'#';
        });
    }
    // The registry outlives the fixture, so the tags are taken out again; left in, they would turn
    // [ghost] and [cuss] into effects for later tests too.
    void TearDown() override {
        RichTextEffects::unregister_effect("ghost");
        RichTextEffects::unregister_effect("cuss");
    }
};

}  // namespace

TEST(RichMarkup, ParsesMixedChineseAndMarkup) {
    struct Case {
        const char* markup;
        const char* plain;
        const char* segments;
    };
    // Whatever is not a known, well-formed tag stays in the text as written and does not split a
    // segment. An unclosed tag runs to the end. Images make a segment of their own but add nothing
    // to the plain text, which is why the row with two images keeps just 牌 and the space between
    // them.
    std::vector<Case> cases = {
        {"你好[color=#61a693]12[/color]个[b]粗体[/b]", "你好12个粗体", "<你好><12><个><粗体>"},
        {"[未知]标签[foo=1]x[/foo]", "[未知]标签[foo=1]x[/foo]", "<[未知]标签[foo=1]x[/foo]>"},
        {"红[color=red]色[b]未关", "红色未关", "<红><色><未关>"},
        {"3[5 和 a [ b [color=red]x[/color]", "3[5 和 a [ b x", "<3[5 和 a [ b ><x>"},
        {"x[/b]y]", "x[/b]y]", "<x[/b]y]>"},
        {"[lb]b[rb]不是标签", "[b]不是标签", "<[b]不是标签>"},
        {"[color=nosuch]字[/color]", "[color=nosuch]字[/color]", "<[color=nosuch]字[/color]>"},
        {"牌[img]gfx/card/RH_5.png[/img] [img=20x30]gfx/card/null.png[/img]", "牌 ",
         "<牌><img:gfx/card/RH_5.png>< ><img:gfx/card/null.png>"},
        {"[center]标题[/center]\n正文\t值", "标题\n正文\t值", "<标题><\n正文\t值>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RichMarkup m = RichMarkup::parse(c.markup);
        EXPECT_EQ(m.plain_text(), c.plain);
        EXPECT_EQ(seg_texts(m), c.segments);
    }
}

TEST(RichMarkup, StylesNestAndUnwind) {
    RichMarkup m = RichMarkup::parse("[size=20][color=#ff0000]大[b]红[/b][/color]中[/size]小[img=20x30]a.png[/img]");
    ASSERT_EQ(m.segments.size(), 5u);
    EXPECT_EQ(m.segments[0].size, 20);
    EXPECT_TRUE(m.segments[0].has_color);
    EXPECT_EQ(m.segments[0].color, Color(1, 0, 0));
    EXPECT_TRUE(m.segments[1].bold);
    EXPECT_TRUE(m.segments[1].has_color);
    EXPECT_FALSE(m.segments[2].has_color);
    EXPECT_EQ(m.segments[2].size, 20);
    // A size of 0 means that no size tag applies here.
    EXPECT_EQ(m.segments[3].size, 0);
    EXPECT_EQ(m.segments[4].image_size, Vec2(20, 30));
    // The four characters 大红中小 count one apiece and the image counts as one more, although it has
    // no plain text.
    EXPECT_EQ(m.char_count(), 5);
}

TEST(RichMarkup, LinksCarryJsonAndOutsideTextIsEscaped) {
    RichMarkup m = RichMarkup::parse(R"(看[url={"类型": "buff", "编号": 3, "备注": "a]b"}]中毒[/url]。)");
    ASSERT_EQ(m.links.size(), 1u);
    // The ] inside the quoted string does not end the tag; the link's value is kept as the raw
    // JSON text.
    EXPECT_EQ(m.links[0], R"({"类型": "buff", "编号": 3, "备注": "a]b"})");
    EXPECT_EQ(m.plain_text(), "看中毒。");
    // A segment refers to its link by index into links.
    EXPECT_EQ(m.segments[1].link, 0);

    std::string name = "[color=red]坏人[/color][url=x]";
    // Escaping turns the brackets into literal text, so parsing the result gives back the name
    // exactly, with no colour or link taking effect.
    std::string safe = "你好，" + rich_text::escape(name);
    EXPECT_EQ(rich_text::plain_text(safe), "你好，" + name);
}

TEST_F(TestEffects, EffectTagsTakeParametersAndCountCharactersOverTheWholeText) {
    SceneTree tree;
    auto* plain = tree.root()->add<RichText>("plain");
    auto* ghost = tree.root()->add<RichText>("ghost");
    plain->set_text("前缀鬼魂说话");
    ghost->set_text("前缀[ghost]鬼魂说话");  // never closed, as the quiz host writes it
    auto a = plain->drawn_chars(), b = ghost->drawn_chars();
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[1].pos, a[1].pos) << "outside the tag";
    // Two characters stand before the tag, so 话 has index 5 and moves by sin(0 * 5 + 5 / 5) =
    // sin(1). Counting from the tag's start would give index 3 and sin(0.6).
    EXPECT_NEAR(b[5].pos.y - a[5].pos.y, std::sin(1.0), 1e-4) << "index 5 at time 0";
    EXPECT_EQ(b[5].index, 5);

    ghost->set_text("[ghost freq=2 span=1 幅度=3]鬼");
    tree.step(0.25);
    auto c = ghost->drawn_chars();
    // With freq 2, span 1 and 幅度 3 the first character moves by sin(0.25 * 2 + 0) * 3, about 1.44.
    // The plain text's first character serves as the baseline because both stand on a first line.
    EXPECT_NEAR(c[0].pos.y - a[0].pos.y, std::sin(0.5) * 3, 1e-4);

    // The engine's own wave runs with the text's clock.
    ghost->set_text("[wave]波浪");
    Vec2 at0 = ghost->drawn_chars()[0].pos;
    tree.step(0.3);
    EXPECT_NE(ghost->drawn_chars()[0].pos, at0);

    // An effect may draw another character in place of the one written.
    ghost->set_text("他说[cuss]混蛋东西[/cuss]！");
    std::u32string shown;
    for (auto& d : ghost->drawn_chars()) shown += d.cp;
    // index_in_tag restarts at the tag: 混 and 东 are 0 and 2 and get replaced, 蛋 and 西 are 1 and 3
    // and stay, and the text outside is untouched.
    EXPECT_EQ(shown, U"他说#蛋#西！");
    HeadlessRenderer r;
    plain->hide();
    CanvasDraw::draw(tree.root(), r);
    EXPECT_NE(r.find_text("#"), nullptr);
    EXPECT_EQ(r.find_text("混"), nullptr);
}

TEST(RichTextLayout, CentredParagraphsWrapAndLinksAnswerTaps) {
    SceneTree tree;
    auto* t = tree.root()->add<RichText>();
    // The width of 200 is what the text wraps to; the height of 10 is too small and grows to the
    // content in the step.
    t->set_size({200, 10});
    t->set_text("[center]标题[/center]\n第一行的文字很长很长，会在这里换行成为两行或者更多行的正文。"
                R"([url={"类型": "技能", "编号": 7, "等级": 2}]查看技能[/url])");
    const auto& blocks = t->blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].layout.lines().size(), 1u) << "no blank line after the centred title";
    EXPECT_GT(blocks[0].layout.lines()[0].runs[0].pos.x, 50) << "centred";
    EXPECT_GE(blocks[1].layout.lines().size(), 2u);
    // The title takes characters 0 and 1, and the line break between the blocks is not counted.
    EXPECT_EQ(blocks[1].first_char, 2);
    // rfind with position 0 is a test for a prefix: no wrapped line may start with a full-width
    // comma.
    for (auto& line : blocks[1].layout.line_texts()) EXPECT_NE(line.rfind("，", 0), 0u) << line;
    tree.step(0);
    EXPECT_EQ(t->size().y, t->content_size().y) << "fit to content";

    Var got;
    t->link_clicked.connect([&](const Var& v) { got = v; });
    auto chars = t->drawn_chars();
    Vec2 on_link = chars.back().pos + Vec2(2, 4);  // the last character is in the link
    guitest::click(tree, on_link);
    // The handler receives the link's JSON already parsed, so its fields can be read directly.
    EXPECT_EQ(got.get("类型", "").str(), "技能");
    EXPECT_EQ(got.get("编号", 0).i(), 7);
    // Cleared first, so that a null afterwards proves the second tap emitted no signal.
    got = Var();
    guitest::click(tree, chars.front().pos + Vec2(2, 4));
    EXPECT_TRUE(got.is_null());
}

// An unclosed tag ends with the piece it was written in, so the red of the first piece does not
// colour the second. The pieces share one list of links, though: the link of the third piece gets
// index 1, behind the one from the second.
TEST(RichTextLayout, AppendedPiecesCloseTheirOwnTags) {
    RichText t;
    t.set_text("[color=red]一");
    t.append_text("\n二[url=甲]链[/url]");
    t.append_text("[url=乙]链");
    const RichMarkup& m = t.markup();
    ASSERT_EQ(m.segments.size(), 4u);
    EXPECT_FALSE(m.segments[1].has_color);
    EXPECT_EQ(m.segments[3].link, 1);
    EXPECT_EQ(m.links[1], "乙");
    EXPECT_EQ(t.plain_text(), "一\n二链链");
}
