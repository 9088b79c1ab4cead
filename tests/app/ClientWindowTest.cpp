// The client in a real window: these need a display (scripts/test gives them
// a virtual one) and skip without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/ClientScenes.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/desktop/PngFile.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/support/client/ClientTest.hpp"

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

class ClientWindowTest : public testing_support::ClientTest {
protected:
    void SetUp() override {
        if (!desktop::DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<desktop::DesktopApp>(
            desktop::DesktopAppDef{.title = "zelto test", .scale = 0.5f, .softwareRenderer = true, .audio = false});
        if (!app_->Open()) GTEST_SKIP() << "the window could not be opened";
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::string error;
        backend_ = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        ASSERT_TRUE(backend_) << error;
        backend_->Install();
        shot_ = (std::filesystem::temp_directory_path() / ("zelto-client-" + std::to_string(::getpid()) + ".png")).string();
    }
    void TearDown() override {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove(shot_, ec);
    }

    // Runs the window's frames until the login scene has been up for a second.
    void BootToLogin() {
        RegisterClientScenes();
        StartClient();
        for (int i = 0; i < 60 * 20 && engine::SceneManager::GetActiveScene().name != "scene_Login"; ++i)
            app_->Run(engine(), {.frames = 1});
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "scene_Login");
        app_->Run(engine(), {.frames = 90});
    }

    void Click(engine::GameObject* widget) {
        const engine::Vector2 at = app_->mapping().ToWindow(ui::RectTransform::Of(widget)->ScreenRect().center());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = app_->windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        app_->Run(engine(), {.frames = 6});
    }

    std::unique_ptr<desktop::DesktopApp> app_;
    std::unique_ptr<backend::LocalBackend> backend_;
    std::string shot_;
};

TEST_F(ClientWindowTest, TheSplashPassesAndTheLoginScreenIsDrawnInTheWindow) {
    BootToLogin();
    ASSERT_TRUE(app_->SaveScreenshot(shot_));
    desktop::RgbaImage image;
    ASSERT_TRUE(desktop::PngFile::Read(shot_, image));
    EXPECT_EQ(image.width, app_->windowSize().width);
    EXPECT_EQ(image.height, app_->windowSize().height);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.pixels.size() && colours.size() < 3; i += 4 * 97)
        colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
    EXPECT_GE(colours.size(), 2u) << "the screen is not a single colour";
}

TEST_F(ClientWindowTest, AClickOnThePopUpsButtonClosesItAndRunsItsAction) {
    BootToLogin();
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_NE(global, nullptr);
    int closed = 0;
    global->ShowPopUpClose("Gagal mengambil data, silahkan coba kembali.", [&] { ++closed; });
    app_->Run(engine(), {.frames = 3});
    ASSERT_TRUE(global->popUpCanvas && global->popUpCanvas->activeSelf());
    ui::Button* close = global->btnTutupPopUpPortrait.Get();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->gameObject()->activeInHierarchy());
    Click(close->gameObject());
    EXPECT_FALSE(global->popUpCanvas->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(ClientWindowTest, APlayerSignsInByClicksAndReachesTheMenuScene) {
    BootToLogin();
    app_->Run(engine(), {.frames = 60});  // the curtain lifts
    auto clickPath = [&](const char* path) {
        engine::GameObject* widget = Find(path);
        ASSERT_NE(widget, nullptr) << path;
        Click(widget);
    };
    clickPath("CanvasLogin/BtnOpenLogin");
    clickPath("CanvasLogin/LoginMethods/BtnVorkaId");
    engine::GameObject* field = Find("CanvasLogin/VorkaIdPanel/InputVorkaId");
    ASSERT_NE(field, nullptr);
    field->GetComponent<ui::InputField>()->SetText("AB12CD");
    clickPath("CanvasLogin/VorkaIdPanel/BtnMasuk");
    for (int i = 0; i < 60 * 10 && !Find("CanvasLogin/BtnEnterGame"); ++i) app_->Run(engine(), {.frames = 1});
    clickPath("CanvasLogin/BtnEnterGame");
    for (int i = 0; i < 60 * 10 && engine::SceneManager::GetActiveScene().name != "scene_Menu"; ++i)
        app_->Run(engine(), {.frames = 1});
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "scene_Menu");
    app_->Run(engine(), {.frames = 120});
    EXPECT_EQ(TextOf("CanvasMenu/TxtWelcome"), "Halo, Budi!");
    ASSERT_TRUE(app_->SaveScreenshot(shot_));
}

} // namespace
