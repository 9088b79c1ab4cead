/*
 * Feeds hand-made SDL events to a router and checks what comes out on three routes: touches taken
 * once per frame, key and text state in the static engine input, and window or file signals sent
 * to callbacks. The fixture maps a 360x640 window onto a 720x1280 screen and records each callback
 * as a short string, so a test can compare the whole order of signals. Touch tests alternate
 * between handling events and taking a frame, because phases and deltas are counted per frame. Key
 * tests end the input frame by hand to clear the pressed-this-frame state.
 */
#include "platform/desktop/SdlEventRouter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Input.hpp"

namespace desktop {
namespace {

using engine::TouchPhase;

// Events are built by hand: the router needs no window and no SDL start.
class SdlEventRouterTest : public ::testing::Test {
protected:
    // The engine input is static and outlives each fixture, so it is reset here and again in the
    // destructor; otherwise keys pressed in one test would still be seen by the next.
    SdlEventRouterTest() {
        engine::Input::ResetForTests();
        // The screen is twice the window in both directions, so one window pixel is two screen
        // pixels.
        router.SetMapping(ViewMapping({720, 1280}, {360, 640}));
        router.SetSignals({
            .pause = [this](bool p) { signals.push_back(p ? "pause" : "resume"); },
            .focus = [this](bool f) { signals.push_back(f ? "focus" : "blur"); },
            .close = [this] { signals.push_back("close"); },
            .dropFile = [this](const std::string& path) { signals.push_back("drop " + path); },
        });
    }
    ~SdlEventRouterTest() override { engine::Input::ResetForTests(); }

    // SDL_Event is a union, so motion and button events must fill different members. A motion
    // event carries the left button as held and has no use for the button argument.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = button;
        }
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels. The touch device id is
    // the same for all fingers, so just the finger id tells them apart.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, bool repeat = false, bool up = false) {
        SDL_Event e{};
        e.type = up ? SDL_KEYUP : SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    SdlEventRouter router;
    std::vector<std::string> signals;
};

TEST_F(SdlEventRouterTest, MouseIsTouchZeroInScreenPixelsFromTheBottom) {
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 40));
    auto down = router.TakeFrameTouches();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].fingerId, 0);
    EXPECT_EQ(down[0].phase, TouchPhase::Began);
    // Window (50, 40) of 360x640 is screen (100, 1280 - 80).
    EXPECT_EQ(down[0].position, engine::Vector2(100, 1200));
    // Ten window pixels to the right become a delta of 20 on the screen; the unchanged y gives 0.
    router.Handle(Mouse(SDL_MOUSEMOTION, 60, 40));
    EXPECT_EQ(router.TakeFrameTouches()[0].deltaPosition, engine::Vector2(20, 0));
    router.Handle(Mouse(SDL_MOUSEBUTTONUP, 60, 40));
    EXPECT_EQ(router.TakeFrameTouches()[0].phase, TouchPhase::Ended);
}

TEST_F(SdlEventRouterTest, MouseEventsMadeUpFromTouchesAndOtherButtonsAreIgnored) {
    // SDL marks mouse events it synthesises from a touch with this id. Taking them as well as the
    // finger events would count one touch twice.
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(router.TakeFrameTouches().empty());
}

TEST_F(SdlEventRouterTest, FingersBecomeFurtherTouchesAndTheirIdsAreReused) {
    // The mouse stays down for the whole test and holds id 0, which is why the fingers start at 1
    // and each full count includes it.
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    router.Handle(Finger(SDL_FINGERDOWN, 100, 0.5f, 0.25f));
    router.Handle(Finger(SDL_FINGERDOWN, 200, 0.1f, 0.1f));
    auto f = router.TakeFrameTouches();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1].fingerId, 1);
    // 0.5 of 360 is 180, doubled to 360. 0.25 of 640 is 160 from the top, or 320 screen pixels,
    // and 1280 - 320 = 960 from the bottom.
    EXPECT_EQ(f[1].position, engine::Vector2(360, 960)); // normalised to the window, then to the screen
    EXPECT_EQ(f[2].fingerId, 2);
    // The first frame taken after this delivers the lifted finger's end, and the second runs
    // without it, so its id is free before another finger lands.
    router.Handle(Finger(SDL_FINGERUP, 100, 0.5f, 0.25f));
    router.TakeFrameTouches();
    router.TakeFrameTouches();
    // The freed id 1 goes to the next finger.
    router.Handle(Finger(SDL_FINGERDOWN, 300, 0.9f, 0.9f));
    auto again = router.TakeFrameTouches();
    ASSERT_EQ(again.size(), 3u);
    // The new touch comes last in the list although its id is lower than that of the finger before
    // it: the order is 0, 2, 1. Position in the list and finger id are not the same thing.
    EXPECT_EQ(again[2].fingerId, 1);
    EXPECT_EQ(again[2].phase, TouchPhase::Began);
}

