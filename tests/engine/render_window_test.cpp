// The window's size choice and the SDL event translation (mouse and touch once).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/GameWindow.h"
#include "engine/SdlInput.h"

using namespace eng;
using Kind = InputEvent::Kind;

TEST(GameWindow, OpensAtNineTenthsOfTheScreenWithTheAspectKept) {
    struct Case { Vec2 usable, want; };
    // The first case is decided by height: 800 * 0.9 = 720, and 720 * 360 / 640 = 405. Fractions
    // are cut off, not rounded, as 1920 x 1080 shows: 972 * 0.5625 = 546.75 gives 546.
    for (Case c : std::vector<Case>{{{1280, 800}, {405, 720}},     // the small laptop: not 360 x 640
                                    {{1920, 1080}, {546, 972}},
                                    {{1920, 1040}, {526, 936}},    // a panel takes 40 lines
                                    {{3840, 2100}, {1063, 1890}},
                                    {{1366, 728}, {368, 655}},
                                    {{600, 1400}, {540, 960}},     // a portrait screen: the width decides
                                    {{800, 560}, {283, 504}},
                                    {{100, 100}, {90, 160}}}) {    // never below a quarter of the design
        SCOPED_TRACE(testing::Message() << c.usable.x << "x" << c.usable.y);
        Vec2 got = GameWindow::best_size(c.usable);
        EXPECT_EQ(got, c.want);
        // Whole pixels cannot hold the aspect exactly, so a small difference is allowed: 546 / 972
        // is 0.5617 against 0.5625.
        EXPECT_NEAR(got.x / got.y, 360.f / 640.f, 0.01);
    }
}

TEST(GameWindow, OpensResizableWithARendererAndTogglesFullscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    auto w = GameWindow::open("废土西行");
    ASSERT_TRUE(w);
    EXPECT_TRUE(SDL_GetWindowFlags(w->sdl()) & SDL_WINDOW_RESIZABLE);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w->sdl(), &ww, &wh);
    EXPECT_NEAR(float(ww) / float(wh), 360.f / 640.f, 0.01);
    ViewMapping v = w->view();
    // The point is built from the view's own offset and scale, so the check holds for whatever
    // size the window was given.
    EXPECT_EQ(v.to_logical(v.offset + Vec2{v.scale * 180, v.scale * 320}), Vec2(180, 320));
    // The state at the start is remembered, not assumed. The test asks only that one toggle
    // changes it and a second one restores it.
    bool before = w->fullscreen();
    w->toggle_fullscreen();
    EXPECT_NE(w->fullscreen(), before);
    w->toggle_fullscreen();
    EXPECT_EQ(w->fullscreen(), before);
}

namespace {

// An id of 0 stands for an ordinary mouse here. SDL also makes mouse events out of touches and
// marks those with SDL_TOUCH_MOUSEID, which the tests pass as which.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as it does for
// the mouse. A touch id of SDL_MOUSE_TOUCHID marks a touch that SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(SdlInput, PointerEventsAreMappedIntoTheDesignView) {
    SdlInput in;
    in.view = {2, {40, 0}, {800, 1280}};  // letterboxed: bars of 40 either side
    auto down = in.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 60, 100));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, Kind::PointerDown);
    EXPECT_TRUE(down->pressed);
    // The left bar comes off before the scale is divided out: (60 - 40) / 2 = 10 and 100 / 2 = 50.
    EXPECT_EQ(down->pos, Vec2(10, 50));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1;
    // A flipped wheel reports its direction reversed, so the -1 set above has to come out as 1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.mouseX = 240, wheel.wheel.mouseY = 640;
    auto w = in.translate(wheel);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->kind, Kind::Wheel);
    EXPECT_EQ(w->wheel, Vec2(0, 1));
    EXPECT_EQ(w->pos, Vec2(100, 320));

    auto touch = in.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ASSERT_TRUE(touch);
    // The fractions are first turned into pixels with the window size of 800 x 1280, giving (400,
    // 320). Then the bar and scale apply as for the mouse: (400 - 40) / 2 = 180 and 320 / 2 = 160.
    EXPECT_EQ(touch->pos, Vec2(180, 160));
}

TEST(SdlInput, ATouchIsHandledOnceAndOnlyTheFirstFingerDrives) {
    SdlInput in;
    in.view = {1, {}, {360, 640}};
    struct Step { SDL_Event e; std::optional<Kind> want; const char* what; };
    // The steps share one SdlInput and depend on their order, since it remembers which finger is
    // driving. The second finger stays ignored even after the first has lifted, and its own lift
    // gives no event. The mouse copies are dropped by their id, so one tap is not handled twice,
    // while the real mouse at the end still works.
    std::vector<Step> steps{
        {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Kind::PointerDown, "first finger down"},
        {mouse_button(SDL_MOUSEBUTTONDOWN, 180, 320, SDL_TOUCH_MOUSEID), std::nullopt, "SDL's mouse copy"},
        {finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), std::nullopt, "second finger"},
        {finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), std::nullopt, "second finger moves"},
        {finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f), Kind::PointerMove, "first finger moves"},
        {finger(SDL_FINGERUP, 1, 0.6f, 0.5f), Kind::PointerUp, "first finger up"},
        {mouse_button(SDL_MOUSEBUTTONUP, 180, 320, SDL_TOUCH_MOUSEID), std::nullopt, "SDL's mouse copy of the lift"},
        {finger(SDL_FINGERUP, 2, 0.2f, 0.2f), std::nullopt, "second finger up"},
        {finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt, "a touch made from the mouse"},
        {mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10), Kind::PointerDown, "a real mouse"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        auto got = in.translate(s.e);
        // An empty result means the event was swallowed. Checking this first, and stopping on a
        // mismatch, keeps the comparison below from reading a wanted kind that is not there.
        ASSERT_EQ(got.has_value(), s.want.has_value());
        if (got) {
            EXPECT_EQ(got->kind, *s.want);
        }
    }
}

TEST(SdlInput, KeysTextAndTheFullscreenShortcuts) {
    SdlInput in;
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_a;
    // SDL sets repeat on the key-down events sent while a key is held, and this is what must
    // arrive as echo.
    k.key.repeat = 1;
    auto key = in.translate(k);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, Kind::Key);
    EXPECT_EQ(key->key, SDLK_a);
    EXPECT_TRUE(key->pressed);
    EXPECT_TRUE(key->echo);

    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "废");
    EXPECT_EQ(in.translate(t)->text, "废");

    struct Case { SDL_Keycode sym; Uint16 mod; Uint32 type; bool toggles; };
    // F11 works alone, while either Enter key needs an Alt key held, left or right. Only the press
    // counts; if the release did too, one tap of F11 would switch twice and end where it began.
    for (Case c : std::vector<Case>{{SDLK_F11, 0, SDL_KEYDOWN, true},
                                    {SDLK_RETURN, KMOD_LALT, SDL_KEYDOWN, true},
                                    {SDLK_KP_ENTER, KMOD_RALT, SDL_KEYDOWN, true},
                                    {SDLK_RETURN, 0, SDL_KEYDOWN, false},
                                    {SDLK_F11, 0, SDL_KEYUP, false}}) {
        SCOPED_TRACE(c.sym);
        SDL_Event e{};
        e.type = c.type;
        e.key.keysym.sym = c.sym;
        e.key.keysym.mod = c.mod;
        EXPECT_EQ(SdlInput::is_fullscreen_toggle(e), c.toggles);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting is not input from a pointer or key, so the translation gives nothing for it.
    EXPECT_FALSE(in.translate(quit));
}
