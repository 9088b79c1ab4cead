#pragma once
// A mini-game's match in a real window, for the games' window tests: the
// window (software renderer, half size, no sound), frames run through it, a
// screenshot's colour count and mouse events at world points. `Base` is the
// game's match fixture. It needs a display and skips without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/desktop/DesktopApp.hpp"
#include "platform/desktop/PngFile.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"

namespace testing_support {

template <class Base>
class GameWindowTest : public Base {
protected:
    static constexpr float kScale = 0.5f;

    void SetUp() override {
        if (!desktop::DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<desktop::DesktopApp>(
            desktop::DesktopAppDef{.title = "zelto game test", .scale = kScale, .softwareRenderer = true, .audio = false});
        if (!app_->Open()) GTEST_SKIP() << "the window could not be opened";
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { app_.reset(); }

    void RunWindow(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) app_->Run(this->engine(), {.frames = 1});
    }
    void RunFrames(int frames) { app_->Run(this->engine(), {.frames = frames}); }
    /// Colours in a sample of the window's pixels (ZELTO_KEEP_SHOTS keeps the shot in that folder).
    size_t Colours(const std::string& shotName) {
        const char* keep = std::getenv("ZELTO_KEEP_SHOTS");
        const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
        const std::string path = (dir / ("zelto-" + shotName + "-" + std::to_string(::getpid()) + ".png")).string();
        EXPECT_TRUE(app_->SaveScreenshot(path));
        desktop::RgbaImage image;
        EXPECT_TRUE(desktop::PngFile::Read(path, image));
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 61)
            colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
        if (!keep) std::filesystem::remove(path);
        return colours.size();
    }
    /// A mouse event at a world point, in window pixels.
    static void Mouse(Uint32 type, engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(screen.x * kScale);
        const int y = static_cast<int>((static_cast<float>(engine::Screen::height()) - screen.y) * kScale);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        SDL_PushEvent(&e);
    }

    std::unique_ptr<desktop::DesktopApp> app_;
};

} // namespace testing_support
