/*
 * Feeds pointer events and time steps to small scene trees and checks which control the GUI lets
 * react. Events enter through the tree, and the Gui object belonging to that tree shows the state
 * of drags, picking, focus and modals. Time passes only when a test calls step(), which also lays
 * out containers and removes nodes queued for deletion. Most checks count signals, so a reaction
 * that comes twice fails just like one that is missing. Each test builds its own tree and shares
 * no state with the others.
 */
#include <gtest/gtest.h>

#include "engine/BaseButton.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Gui.h"
#include "engine/HoldConfirm.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "gui_helpers.h"

using namespace eng;
using namespace guitest;

namespace {

// Adds a plain Control at a rectangle given relative to its parent. The tests use the returned
// pointer without ever deleting it.
Control* box(Node* parent, const char* name, Rect2 r) {
    auto* c = parent->add<Control>(name);
    c->set_rect(r);
    return c;
}

// A bag cell that hands out its item and takes items of one kind.
struct Cell : Control {
    explicit Cell(std::string kind) : Control("cell"), kind(std::move(kind)) {}
    std::string kind;
    // Null means that the cell is empty.
    Var item;
    // Counts how often the GUI asked this cell about a drop, so a test can tell that the question
    // is repeated during a drag.
    int drop_tests = 0;
    // The result of each drag that began at this cell, in order; true means that a target took the
    // item.
    std::vector<bool> ends;
    Var get_drag_data(Vec2) override {
        // A null value starts no drag, so an empty cell gets no drag_end call either.
        if (item.is_null()) return {};
        auto preview = std::make_unique<Control>("preview");
        // The offset of -10 with a size of 20 centres the preview on the pointer: with the pointer
        // at (110, 20) its corner is at (100, 10).
        preview->set_rect({-10, -10, 20, 20});
        set_drag_preview(std::move(preview));
        return item;
    }
    // Data without a kind reads as an empty string and is refused by both kinds of cell used here.
    bool can_drop_data(Vec2, const Var& d) override {
        ++drop_tests;
        return d.get("kind", "").str() == kind;
    }
    void drop_data(Vec2, const Var& d) override { item = d; }
    void drag_end(bool ok) override {
        ends.push_back(ok);
        // The source gives up its item only after a successful drop, so a refused drag loses
        // nothing.
        if (ok) item = Var();
    }
};

}  // namespace

TEST(GuiInput, DragAndDropBetweenCells) {
    SceneTree tree;
    auto* bag = tree.root()->add<Cell>("food");
    bag->set_rect({0, 0, 50, 50});
    Dict bread;
    bread["kind"] = "food";
    bread["name"] = "面包";
    bag->item = bread;
    auto* weapons = tree.root()->add<Cell>("weapon");
    weapons->set_rect({100, 0, 50, 50});
    auto* pantry = tree.root()->add<Cell>("food");
    pantry->set_rect({200, 0, 50, 50});
    Gui* gui = Gui::of(&tree);

    // Refused: the bread is not a weapon. The target is asked on every move.
    down(tree, {25, 25});
    // Moving 15 pixels from the press is enough to turn it into a drag; the press alone does not
    // start one.
    move(tree, {40, 25});
    ASSERT_TRUE(gui->is_dragging());
    ASSERT_NE(gui->drag_preview(), nullptr);
    move(tree, {110, 20});
    EXPECT_EQ(gui->drag_preview()->global_position(), Vec2(100, 10)) << "the preview follows the pointer";
    EXPECT_FALSE(gui->drop_accepted());
    move(tree, {120, 30});
    // Two moves over the weapon cell must give at least two questions. The exact number is left
    // open, since the release may ask once more.
    EXPECT_GE(weapons->drop_tests, 2);
    up(tree, {120, 30});
    EXPECT_FALSE(gui->is_dragging());
    EXPECT_EQ(gui->drag_preview(), nullptr);
    EXPECT_TRUE(weapons->item.is_null());
    EXPECT_EQ(bag->ends, std::vector<bool>{false});
    EXPECT_EQ(bag->item.get("name", "").str(), "面包");

    // Accepted.
    drag(tree, {25, 25}, {225, 25});
    // The bread is now in the pantry and gone from the bag, which is what the two drags below
    // start from.
    EXPECT_EQ(pantry->item.get("name", "").str(), "面包");
    EXPECT_TRUE(bag->item.is_null());
    EXPECT_EQ(bag->ends, (std::vector<bool>{false, true}));
    // The layer that held the preview is checked after a step, when nodes queued for deletion are
    // gone.
    tree.step(0);
    EXPECT_EQ(tree.root()->find("DragPreviewLayer"), nullptr);

    // Let go over nothing: a failed drag, and the empty cell gives no drag at all.
    drag(tree, {225, 25}, {300, 300});
    EXPECT_EQ(pantry->ends, std::vector<bool>{false});
    drag(tree, {25, 25}, {225, 25});
    // The bag is empty by now, so the last drag adds no third result to the two from before.
    EXPECT_EQ(bag->ends.size(), 2u);
}

