// The jewel-catch match in a real window: the scene is drawn, and the mouse,
// held on the tray and moved, drags it. It needs a display and skips without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "client/games/catch/CatchGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/desktop/PngFile.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace testing_support {
namespace {

constexpr float kScale = 0.5f;

class CatchWindowTest : public CatchMatchTest {
protected:
    void SetUp() override {
        if (!desktop::DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<desktop::DesktopApp>(
            desktop::DesktopAppDef{.title = "zelto jewel catch test", .scale = kScale, .softwareRenderer = true, .audio = false});
        if (!app_->Open()) GTEST_SKIP() << "the window could not be opened";
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { app_.reset(); }

    void RunWindow(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) app_->Run(engine(), {.frames = 1});
    }
    size_t Colours() {
        const char* keep = std::getenv("ZELTO_KEEP_SHOTS");
        const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
        const std::string path = (dir / ("zelto-catch-" + std::to_string(::getpid()) + ".png")).string();
        EXPECT_TRUE(app_->SaveScreenshot(path));
        desktop::RgbaImage image;
        EXPECT_TRUE(desktop::PngFile::Read(path, image));
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 61)
            colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
        if (!keep) std::filesystem::remove(path);
        return colours.size();
    }
    // A mouse event at a world point, in window pixels.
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

TEST_F(CatchWindowTest, TheMatchIsDrawnAndTheMouseDragsTheTray) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kCatchGameScene));
    RunWindow([] { return Catch() && Catch()->gameState == GAME_STATE::ON_GAME; }, 600);
    ASSERT_EQ(Catch()->gameState, GAME_STATE::ON_GAME);
    app_->Run(engine(), {.frames = 120});
    EXPECT_GE(Colours(), 6u);

    const engine::Vector3 grip = Tray()->position() + engine::Vector3{0.0f, 1.2f, 0.0f};
    Mouse(SDL_MOUSEBUTTONDOWN, grip);
    app_->Run(engine(), {.frames = 1});
    for (int i = 1; i <= 10; ++i) {
        Mouse(SDL_MOUSEMOTION, grip + engine::Vector3{-0.15f * static_cast<float>(i), 0.0f, 0.0f});
        app_->Run(engine(), {.frames = 1});
    }
    Mouse(SDL_MOUSEBUTTONUP, grip + engine::Vector3{-1.5f, 0.0f, 0.0f});
    app_->Run(engine(), {.frames = 2});
    EXPECT_NEAR(Tray()->position().x, grip.x - 1.5f, 0.1f);
}

} // namespace
} // namespace testing_support
