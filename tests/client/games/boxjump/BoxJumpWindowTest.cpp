// The box-jump match in a real window: the scene is drawn, and a mouse click
// on the sky, reaching the game as touch 0, makes the character jump. It
// needs a display and skips without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/desktop/PngFile.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Screen.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"

namespace testing_support {
namespace {

constexpr float kScale = 0.5f;

class BoxJumpWindowTest : public BoxJumpMatchTest {
protected:
    void SetUp() override {
        if (!desktop::DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<desktop::DesktopApp>(
            desktop::DesktopAppDef{.title = "zelto box jump test", .scale = kScale, .softwareRenderer = true, .audio = false});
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
        const std::string path = (dir / ("zelto-boxjump-" + std::to_string(::getpid()) + ".png")).string();
        EXPECT_TRUE(app_->SaveScreenshot(path));
        desktop::RgbaImage image;
        EXPECT_TRUE(desktop::PngFile::Read(path, image));
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 61)
            colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
        if (!keep) std::filesystem::remove(path);
        return colours.size();
    }
    static void Click(Uint32 type, engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        SDL_Event e{};
        e.type = type;
        e.button.x = static_cast<int>(screen.x * kScale);
        e.button.y = static_cast<int>((static_cast<float>(engine::Screen::height()) - screen.y) * kScale);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<desktop::DesktopApp> app_;
};

TEST_F(BoxJumpWindowTest, TheMatchIsDrawnAndAMouseClickJumps) {
    Install(QuietTuning());
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kBoxJumpGameScene));
    RunWindow([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 600);
    ASSERT_EQ(Game()->gameState, GAME_STATE::ON_GAME);
    app_->Run(engine(), {.frames = 30});
    EXPECT_GE(Colours(), 6u);
    ASSERT_TRUE(Character()->isAllowJump());
    const float ground = Character()->transform()->position().y;
    Click(SDL_MOUSEBUTTONDOWN, {1.0f, 1.0f, 0.0f});
    app_->Run(engine(), {.frames = 1});
    Click(SDL_MOUSEBUTTONUP, {1.0f, 1.0f, 0.0f});
    app_->Run(engine(), {.frames = 10});
    EXPECT_FALSE(Character()->isAllowJump());
    EXPECT_GT(Character()->transform()->position().y, ground + 0.5f) << "in the air";
}

} // namespace
} // namespace testing_support