TEST(GuiInput, CallbacksServeDragAndDropWithoutSubclassing) {
    SceneTree tree;
    auto* src = box(tree.root(), "src", {0, 0, 40, 40});
    auto* dst = box(tree.root(), "dst", {0, 100, 40, 40});
    // The value carried is the x of the point handed to the callback. The 10 expected below is the
    // x of the press, not of the later move that started the drag.
    src->drag_data_fn = [](Vec2 at) { return Var(static_cast<int64_t>(at.x)); };
    dst->can_drop_fn = [](Vec2, const Var& v) { return v.i() > 5; };
    int64_t got = -1;
    dst->drop_fn = [&](Vec2, const Var& v) { got = v.i(); };
    bool ended = false;
    src->drag_ended.connect([&](bool ok) { ended = ok; });
    drag(tree, {10, 10}, {20, 120});
    EXPECT_EQ(got, 10);
    EXPECT_TRUE(ended);
}

TEST(GuiInput, DraggingThroughAButtonScrollsWithoutPressingIt) {
    SceneTree tree;
    auto* view = tree.root()->add<Scroll>();
    view->set_rect({0, 0, 100, 100});
    auto* list = view->add<VBox>();
    // Without gaps the rows are exactly 30 apart, so row 1 spans 30 to 60 before any scrolling.
    list->separation = 0;
    std::vector<BaseButton*> rows;
    for (int i = 0; i < 10; ++i) {
        auto* b = list->add<BaseButton>("row");
        // Ten rows of 30 make a list 300 high in a view of 100, which leaves enough to scroll.
        b->set_custom_minimum_size({100, 30});
        rows.push_back(b);
    }
    // Containers place their children during a step; the rows have to be in place before a pointer
    // can hit them.
    tree.step(0);
    int taps = 0, downs = 0, ups = 0;
    rows[1]->pressed.connect([&] { ++taps; });
    rows[1]->button_down.connect([&] { ++downs; });
    rows[1]->button_up.connect([&] { ++ups; });

    // The press at y 45 lands on row 1, and moving up by 40 scrolls the list by the same 40.
    drag(tree, {50, 45}, {50, 5});
    EXPECT_EQ(taps, 0);
    // Only the balance is checked: whether the button saw a press before the scroll took over is
    // left open.
    EXPECT_EQ(downs, ups) << "a hold that began is ended";
    EXPECT_FALSE(rows[1]->is_held());
    EXPECT_EQ(view->scroll().y, 40);

    // A small wobble is still a tap.
    down(tree, {50, 10});  // scrolled by 40, row 1 spans -10..20
    // Two pixels each way are too few to start a scroll, so the release still counts as a tap.
    move(tree, {52, 12});
    up(tree, {52, 12});
    EXPECT_EQ(taps, 1);

    // A sideways drag is not the vertical view's, so the button keeps the press.
    down(tree, {20, 10});
    // The pointer moves 40 across but only 2 down, and the view scrolls on vertical movement.
    move(tree, {60, 12});
    EXPECT_TRUE(rows[1]->is_held());
    up(tree, {60, 12});
    EXPECT_EQ(view->scroll().y, 40);
}

