/*
 * Exercises the ready-made widgets, from labels, tabs and sliders to the history box and file
 * picker, by laying them out in a small tree, sending input and reading back geometry, signals and
 * draw commands. Layout and removal are settled by the tree's step, so a test steps after a change
 * before it looks at the result, and twice where a size found in one pass feeds the next. The
 * picker tests work on real folders under the build directory, which they clear and fill
 * themselves. Expected positions are worked out from the given rectangles, while text widths are
 * measured or compared since they depend on the font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/Button.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "engine/Container.h"
#include "engine/FilePicker.h"
#include "engine/HistoryBox.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Slider.h"
#include "engine/TabContainer.h"
#include "gui_helpers.h"

using namespace eng;
using namespace guitest;
namespace fs = std::filesystem;

TEST(GuiWidgets, LabelsAndButtonsAskForTheirTextsRoom) {
    SceneTree tree;
    auto* row = tree.root()->add<HBox>();
    auto* name = row->add<Label>("name", "幸存者");
    auto* go = row->add<Button>("go", "出发");
    tree.step(0);
    Vec2 text = name->layout().size();
    EXPECT_GT(text.x, 40);
    EXPECT_EQ(name->size().x, text.x);
    EXPECT_GE(go->size().x, go->combined_minimum_size().x);
    float before = go->position().x;
    name->set_text("幸存者们和他们的狗");
    tree.step(0);
    EXPECT_GT(go->position().x, before) << "the button moved over for the longer name";

    // A wrapping label takes any width and grows in height to fit.
    auto* col = tree.root()->add<VBox>("col");
    // The column's width of 100 is what the label has to wrap to; its height is left to grow.
    col->set_size({100, 10});
    auto text_para = std::make_unique<Label>("para", "很长的一段说明文字，在一百像素宽的框里要折成好几行才能放下。");
    // Wrapping is switched on before the label joins the column, so its unwrapped width does not
    // count as a minimum that would push the column past 100.
    text_para->set_autowrap(true);
    auto* para = col->add_child(std::move(text_para));
    // The wrapped height depends on the width the column gives, so a second step lets that height
    // settle in the layout.
    tree.step(0);
    tree.step(0);
    EXPECT_EQ(para->size().x, 100);
    EXPECT_GT(para->layout().lines().size(), 2u);
    EXPECT_EQ(para->size().y, para->layout().size().y);
}

// A line too wide for its room steps its font down, not below the smallest allowed, then
// is cut and ends in "…"; one that fits is left alone.
TEST(GuiWidgets, LabelFitWidthStepsTheFontDownThenCuts) {
    const std::string name = "幸存者们和他们的狗";
    // Measures the text at a given font size with the same layout code the label uses, so the
    // cases below hold whatever the font's metrics are.
    auto width_at = [](const std::string& t, int px) { return TextLayout::of(t, {px, false}).size().x; };
    struct Case {
        float width;
        int font;          // afterwards
        std::string text;  // afterwards; empty: cut short of the name, ending in "…"
    };
    const int smallest = 10;
    // The first two widths fit exactly at 16 and 12 px, so a line as wide as its room counts as
    // fitting. Half the width at the smallest size forces a cut, and a width of 1 has no room for
    // any of the name, which leaves the bare "…".
    for (const Case& c : std::vector<Case>{{width_at(name, 16), 16, name},
                                           {width_at(name, 12), 12, name},
                                           {width_at(name, smallest) / 2, smallest, ""},
                                           {1, smallest, "…"}}) {
        SCOPED_TRACE(c.width);
        SceneTree tree;
        auto* label = tree.root()->add<Label>("name", name);
        label->fit_width(c.width, smallest);
        EXPECT_EQ(label->font_size(), c.font);
        if (!c.text.empty()) {
            EXPECT_EQ(label->text(), c.text);
            continue;
        }
        const std::string& cut = label->text();
        // Sizes here are in bytes and "…" takes three in UTF-8, so its length is asked for rather
        // than taken as 1. The check also guards the subtraction below from wrapping round.
        ASSERT_GT(cut.size(), std::string("…").size());
        const std::string kept = cut.substr(0, cut.size() - std::string("…").size());
        EXPECT_EQ(cut.substr(kept.size()), "…");
        EXPECT_LT(kept.size(), name.size());
        // What is left before the "…" must be an unchanged beginning of the name.
        EXPECT_EQ(name.rfind(kept, 0), 0u) << cut;
        EXPECT_LE(label->layout().size().x, c.width);
    }
}

TEST(GuiWidgets, TabsHideAndTheCurrentOneGivesWay) {
    SceneTree tree;
    auto* tabs = tree.root()->add<TabContainer>();
    tabs->set_rect({0, 0, 300, 200});
    for (const char* n : {"配方0", "配方1", "配方2"}) tabs->add<Control>(n);
    tree.step(0);
    EXPECT_TRUE(tabs->tab_page(0)->visible());
    EXPECT_FALSE(tabs->tab_page(1)->visible());
    // The tab bar takes the top 32 of the 200 px, which leaves 168 for the page.
    EXPECT_EQ(tabs->tab_page(0)->rect(), Rect2(0, 32, 300, 168));

    std::vector<int> changes;
    tabs->tab_changed.connect([&](int i) { changes.push_back(i); });
    // Three tabs share 300 px, so the third starts at x = 200 and the click lands at (205, 5). The
    // container sits at the origin, so its own coordinates and the screen's agree.
    click(tree, tabs->tab_rect(2).pos + Vec2(5, 5));
    tree.step(0);
    EXPECT_EQ(tabs->current_tab(), 2);
    EXPECT_TRUE(tabs->tab_page(2)->visible());

    // Hiding the current tab moves the choice to a visible one and reports it like a click would.
    // That is the 0 in the list of changes; the refused choice of tab 2 further down adds no
    // entry.
    tabs->set_tab_hidden(2, true);
    tree.step(0);
    EXPECT_EQ(tabs->current_tab(), 0);
    EXPECT_EQ(tabs->tab_rect(1), Rect2(150, 0, 150, 32)) << "visible tabs share the bar";
    tabs->set_current_tab(2);
    EXPECT_EQ(tabs->current_tab(), 0) << "a hidden tab cannot be chosen";
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));

    tabs->set_tabs_visible(false);
    tree.step(0);
    EXPECT_EQ(tabs->tab_page(0)->rect(), Rect2(0, 0, 300, 200));
}

TEST(GuiWidgets, SliderSnapsToStepsAndFollowsTheGrabber) {
    SceneTree tree;
    auto* s = tree.root()->add<Slider>();
    // The ends of the travel lie 8 px inside the rectangle, so a pointer at x stands for (x - 8) /
    // 200 of the range.
    s->set_rect({0, 0, 216, 16});  // 200 px of travel
    s->min_value = 0;
    s->max_value = 100;
    s->step = 10;
    std::vector<double> seen;
    s->value_changed.connect([&](double v) { seen.push_back(v); });
    // Values are rounded to the nearest step, 44 to 40, and held within the range, 1000 to 100.
    s->set_value(44);
    EXPECT_EQ(s->value(), 40);
    s->set_value(1000);
    EXPECT_EQ(s->value(), 100);
    // The press at x = 108 gives 50. The two moves reach 133 and 158, which are 62.5 and 75 and
    // snap to 60 and 80. Every one of these is a new value, so the handler sees all three.
    drag(tree, {8 + 100, 8}, {8 + 150, 8}, 2);  // middle, then 62.5, then three quarters
    EXPECT_EQ(s->value(), 80) << "75 snapped up";
    EXPECT_EQ(seen, (std::vector<double>{40, 100, 50, 60, 80}));
}

TEST(GuiWidgets, HistoryFollowsNewLinesUnlessScrolledBackAndDropsTheOldest) {
    SceneTree tree;
    auto* h = tree.root()->add<HistoryBox>();
    h->set_rect({0, 0, 200, 100});
    h->max_lines = 30;
    for (int i = 0; i < 20; ++i) h->add_line("第" + std::to_string(i) + "行");
    // The first step sizes the new text and the second lets the scroll range and position catch up
    // with it.
    tree.step(0);
    tree.step(0);
    ASSERT_GT(h->max_scroll().y, 0);
    EXPECT_EQ(h->scroll().y, h->max_scroll().y) << "following the end";

    // Leaving the end switches following off, so the lines added next must not move the view.
    h->set_scroll_v(0);  // the player reads back
    h->add_line("[ghost]新的一行");
    h->add_line("[color=red]红");
    tree.step(0);
    EXPECT_EQ(h->scroll().y, 0);
    const RichSegment& last = h->text()->markup().segments.back();
    EXPECT_TRUE(last.has_color);
    // The line before left its [ghost] open; had it run on, this segment would carry the effect as
    // well.
    EXPECT_TRUE(last.effects.empty()) << "the ghost tag ended with its own line";

    for (int i = 0; i < 20; ++i) h->add_line("后" + std::to_string(i));
    // 20 + 2 + 20 lines make 42, so the oldest 12 go and the first one kept is number 12.
    EXPECT_EQ(h->line_count(), 30u);
    EXPECT_EQ(h->lines().front(), "第12行");
    // Eight bytes: three for 第, two for the digits and three for 行.
    EXPECT_EQ(h->plain_text().substr(0, 8), "第12行");
}

// The console's answer to 帮助 showed its first line cut through at the top of the
// view: following the newest line, the view starts at a line's top, and the newest
// line still shows whole at the bottom, whatever the view's height.
TEST(GuiWidgets, HistoryFollowingShowsWholeLinesAtTheTopAndTheBottom) {
    // Different heights leave different remainders when divided into lines, so the alignment
    // cannot come out right by luck at one height.
    for (float height : {104.f, 100.f, 93.f}) {
        SCOPED_TRACE(height);
        SceneTree tree;
        auto* h = tree.root()->add<HistoryBox>();
        h->set_rect({0, 0, 200, height});
        for (int i = 0; i < 12; ++i)
            h->add_line(i % 3 ? "第" + std::to_string(i) + "行" : "很长的一行说明文字，在两百像素宽的框里要折成两行才放得下");
        tree.step(0);
        ASSERT_GT(h->scroll().y, 0);
        // Together with the check on the tops below, this means the end of the scroll range itself
        // has to fall on the top of a line.
        EXPECT_EQ(h->scroll().y, h->max_scroll().y) << "following the end";
        std::vector<float> tops, bottoms;
        for (const RichText::Block& b : h->text()->blocks())
            for (const TextLine& l : b.layout.lines()) {
                // A line's y counts from its block, so the block's y is added to get a place in
                // the whole text, which is what the scroll position is measured in.
                tops.push_back(b.y + l.y);
                bottoms.push_back(b.y + l.y + l.height);
            }
        const float top = h->scroll().y;
        // Half a pixel of slack allows for rounding; a view starting further than that inside a
        // line fails.
        EXPECT_NE(std::find_if(tops.begin(), tops.end(), [&](float t) { return std::abs(t - top) < 0.5f; }), tops.end())
            << "the view starts inside a line at " << top;
        EXPECT_LE(bottoms.back(), top + height + 0.5f) << "the newest line shows whole";
    }
}

TEST(GuiWidgets, FilePickerListsFoldersFirstSkipsHiddenAndPicks) {
    fs::path dir = fs::path(GAME_BUILD_DIR) / "gui_picker_test";
    // Clears what an earlier, interrupted run may have left, since the listing is compared
    // exactly.
    fs::remove_all(dir);
    fs::create_directories(dir / "存档");
    fs::create_directories(dir / ".cache");
    for (const char* f : {"报错存档.json", "notes.txt", ".hidden.json"}) std::ofstream(dir / f) << "{}";

    SceneTree tree;
    auto* picker = tree.root()->add<FilePicker>(dir.string());
    picker->filters = {".json"};
    // The filter is set after the picker was made, so the folder is opened again to list it with
    // the filter applied.
    picker->open_folder(dir.string());
    tree.step(0);
    // Folders carry a trailing slash, and that is part of the name tap_row expects. The filter
    // drops notes.txt but does not apply to folders, and the leading dot drops .cache and
    // .hidden.json although the latter ends in .json.
    EXPECT_EQ(picker->row_names(), (std::vector<std::string>{"存档/", "报错存档.json"}));

    picker->tap_row("存档/");
    tree.step(0);
    EXPECT_EQ(picker->folder(), (dir / "存档").string());
    EXPECT_TRUE(picker->row_names().empty());
    picker->tap_row("存档/");  // gone with the old listing: nothing happens
    picker->open_folder(dir.string());
    tree.step(0);

    std::string chosen;
    picker->file_selected.connect([&](const std::string& p) { chosen = p; });
    bool gone_with_result = false;
    // Code waiting for the picker to leave the tree reads the result at that moment, so the
    // selection has to be set before tree_exiting fires.
    picker->tree_exiting.connect([&] { gone_with_result = picker->selected().has_value(); });
    picker->tap_row("报错存档.json");
    EXPECT_TRUE(chosen.empty()) << "one tap highlights";
    // Confirming emits file_selected at once, while the picker itself is gone after the next step.
    picker->confirm();
    EXPECT_EQ(chosen, (dir / "报错存档.json").string());
    tree.step(0);
    EXPECT_TRUE(gone_with_result);
    EXPECT_EQ(tree.root()->find("FilePicker"), nullptr);

    // A folder that does not exist gives an empty list rather than an exception, and the picker
    // can still be cancelled.
    auto* bad = tree.root()->add<FilePicker>((dir / "没有这个").string());
    tree.step(0);
    EXPECT_TRUE(bad->row_names().empty());
    bad->cancel();
    tree.step(0);
}

// The folder's path is one line that keeps its end, the folder itself: a deep path is
// cut at its start behind "…", and the list under it stands where it does for a short one.
TEST(GuiWidgets, FilePickerShowsADeepPathOnOneLineEndingInItsFolder) {
    const fs::path dir = fs::path(GAME_BUILD_DIR) / "gui_picker_path";
    fs::remove_all(dir);
    fs::path deep = dir;
    for (int i = 0; i < 6; ++i) deep /= "a-rather-long-folder-name-" + std::to_string(i);
    deep /= "存档";
    fs::create_directories(deep);

    // Holds copies of what was measured, because the tree and its label are destroyed when open
    // returns.
    struct Seen {
        std::u32string drawn;  // the path as the label draws it
        float line_width, label_width, lines;
        Rect2 list;
    };
    auto open = [](const fs::path& folder) {
        SceneTree tree;
        auto* picker = tree.root()->add<FilePicker>(folder.string());
        tree.step(0);
        tree.step(0);
        // The cast relies on the picker giving the name Path to a Label; find_child_recursive
        // knows nothing of the type.
        auto* path = static_cast<Label*>(picker->find_child_recursive("Path"));
        const TextLayout& l = path->layout();
        Seen s{{}, l.size().x, path->size().x, static_cast<float>(l.lines().size()),
               static_cast<Control*>(picker->find_child_recursive("Files"))->global_rect()};
        // Collects the characters from the placed glyphs, not from text(), since the label keeps
        // the whole path and just its layout is shortened.
        for (const TextLine& line : l.lines())
            for (const TextRun& run : line.runs)
                for (const PlacedGlyph& g : run.glyphs) s.drawn += g.cp;
        EXPECT_EQ(path->text(), folder.string()) << "the label holds the whole path";
        picker->cancel();
        tree.step(0);
        return s;
    };
    const Seen near = open("/"), far = open(deep);
    EXPECT_EQ(near.drawn, U"/") << "a path that fits is shown whole";
    EXPECT_EQ(far.lines, 1);
    EXPECT_LE(far.line_width, far.label_width);
    ASSERT_FALSE(far.drawn.empty());
    EXPECT_EQ(far.drawn.front(), U'…');
    const std::u32string end = U"a-rather-long-folder-name-5/存档";
    // Strictly longer, because the "…" comes in front of the kept end; this also keeps the start
    // index below from wrapping round.
    ASSERT_GT(far.drawn.size(), end.size());
    EXPECT_EQ(far.drawn.substr(far.drawn.size() - end.size()), end);
    // A path that wrapped to a second line would push the list down and make it shorter.
    EXPECT_EQ(far.list.pos, near.list.pos);
    EXPECT_EQ(far.list.size, near.list.size);
    fs::remove_all(dir);
}

// Confined to a folder, a picker shows nothing outside it however it is walked: up
// from the root, straight to a folder above, or through a link that leads out.
TEST(GuiWidgets, FilePickerConfinedToAFolderNeverLeavesIt) {
    fs::path dir = fs::path(GAME_BUILD_DIR) / "gui_picker_confined";
    fs::remove_all(dir);
    fs::create_directories(dir / "根" / "下载");
    fs::create_directories(dir / "外面");
    std::ofstream(dir / "外面" / "别人的.json") << "{}";
    // The link lies inside the root but its target does not, so a check that compares path text
    // alone would let it through.
    fs::create_directory_symlink(dir / "外面", dir / "根" / "出口");
    const std::string root = (dir / "根").string();

    // The root is set for the class, not for one picker, which is why it has to be lifted again
    // before other tests run.
    FilePicker::confine_to(root);
    // An ASSERT that ends the test early leaves no root behind for the tests after it.
    struct Unconfine {
        // Runs on every way out of the test, and lifting the root a second time after the explicit
        // call below does no harm.
        ~Unconfine() { FilePicker::confine_to(""); }
    } unconfine;
    SceneTree tree;
    auto* picker = tree.root()->add<FilePicker>((dir / "根" / "下载").string());
    tree.step(0);
    auto* up = static_cast<Button*>(picker->find_child_recursive("Up"));
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(up->disabled()) << "the root's own folders may go up to it";
    up->press();
    EXPECT_EQ(picker->folder(), root);
    EXPECT_TRUE(up->disabled());
    // Pressing a disabled button has no effect, so the folder stays the root.
    up->press();
    EXPECT_EQ(picker->folder(), root);
    picker->open_folder(dir.string());
    EXPECT_EQ(picker->folder(), root);
    // The link is still listed, as the row names below show, but it is refused when tapped because
    // it leads outside the root.
    picker->tap_row("出口/");
    EXPECT_EQ(picker->folder(), root);
    EXPECT_EQ(picker->row_names(), (std::vector<std::string>{"下载/", "出口/"}));

    // Without a root the player walks anywhere, as before.
    FilePicker::confine_to("");
    picker->tap_row("出口/");
    // The folder keeps the path it was reached by, through the link, rather than the link's
    // target. Going up twice therefore passes 根 and ends at dir; from the resolved path it would
    // end one level higher.
    EXPECT_EQ(picker->folder(), (dir / "根" / "出口").string());
    EXPECT_EQ(picker->row_names(), std::vector<std::string>{"别人的.json"});
    up->press();
    up->press();
    EXPECT_EQ(picker->folder(), dir.string());
    EXPECT_FALSE(up->disabled());
    picker->cancel();
    tree.step(0);
    // remove_all deletes a symbolic link itself and does not follow it.
    fs::remove_all(dir);
}

// A big folder: only the rows in view exist as buttons, they show the rows under
// them wherever the list is scrolled, and a click picks the file under the pointer.
TEST(GuiWidgets, FilePickerMakesButtonsOnlyForTheRowsInView) {
    fs::path dir = fs::path(GAME_BUILD_DIR) / "gui_picker_big";
    fs::remove_all(dir);
    fs::create_directories(dir / "子文件夹");
    char name[32];
    for (int i = 0; i < 1500; ++i) {
        // The zero padding makes the order by name the same as the order by number, which the row
        // arithmetic below depends on.
        std::snprintf(name, sizeof name, "存档%04d.json", i);
        std::ofstream(dir / name) << "{}";
    }
    SceneTree tree;
    auto* picker = tree.root()->add<FilePicker>(dir.string());
    tree.step(0);
    ASSERT_EQ(picker->row_names().size(), 1501u);
    EXPECT_EQ(picker->row_names().front(), "子文件夹/");
    auto* view = static_cast<Scroll*>(picker->find_child_recursive("Files"));
    ASSERT_NE(view, nullptr);
    // One more than the rows that fit, since a scrolled view can cut a row at both ends: a view
    // 3.5 rows tall that starts 0.7 into a row touches 5, which is ceil(3.5) + 1.
    size_t in_view = static_cast<size_t>(std::ceil(view->size().y / FilePicker::kRowHeight)) + 1;
    EXPECT_LE(picker->row_buttons(), in_view);
    // Without a lower bound, a picker that made no buttons would pass the check above.
    EXPECT_GT(picker->row_buttons(), 3u);

    // The row under a point of the view, as the player sees it.
    auto label_at = [&](float y_in_view) -> std::string {
        Vec2 at = view->global_position() + Vec2{20, y_in_view};
        for (auto& ch : view->content()->children()) {
            auto* b = static_cast<Button*>(ch.get());
            Rect2 r{b->global_position(), b->size()};
            if (b->visible() && r.contains(at)) return b->text();
        }
        return "nothing";
    };
    EXPECT_EQ(label_at(5), "子文件夹/");
    view->set_scroll_v(FilePicker::kRowHeight * 700 + 5);
    tree.step(0);
    // The folder is row 0, so file n stands in row n + 1. The point lies 5 px into row 702,
    // counted from the top of the list, and that row holds file 701.
    EXPECT_EQ(label_at(FilePicker::kRowHeight * 2), "存档0701.json");
    view->set_scroll_v(view->max_scroll().y);
    tree.step(0);
    // Row 1500 is the last, and 2 px above the bottom edge is inside it once the view is scrolled
    // to the end.
    EXPECT_EQ(label_at(view->size().y - 2), "存档1499.json");
    EXPECT_LE(picker->row_buttons(), in_view);

    std::string chosen;
    picker->file_selected.connect([&](const std::string& p) { chosen = p; });
    Vec2 last = view->global_position() + Vec2{20, view->size().y - 2};
    click(tree, last);
    click(tree, last);  // a second tap on the same file confirms
    EXPECT_EQ(chosen, (dir / "存档1499.json").string());
    tree.step(0);
}

TEST(GuiWidgets, ControlsDrawThroughTheCanvasPassClippedByTheirScroll) {
    SceneTree tree;
    auto* view = tree.root()->add<Scroll>();
    view->set_rect({10, 20, 100, 50});
    auto* list = view->add<VBox>();
    list->separation = 0;
    auto* bar = list->add<ProgressBar>("bar");
    bar->set_custom_minimum_size({100, 10});
    // A colour that nothing else in this scene is given, so the bar's fill can be picked out of
    // the draw commands by it.
    bar->fill = {0, 1, 0, 1};
    bar->set_value(25);
    for (int i = 0; i < 6; ++i) list->add<Label>("line", "第" + std::to_string(i) + "行")->set_custom_minimum_size({0, 20});
    tree.step(0);
    // Comes after the step because the scroll range is known once the list has been laid out;
    // drawing then uses the new position without another step.
    view->set_scroll_v(10);
    HeadlessRenderer r;
    CanvasDraw::draw(tree.root(), r);
    const DrawCommand* fill = nullptr;
    for (auto& c : r.commands())
        if (c.kind == DrawCommand::Kind::FillRect && c.color == Color(0, 1, 0, 1)) fill = &c;
    ASSERT_NE(fill, nullptr);
    // The view starts at y = 20 and is scrolled by 10, so the bar lands at y = 10, wholly above
    // the view. The bounds are recorded unclipped, and the clip rectangle is kept beside them.
    EXPECT_EQ(fill->bounds, Rect2(10, 10, 25, 10)) << "a quarter of the bar, scrolled up by 10";
    ASSERT_TRUE(fill->clip.has_value());
    EXPECT_EQ(*fill->clip, Rect2(10, 20, 100, 50));
    const DrawCommand* last = r.find_text("第5行");
    ASSERT_NE(last, nullptr);
    // Text outside the clip is still recorded, so it can be found, but it reports itself as not
    // visible. The sixth line starts at least 110 px down the list, while the view shows 10 to 60.
    EXPECT_FALSE(last->visible()) << "below the view";
    EXPECT_TRUE(r.find_text("第1行")->visible());
}
