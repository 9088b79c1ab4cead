/*
 * Keeps the screen's settings in one static record and scripts how a requested turn takes effect.
 * A request is stored at once, while width and height follow the current orientation, so the two
 * can differ until the turn happens. With a delayed turn, calls to AdvanceFrame count it down.
 */
#include "platform/engine/Screen.hpp"

namespace engine {
namespace {
struct ScreenState {
    int portraitWidth = 720;
    int portraitHeight = 1280;
    ScreenOrientation requested = ScreenOrientation::Portrait;
    ScreenOrientation current = ScreenOrientation::Portrait;
    OrientationTurn turn = OrientationTurn::Immediate;
    int turnFrames = 0;
    int framesUntilTurn = 0;
    int sleepTimeout = SleepTimeout::SystemSetting;
    int vSync = 0;
};
// Built on first use, so callers running during static initialization also find a ready state.
ScreenState& S() {
    static ScreenState s;
    return s;
}
bool Landscape() { return Screen::IsLandscape(S().current); }
} // namespace

int Screen::width() { return Landscape() ? S().portraitHeight : S().portraitWidth; }
int Screen::height() { return Landscape() ? S().portraitWidth : S().portraitHeight; }
void Screen::SetDeviceSize(int w, int h) {
    S().portraitWidth = w;
    S().portraitHeight = h;
}

ScreenOrientation Screen::orientation() { return S().requested; }

void Screen::SetOrientation(ScreenOrientation requested) {
    auto& s = S();
    s.requested = requested;
    // AutoRotation names no side to turn to, so the screen keeps what it shows.
    if (requested == ScreenOrientation::AutoRotation) return;
    switch (s.turn) {
    case OrientationTurn::Immediate: s.current = requested; break;
    // Each request restarts the countdown. With turnFrames 2, the first AdvanceFrame leaves 1 and
    // the second reaches 0 and turns.
    case OrientationTurn::AfterFrames: s.framesUntilTurn = s.turnFrames; if (s.turnFrames <= 0) s.current = requested; break;
    case OrientationTurn::Never: break;
    }
}

ScreenOrientation Screen::currentOrientation() { return S().current; }

void Screen::ScriptTurn(OrientationTurn mode, int frames) {
    S().turn = mode;
    S().turnFrames = frames;
}

void Screen::AdvanceFrame() {
    auto& s = S();
    if (s.turn != OrientationTurn::AfterFrames || s.current == s.requested ||
        s.requested == ScreenOrientation::AutoRotation)
        return;
    if (--s.framesUntilTurn <= 0) s.current = s.requested;
}

int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }
int Screen::vSyncCount() { return S().vSync; }
void Screen::SetVSyncCount(int count) { S().vSync = count; }

void Screen::ResetForTests() { S() = ScreenState{}; }

} // namespace engine
