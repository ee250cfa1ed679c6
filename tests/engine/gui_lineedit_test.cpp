/*
 * Drives a single line edit through simulated clicks, keys, committed text and compositions, and
 * checks the edited text and the calls that reach the platform's text input. The fixture puts one
 * field in a fresh tree and hands the Gui a host that records starts, stops and caret rectangles.
 * Input goes through the guitest helpers into the tree, so focus has to be on the field before
 * typed text reaches it. The state built up by one step is the starting point of the next, so the
 * order within a test matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Gui.h"
#include "engine/Json.h"
#include "engine/LineEdit.h"
#include "engine/SceneTree.h"
#include "gui_helpers.h"

using namespace eng;
using namespace guitest;

namespace {

// Writes into vectors it does not own: the Gui takes the host itself by unique_ptr, so the test
// could not read a log kept inside it.
struct ImeLog : TextInputHost {
    std::vector<std::string>* log;
    std::vector<Rect2>* rects;
    void start() override { log->push_back("start"); }
    void stop() override { log->push_back("stop"); }
    void set_rect(Rect2 r) override { rects->push_back(r); }
};

struct Field : ::testing::Test {
    std::vector<std::string> log;
    std::vector<Rect2> rects;
    SceneTree tree;  // after the logs: leaving, the field still reports
    LineEdit* edit = nullptr;
    void SetUp() override {
        edit = tree.root()->add<LineEdit>("name");
        edit->set_rect({20, 100, 200, 32});
        auto host = std::make_unique<ImeLog>();
        host->log = &log;
        host->rects = &rects;
        Gui::of(&tree)->set_text_input_host(std::move(host));
    }
};

}  // namespace

TEST_F(Field, TextInputIsOnOnlyWhileFocusedAndTheImeSitsAtTheCaret) {
    Gui* gui = Gui::of(&tree);
    gui->view_scale = 1.5f;  // a 540-wide window letterboxed with a 10 px bar
    gui->view_offset = {10, 0};
    click(tree, {30, 110});
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    ASSERT_FALSE(rects.empty());
    Rect2 at = rects.back();
    // The caret rectangle is reported in window pixels: the field's x of 20 plus 6 of inner
    // padding is 26, times 1.5 is 39, plus the 10 px bar gives 49. The height follows the same
    // way, 32 * 1.5 = 48.
    EXPECT_FLOAT_EQ(at.pos.x, 10 + (20 + 6) * 1.5f) << "caret at the start of an empty field";
    EXPECT_FLOAT_EQ(at.pos.y, 150);
    EXPECT_FLOAT_EQ(at.size.y, 48);

    text(tree, "ab");
    EXPECT_GT(rects.back().pos.x, at.pos.x) << "the candidate window follows the caret";

    click(tree, {300, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));
    // Keys without a focused field are the game's.
    InputEvent k;
    k.kind = InputEvent::Kind::Key;
    k.key = SDLK_a;
    EXPECT_FALSE(gui->input(k));

    edit->editable = false;
    click(tree, {30, 110});
    EXPECT_EQ(log.size(), 3u) << "a read-only field opens no IME";
    text(tree, "x");
    EXPECT_EQ(edit->text(), "ab");

    // A window that closes under a focused field takes the IME down with it.
    edit->editable = true;
    // The click above already gave the field focus while it was read-only, so it lets go first;
    // grabbing again is then a real change of focus and starts text input.
    edit->release_focus();
    edit->grab_focus();
    ASSERT_EQ(log.back(), "start");
    edit->queue_free();
    tree.step(0);
    EXPECT_EQ(log.back(), "stop");
    EXPECT_EQ(gui->focused(), nullptr);
}

TEST_F(Field, EditsByCodePointAroundAComposition) {
    edit->grab_focus();
    text(tree, "ab");
    compose(tree, "zhong", 3);
    EXPECT_EQ(edit->text(), "ab") << "a composition is not text yet";
    EXPECT_EQ(edit->display_text(), "abzhong");
    key(tree, SDLK_BACKSPACE);
    EXPECT_EQ(edit->text(), "ab") << "keys belong to the IME while it composes";
    compose(tree, "中文");
    // Committed text ends the composition by itself; no empty composition has to be sent first.
    text(tree, "中文");
    EXPECT_TRUE(edit->composition().empty());
    EXPECT_EQ(edit->text(), "ab中文");
    EXPECT_EQ(edit->length(), 4);
    EXPECT_EQ(edit->caret(), 4);
    // Left moves the caret from 4 to 3, just behind 中, and backspace takes out that whole
    // character, three bytes in UTF-8, leaving the caret at 2.
    key(tree, SDLK_LEFT);
    key(tree, SDLK_BACKSPACE);
    EXPECT_EQ(edit->text(), "ab文");
    EXPECT_EQ(edit->caret(), 2);
    key(tree, SDLK_HOME);
    key(tree, SDLK_DELETE);
    EXPECT_EQ(edit->text(), "b文");

    std::vector<std::string> changes;
    edit->text_changed.connect([&](const std::string& s) { changes.push_back(s); });
    edit->set_max_length(4);
    key(tree, SDLK_END);
    // Two of the four places are taken, so two of the three characters fit.
    text(tree, "一二三");
    EXPECT_EQ(edit->text(), "b文一二") << "cut to four code points, not bytes";
    text(tree, "四");
    // Typing into a full field changes nothing and so emits no text_changed.
    EXPECT_EQ(changes, std::vector<std::string>{"b文一二"});

    std::string submitted;
    edit->text_submitted.connect([&](const std::string& s) { submitted = s; });
    key(tree, SDLK_RETURN);
    EXPECT_EQ(submitted, "b文一二");
}

TEST_F(Field, BadBytesFromOutsideAreRepairedBeforeTheyReachTheText) {
    edit->grab_focus();
    // The two stray bytes become one replacement character apiece, and so does the lead byte whose
    // sequence is cut off by the end of the text.
    text(tree, std::string("名\xff\xfe字\xe4"));
    std::string t = edit->text();
    EXPECT_EQ(t, "名\uFFFD\uFFFD字\uFFFD");
    Dict rec;
    rec["名称"] = t;
    EXPECT_NO_THROW(to_json_text(Var(rec), JsonStyle::compact()));
    edit->set_text(std::string("\xc3"));
    EXPECT_EQ(edit->text(), "\uFFFD");
    // Two bytes of an unfinished three-byte sequence are repaired as one unit, giving a single
    // replacement character.
    compose(tree, std::string("\xe4\xb8"));
    EXPECT_EQ(edit->composition(), U"\uFFFD");
}