TEST(GuiInput, ButtonGroupKeepsExactlyOneDown) {
    SceneTree tree;
    auto group = ButtonGroup::make();
    std::vector<BaseButton*> speed;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        auto* b = tree.root()->add<BaseButton>("speed");
        b->set_rect({float(i) * 50, 0, 40, 40});
        b->set_button_group(group);
        // The bound i arrives as the last argument n, so the log tells which button changed as
        // well as how.
        b->toggled.connect_bound([&](bool on, int n) { log.push_back((on ? "+" : "-") + std::to_string(n)); }, i);
        speed.push_back(b);
    }
    speed[0]->set_pressed(true);
    click(tree, {70, 20});
    EXPECT_EQ(group->pressed_button(), speed[1]);
    EXPECT_FALSE(speed[0]->is_pressed());
    // From code, as the clock does when it changes speed.
    speed[2]->set_pressed(true);
    EXPECT_EQ(group->pressed_button(), speed[2]);
    EXPECT_FALSE(speed[1]->is_pressed());
    // Tapping the one that is down keeps it down, and still counts as a tap.
    int taps = 0;
    speed[2]->pressed.connect([&] { ++taps; });
    click(tree, {120, 20});
    // press() from code counts as a tap like the click before it, which gives the two taps, yet it
    // does not release the button either.
    speed[2]->press();
    EXPECT_TRUE(speed[2]->is_pressed());
    EXPECT_EQ(taps, 2);
    // The button that goes up reports before the one that goes down: "-0" comes ahead of "+1".
    // Tapping the button that is already down changes no state and so adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"+0", "-0", "+1", "-1", "+2"}));
}

TEST(GuiInput, ButtonTapNeedsReleaseInsideAndDisabledIgnores) {
    SceneTree tree;
    auto* b = tree.root()->add<BaseButton>();
    b->set_rect({0, 0, 40, 40});
    int taps = 0;
    b->pressed.connect([&] { ++taps; });
    down(tree, {10, 10});
    move(tree, {100, 100});  // no drag data, no scroll: the button keeps the press
    up(tree, {100, 100});
    EXPECT_EQ(taps, 0);
    click(tree, {10, 10});
    EXPECT_EQ(taps, 1);
    b->set_disabled(true);
    click(tree, {10, 10});
    // A disabled button ignores press() from code as well as the pointer.
    b->press();
    EXPECT_EQ(taps, 1);
}

TEST(GuiInput, HoldToConfirmFillsByTicks) {
    struct Case {
        const char* what;
        double step;
        int ticks_to_fire;
    };
    // The game's bars add factor x 999, so they fire on the first tick.
    std::vector<Case> cases = {{"999 per tick", 999, 1}, {"30 per tick", 30, 4}, {"25 per tick", 25, 4},
                               {"20 per tick", 20, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneTree tree;
        auto* b = tree.root()->add<BaseButton>();
        b->set_rect({0, 0, 40, 40});
        auto* hold = b->add<HoldConfirm>();
        // Equal to the time passed to step() below, so each step makes one tick.
        hold->tick_interval = 0.05;
        hold->step = c.step;
        int fired = 0, taps = 0;
        hold->confirmed.connect([&] { ++fired; });
        b->pressed.connect([&] { ++taps; });
        down(tree, {10, 10});
        // Starts at 1 to stop one tick short of firing; for the step of 999 the loop does not run
        // at all.
        for (int i = 1; i < c.ticks_to_fire; ++i) tree.step(0.05);
        EXPECT_EQ(fired, 0);
        tree.step(0.05);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(hold->value(), 0) << "emptied after firing";
        // A full second is twenty more ticks with the pointer still down, enough to fill the bar
        // again if the hold were not spent.
        tree.step(1.0);
        EXPECT_EQ(fired, 1) << "one hold, one confirm";
        up(tree, {10, 10});
        EXPECT_EQ(taps, 0) << "the release after a confirm is not a tap";
    }

    // Letting go early empties the bar and fires nothing.
    SceneTree tree;
    auto* b = tree.root()->add<BaseButton>();
    b->set_rect({0, 0, 40, 40});
    auto* hold = b->add<HoldConfirm>();
    hold->step = 30;
    auto* bar = b->add<ProgressBar>();
    hold->set_bar(bar);
    int fired = 0;
    hold->confirmed.connect([&] { ++fired; });
    down(tree, {10, 10});
    // Two ticks of 30 give 60, short of the 100 that would confirm. The linked bar has to show the
    // same value and empty with it.
    tree.step(0.05);
    tree.step(0.05);
    EXPECT_EQ(hold->value(), 60);
    EXPECT_EQ(bar->value(), 60);
    up(tree, {10, 10});
    EXPECT_EQ(hold->value(), 0);
    EXPECT_EQ(bar->value(), 0);
    tree.step(1.0);
    EXPECT_EQ(fired, 0);
}

TEST(GuiInput, LongPressFiresOnceAndSwallowsTheTap) {
    SceneTree tree;
    auto* b = tree.root()->add<BaseButton>();
    b->set_rect({0, 0, 40, 40});
    auto* lp = b->add<LongPress>();
    lp->duration = 0.5;
    int longs = 0, taps = 0;
    lp->long_pressed.connect([&] { ++longs; });
    b->pressed.connect([&] { ++taps; });
    down(tree, {5, 5});
    tree.step(0.3);
    EXPECT_EQ(longs, 0);
    // The held time goes from 0.3 to 0.6 and passes the limit of 0.5 here; the step after it, to
    // 0.9, must not fire again.
    tree.step(0.3);
    tree.step(0.3);
    up(tree, {5, 5});
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(taps, 0);
    down(tree, {5, 5});
    // Only 0.2 of the 0.5 needed, so this release is an ordinary tap. It also shows that the held
    // time starts again from zero with each press.
    tree.step(0.2);
    up(tree, {5, 5});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longs, 1);
}

