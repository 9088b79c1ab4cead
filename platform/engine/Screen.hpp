#pragma once
// The device screen: size, orientation, sleep time-out and frame pacing.
// Headless, a requested orientation turns at once by default; tests can make
// it turn after N frames, or never.
namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
} // namespace SleepTimeout

enum class OrientationTurn { Immediate, AfterFrames, Never };

class Screen {
public:
    /// Pixels of the current orientation.
    static int width();
    static int height();
    /// The portrait size of the device; the landscape size swaps it.
    static void SetDeviceSize(int portraitWidth, int portraitHeight);
    static float dpi() { return 320.0f; }

    /// The orientation asked for.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation requested);
    /// The orientation the screen shows now.
    static ScreenOrientation currentOrientation();
    static bool IsLandscape(ScreenOrientation o) {
        return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    }
    static void ScriptTurn(OrientationTurn mode, int frames = 0);
    /// Called once per frame by the engine's hook.
    static void AdvanceFrame();

    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    /// Vertical-sync count (0: off).
    static int vSyncCount();
    static void SetVSyncCount(int count);

    static void ResetForTests();
};

} // namespace engine
