#pragma once
// The desktop front-end: an SDL2 window showing the device screen, the mouse
// as the first touch, Escape as the back key, sound through SDL audio and PNG
// screenshots.
//
// Usage (from main):
//   desktop::DesktopApp app(desktop::DesktopAppDef{.title = "Zelto"});
//   if (!app.Open()) ...fall back to headless...
//   app.SetCloseHandler([] { ...ExitApp... });
//   return app.Run(engine, {.screenshotPath = path, .screenshotAtSeconds = 3});
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/WindowLayout.hpp"

namespace engine {
class Engine;
}

namespace desktop {

struct DesktopAppDef {
    std::string title = "Zelto";
    int portraitWidth = 720;   // device screen pixels (engine::Screen), portrait
    int portraitHeight = 1280;
    float scale = 0.0f;        // window pixels per screen pixel; 0: fit 90% of the desktop
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string imageFolder{}; // optional: <folder>/<sprite key>.png replaces the key's colour
    bool softwareRenderer = false; // SDL_RENDERER_SOFTWARE: for tests and benchmarks
    bool audio = true;         // false: no audio device is opened
};

struct RunOptions {
    int frames = 0;                   // stop after this many frames; 0: until quit
    std::string screenshotPath{};     // write the window as PNG ...
    double screenshotAtSeconds = 0.0; // ... once this much run time passed, then quit
};

class DesktopApp {
public:
    explicit DesktopApp(DesktopAppDef def = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    /// True when a window can be shown: DISPLAY or WAYLAND_DISPLAY is set and
    /// SDL's video starts on a real display driver.
    static bool DisplayAvailable();

    /// Sets the device screen size, opens the window (in the screen's current
    /// orientation), the renderer, the fonts and the audio device, and installs
    /// the browser opener. False, logged, when the window cannot be opened.
    bool Open();
    bool IsOpen() const;

    /// Runs frames of `engine` until the app quits (engine::Application::Quit,
    /// a close request without handler, a second close request), `frames` ran,
    /// or the screenshot was taken. A wall-clock engine is paced to its target
    /// frame rate; a virtual-clock engine is stepped by one frame interval per
    /// frame without waiting. Returns the exit code: 0, or 1 when the window is
    /// not open or the screenshot failed.
    int Run(engine::Engine& engine, const RunOptions& options = {});

    /// Called on the first close request of the window (its close button, or
    /// the system asking the app to end); with none, or on a second request,
    /// the run ends at once.
    void SetCloseHandler(std::function<void()> handler);

    /// Draws the current scene and writes the window's contents to `path` as PNG.
    bool SaveScreenshot(const std::string& path);

    /// The window's size in pixels.
    PixelSize windowSize() const;
    /// Screen-to-window mapping of the last drawn frame.
    const ViewMapping& mapping() const;

    /// The SDL window id (for tests that push events).
    uint32_t windowId() const;

    /// Draws the current scene into the back buffer without presenting; the
    /// benchmark times this.
    void DrawFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace desktop