TEST(GuiInput, HoverEntersAndLeavesWhilePressingAndDragging) {
    SceneTree tree;
    auto* a = box(tree.root(), "a", {0, 0, 50, 50});
    auto* b = box(tree.root(), "b", {60, 0, 50, 50});
    std::vector<std::string> log;
    a->mouse_entered.connect([&] { log.push_back("a+"); });
    a->mouse_exited.connect([&] { log.push_back("a-"); });
    b->mouse_entered.connect([&] { log.push_back("b+"); });
    b->mouse_exited.connect([&] { log.push_back("b-"); });
    down(tree, {10, 10});
    move(tree, {70, 10});  // pressed on a, over b
    move(tree, {10, 10});
    up(tree, {10, 10});
    // The press itself brings the first "a+", since no move came before it. Leaving is logged
    // before entering, and hover follows the pointer although a holds the press.
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "b+", "b-", "a+"}));

    log.clear();
    a->drag_data_fn = [](Vec2) { return Var(1); };
    // Two moves, to x 45 and x 80: the first is still over a, the second over b. The pointer was
    // already over a, so the log has no new "a+".
    drag(tree, {10, 10}, {80, 10}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a-", "b+"}));
}

TEST(GuiInput, PickingFollowsFiltersZOrderAndClipping) {
    SceneTree tree;
    auto* under = tree.root()->add<BaseButton>("under");
    under->set_rect({0, 0, 100, 100});
    auto* label = box(tree.root(), "label", {0, 0, 100, 20});
    label->mouse_filter = Control::MouseFilter::Ignore;
    auto* glass = box(tree.root(), "glass", {0, 0, 100, 100});
    glass->mouse_filter = Control::MouseFilter::Pass;
    Gui* gui = Gui::of(&tree);
    // The glass was added last and lies on top. Pass does not keep a control from being picked
    // itself.
    EXPECT_EQ(gui->control_at({10, 10}), glass);
    int taps = 0;
    under->pressed.connect([&] { ++taps; });
    click(tree, {10, 50});
    EXPECT_EQ(taps, 0) << "a Pass control does not hand events to siblings below it";

    glass->mouse_filter = Control::MouseFilter::Ignore;
    click(tree, {10, 50});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(gui->control_at({10, 10}), under) << "ignored controls are never picked";

    // z beats tree order.
    auto* top = box(tree.root(), "top", {0, 0, 100, 100});
    // At equal z the control added last would be picked, which is top.
    under->set_z_index(5);
    EXPECT_EQ(gui->control_at({50, 50}), under);
    EXPECT_NE(top, nullptr);

    // A clipping parent hides the parts of children outside it.
    auto* clip = box(tree.root(), "clip", {200, 0, 50, 50});
    clip->clip_contents = true;
    clip->mouse_filter = Control::MouseFilter::Ignore;
    auto* wide = box(clip, "wide", {0, 0, 100, 50});
    // The parent ignores the pointer, but its children can still be picked.
    EXPECT_EQ(gui->control_at({220, 10}), wide);
    // The point is inside wide, which reaches to x 300, but outside the clipping parent, which
    // ends at 250.
    EXPECT_EQ(gui->control_at({270, 10}), nullptr);
    EXPECT_EQ(wide->make_local({220, 10}), Vec2(20, 10));
}