TEST_F(SdlEventRouterTest, KeysAndTypedTextReachTheEngineInput) {
    router.Handle(Key(SDLK_ESCAPE));
    router.Handle(Key(SDLK_ESCAPE, true)); // a held key repeating is no second back press
    router.Handle(Key(SDLK_BACKSPACE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds a fixed char array, so the copy is bounded by its size. The accented letter
    // takes more than one byte in UTF-8 and must arrive whole.
    SDL_strlcpy(text.text.text, "é1", sizeof text.text.text);
    router.Handle(text);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Backspace));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Return));
    EXPECT_EQ(engine::Input::inputString(), "é1");
    // Ending the frame clears the pressed-this-frame state, so the same key press is not seen
    // twice.
    engine::Input::EndFrame();
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(SdlEventRouterTest, TheArrowsAndRAreHeldUntilTheyComeUp) {
    router.Handle(Key(SDLK_LEFT));
    router.Handle(Key(SDLK_r));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::LeftArrow));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::R));
    engine::Input::EndFrame();
    // This comes after the frame ended, so a repeat wrongly taken as a new press would show in the
    // next check. The key still counts as held.
    router.Handle(Key(SDLK_LEFT, true));  // repeating while held
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::LeftArrow));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::LeftArrow));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::RightArrow));
    // Releasing one key must not release the other: R had no key-up and stays held across the
    // frame.
    router.Handle(Key(SDLK_LEFT, false, true));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::LeftArrow));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::R));
}

// Ten events give six signals. The second minimise, the restore after the shown event and the late
// restore change no state and stay silent, while a window close and a quit each send their own
// close.
TEST_F(SdlEventRouterTest, MinimiseAndRestorePauseOnceAndFocusAndCloseAreSignalled) {
    router.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    router.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    router.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(router.isMinimised());
    router.Handle(Window(SDL_WINDOWEVENT_SHOWN));
    router.Handle(Window(SDL_WINDOWEVENT_RESTORED)); // the second un-minimise is no second resume
    router.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    router.Handle(Window(SDL_WINDOWEVENT_RESTORED)); // restoring a window that was not minimised
    router.Handle(Window(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    router.Handle(quit);
    EXPECT_EQ(signals, (std::vector<std::string>{"blur", "pause", "resume", "focus", "close", "close"}));
}

TEST_F(SdlEventRouterTest, AFileDroppedOnTheWindowIsSignalledByItsPath) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/home/budi/foto.png");  // the router frees it, as SDL asks
    router.Handle(drop);
    // A zeroed event has a null file pointer. It must neither crash the router nor add a signal.
    SDL_Event empty{};
    empty.type = SDL_DROPFILE;
    router.Handle(empty);
    EXPECT_EQ(signals, std::vector<std::string>{"drop /home/budi/foto.png"});
}

TEST_F(SdlEventRouterTest, MinimisingOrLosingFocusCancelsAHeldPointer) {
    // Both events run through the same steps, and each pass must leave no held pointer behind for
    // the next one.
    for (Uint8 event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
        // Takes the began phase first, so the pointer is already held when the window event
        // arrives.
        router.TakeFrameTouches();
        router.Handle(Window(event));
        auto f = router.TakeFrameTouches();
        ASSERT_EQ(f.size(), 1u) << static_cast<int>(event);
        EXPECT_EQ(f[0].phase, TouchPhase::Canceled) << static_cast<int>(event);
        router.Handle(Window(SDL_WINDOWEVENT_RESTORED));
        // The button comes up after the touch was cancelled. Taking one more frame then clears
        // what is left before the next pass.
        router.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5));
        router.TakeFrameTouches();
    }
}

} // namespace
} // namespace desktop