TEST(GuiInput, PassFilteredParentsHearWhatTheirChildrenLeave) {
    SceneTree tree;
    auto* row = tree.root()->add<Control>("row");
    row->set_rect({0, 0, 200, 50});
    auto* icon = box(row, "icon", {10, 10, 20, 20});
    icon->mouse_filter = Control::MouseFilter::Pass;
    std::vector<Vec2> at;
    row->gui_input_signal.connect([&](const InputEvent& ev) {
        // Only presses are recorded, so the release that follows does not add a second entry.
        if (ev.kind == InputEvent::Kind::PointerDown) at.push_back(ev.pos);
    });
    down(tree, {15, 12});
    up(tree, {15, 12});
    // The same point is (5, 2) for the icon. The position is therefore converted again for the
    // parent and not handed on as the child saw it.
    EXPECT_EQ(at, std::vector<Vec2>{Vec2(15, 12)}) << "row-local position";
    icon->mouse_filter = Control::MouseFilter::Stop;
    down(tree, {15, 12});
    // With Stop the press ends at the icon, so the count stays at the one from before.
    EXPECT_EQ(at.size(), 1u);
}

TEST(GuiInput, ModalTakesEveryPointerEvent) {
    SceneTree tree;
    auto* behind = tree.root()->add<BaseButton>("behind");
    behind->set_rect({0, 0, 360, 640});
    int behind_taps = 0;
    behind->pressed.connect([&] { ++behind_taps; });
    auto* backdrop = tree.root()->add<ModalBackdrop>();
    auto* window = backdrop->add<BaseButton>("ok");
    window->set_rect({100, 100, 100, 50});
    int ok = 0, outside = 0;
    window->pressed.connect([&] { ++ok; });
    backdrop->pressed_outside.connect([&] { ++outside; });
    Gui::of(&tree)->push_modal(backdrop);
    // This point is over the button behind but outside the window, so the backdrop reports it and
    // the button hears nothing.
    click(tree, {10, 10});
    click(tree, {150, 120});
    EXPECT_EQ(behind_taps, 0);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(ok, 1);
    backdrop->queue_free();
    // queue_free() only marks the backdrop; the step removes it. The modal then ends with its
    // node, with no call to take it off, and the button behind can be tapped again.
    tree.step(0);
    click(tree, {10, 10});
    EXPECT_EQ(behind_taps, 1);

    // Opening a modal takes the keys from a field behind it.
    auto* field = tree.root()->add<Control>("field");
    field->focus_mode = Control::FocusMode::All;
    field->grab_focus();
    auto* dialog = tree.root()->add<ModalBackdrop>("dialog");
    Gui::of(&tree)->push_modal(dialog);
    EXPECT_FALSE(field->has_focus());
}

TEST(GuiInput, FocusMovesWithClicksAndLeavesWithTheControl) {
    SceneTree tree;
    auto* field = box(tree.root(), "field", {0, 0, 100, 30});
    field->focus_mode = Control::FocusMode::Click;
    auto* other = box(tree.root(), "other", {0, 100, 100, 30});
    std::vector<std::string> log;
    field->focus_entered.connect([&] { log.push_back("in"); });
    field->focus_exited.connect([&] { log.push_back("out"); });
    click(tree, {10, 10});
    EXPECT_TRUE(field->has_focus());
    // The other control has not been given a focus mode; pressing it is still enough to take the
    // focus from the field.
    click(tree, {10, 110});  // outside: the field lets go
    EXPECT_FALSE(field->has_focus());
    field->grab_focus();
    // Hiding a focused control drops its focus and sends the same signal as losing it by a click,
    // which is the second "out" in the log.
    field->hide();
    EXPECT_EQ(Gui::of(&tree)->focused(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out", "in", "out"}));
    EXPECT_NE(other, nullptr);
}
