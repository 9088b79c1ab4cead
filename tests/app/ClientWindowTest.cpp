// The client in a real window: these need a display (scripts/test gives them
// a virtual one) and skip without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/behaviour/CurrencyRewardParticle.hpp"
#include "client/behaviour/CurrencyRewardTemplates.hpp"
#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/games/catch/CatchManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchResultDuelManager.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "client/login/ClientScenes.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/desktop/PngFile.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIObject.hpp"
#include "app/CatchBot.hpp"
#include "tests/support/client/ClientTest.hpp"

// LeakSanitizer looks this function up by its C name and leaves out leaks whose stack passes
// through the named library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// Runs the client against a local backend in a real SDL window. Tests push SDL mouse events into
// the queue and let the app's frames consume them, so input takes the path from window to widget.
class ClientWindowTest : public testing_support::ClientTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is not run, so the tests may rely on
        // app_ and backend_ being set.
        if (!desktop::DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<desktop::DesktopApp>(
            desktop::DesktopAppDef{.title = "zelto test", .scale = 0.5f, .softwareRenderer = true, .audio = false});
        if (!app_->Open()) GTEST_SKIP() << "the window could not be opened";
        // Opening the window queues events of its own. They are collected and dropped so that the
        // first frames see just what the test sends.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::string error;
        backend_ = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:", .realtimeWriter = WriteRealtimeFromServer},
                                               &error);
        ASSERT_TRUE(backend_) << error;
        InstallLocalBackend(*backend_);
        // The process id keeps test processes that run side by side from sharing files.
        shot_ = (std::filesystem::temp_directory_path() / ("zelto-client-" + std::to_string(::getpid()) + ".png")).string();
        // A device that has downloaded nothing yet.
        caches_ = (std::filesystem::temp_directory_path() / ("zelto-client-caches-" + std::to_string(::getpid()))).string();
        // Both caches are redirected before the game starts, so downloads land in this test's
        // folder and each run begins with nothing cached.
        content::ContentCatalog::Main().cache().SetFolder(caches_ + "/content-cache");
        content::AssetBundleLoader::Main().SetCacheFolder(caches_ + "/bundle-cache");
    }
    void TearDown() override {
        // The window goes first, while the backend is still alive as a member of the fixture.
        app_.reset();
        // The error_code overloads do not throw on a file-system error. TearDown also runs after a
        // skip, when the paths may still be empty, and a test need not have written a picture.
        std::error_code ec;
        std::filesystem::remove(shot_, ec);
        std::filesystem::remove_all(caches_, ec);
    }

    // Runs the window's frames until the login scene has been up for a second.
    void BootToLogin() {
        StartGame();
        // Runs one frame at a time so that the loop can stop as soon as the scene changes. The
        // limit is 1200 frames, 20 seconds at 60 a second, and the assertion below reports a
        // timeout.
        for (int i = 0; i < 60 * 20 && engine::SceneManager::GetActiveScene().name != "scene_Login"; ++i)
            app_->Run(engine(), {.frames = 1});
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "scene_Login");
        app_->Run(engine(), {.frames = 90});
    }

    void Click(engine::GameObject* widget) {
        // The widget's centre is in screen pixels while SDL wants window coordinates. The two
        // differ when the window is scaled.
        const engine::Vector2 at = app_->mapping().ToWindow(ui::RectTransform::Of(widget)->ScreenRect().center());
        // Press and release are both queued before a frame runs, at the same point, so they make
        // one click.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = app_->windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a
            // negative value on error.
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        // The events take effect only as frames run, so callers can check the outcome as soon as
        // Click returns.
        app_->Run(engine(), {.frames = 6});
    }

    void ClickPath(const char* path) {
        engine::GameObject* widget = Find(path);
        // A fatal assertion leaves just this helper, before the null widget is used. The calling
        // test goes on unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(widget, nullptr) << path;
        Click(widget);
    }
    // Signs in by clicks with `accountId`; returns once the download prompt of a fresh device is up.
    void SignInByClicks(const char* accountId) {
        app_->Run(engine(), {.frames = 60});  // the curtain lifts
        ClickPath("CanvasLogin/BtnOpenLogin");
        ClickPath("CanvasLogin/LoginMethods/BtnVorkaId");
        engine::GameObject* field = Find("CanvasLogin/VorkaIdPanel/InputVorkaId");
        ASSERT_NE(field, nullptr);
        // The account id is put straight into the field, without keyboard events.
        field->GetComponent<ui::InputField>()->SetText(accountId);
        ClickPath("CanvasLogin/VorkaIdPanel/BtnMasuk");
        // Waits up to 600 frames for a pop-up with text. Which pop-up it is remains for the caller
        // to check.
        for (int i = 0; i < 60 * 10 && PopUpText().empty(); ++i) app_->Run(engine(), {.frames = 1});
    }
    void ClickYes() {
        GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
        ASSERT_NE(global, nullptr);
        // The yes/no pop-up has a portrait and a landscape form. The button has to come from the
        // one on show, since a click on the hidden one's position would miss.
        Click(global->popUpPortraitYesNo->activeInHierarchy() ? global->btnYesPopUpPortrait->gameObject()
                                                              : global->btnYesPopUpLandscape->gameObject());
    }

    std::unique_ptr<desktop::DesktopApp> app_;
    std::unique_ptr<backend::LocalBackend> backend_;
    // Reused for each picture a test takes, so a new screenshot replaces the last one.
    std::string shot_;
    std::string caches_;
};

TEST_F(ClientWindowTest, TheSplashPassesAndTheLoginScreenIsDrawnInTheWindow) {
    BootToLogin();
    ASSERT_TRUE(app_->SaveScreenshot(shot_));
    desktop::RgbaImage image;
    ASSERT_TRUE(desktop::PngFile::Read(shot_, image));
    EXPECT_EQ(image.width, app_->windowSize().width);
    EXPECT_EQ(image.height, app_->windowSize().height);
    std::set<uint32_t> colours;
    // Looks at every 97th pixel, four bytes each, and stops at three colours because two already
    // pass. Each colour is packed into one number: the bytes 20, 30, 60 become 0x141E3C. The alpha
    // byte is left out.
    for (size_t i = 0; i + 3 < image.pixels.size() && colours.size() < 3; i += 4 * 97)
        colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
    EXPECT_GE(colours.size(), 2u) << "the screen is not a single colour";
}

TEST_F(ClientWindowTest, AClickOnThePopUpsButtonClosesItAndRunsItsAction) {
    BootToLogin();
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_NE(global, nullptr);
    int closed = 0;
    // The callback holds a reference to `closed`, so the pop-up has to be answered while this test
    // is still running.
    global->ShowPopUpClose("Gagal mengambil data, silahkan coba kembali.", [&] { ++closed; });
    app_->Run(engine(), {.frames = 3});
    ASSERT_TRUE(global->popUpCanvas && global->popUpCanvas->activeSelf());
    ui::Button* close = global->btnTutupPopUpPortrait.Get();
    ASSERT_NE(close, nullptr);
    // Checked before the click, because a hidden button would make the later failure look like
    // lost input.
    ASSERT_TRUE(close->gameObject()->activeInHierarchy());
    Click(close->gameObject());
    EXPECT_FALSE(global->popUpCanvas->activeSelf());
    EXPECT_EQ(closed, 1);
}

// A menu-like scene: a camera and the coin counter on a camera canvas, the fly-in's target.
void BuildCoinScene() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<engine::Camera>();
    // Far from the coin colour that the test counts, so the backdrop adds nothing to the count.
    camera->backgroundColor = engine::Color::FromBytes(20, 30, 60);
    ui::Canvas* canvas = ui::CreateCanvas("CanvasCurrency", nullptr,
                                          {.renderMode = ui::RenderMode::ScreenSpaceCamera, .worldCamera = camera});
    // Equal to the camera's offset of 10 from z 0.
    canvas->planeDistance = 10.0f;
    // Anchored to the parent's (1, 1) corner. With the centre pivot, an x of -120 and a width of
    // 200 leave 20 units to the parent's edge; a y of -60 and a height of 60 leave 30.
    ui::Text* coins = ui::CreateText("TxtMC", canvas->transform(),
                                     {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-120, -60},
                                      .sizeDelta = {200, 60}, .active = false},
                                     {.fontSize = 34});
    // The tag comes from the same function the reward particle offers for its target, so the two
    // cannot drift apart.
    coins->gameObject()->tag = CurrencyRewardParticle::TargetTag(CURRENCY::MC);
    auto* counter = coins->gameObject()->AddComponent<CurrencyUIDisplayer>();
    counter->txtCurrency = coins;
    counter->currencyType = CURRENCY::MC;
    counter->useEnumeratorSetup = true;
    // The text was created inactive so that the counter has its fields before it wakes. Adding it
    // to an active object would wake it with the defaults.
    coins->gameObject()->SetActive(true);
}

TEST_F(ClientWindowTest, TheCoinFlyInIsDrawnAndItsCounterCountsUpInTheWindow) {
    BootToLogin();
    // The scene has to be registered under its name before it can be loaded by that name.
    engine::SceneManager::RegisterScene("scene_TestCoins", BuildCoinScene);
    engine::SceneManager::LoadScene("scene_TestCoins");
    app_->Run(engine(), {.frames = 3});
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "scene_TestCoins");
    const std::string key = CurrencyRewardTemplateKey(CURRENCY::MC);
    // Points the coin prefab at the template key, so the effect is built from the template
    // registered under it.
    AddressLocationMenu::locPrefabZeltoCoin = content::ResourceLocation{key, key, "GameObject"};

    CurrencyEffect::ShowCurrencyEffect({{"MC", 25}});
    // 20 frames, a third of a second at 60 a second, to catch the burst while it is still on
    // screen.
    app_->Run(engine(), {.frames = 20});
    // The burst and its "+25" in the coin's colour.
    auto coinPixels = [&] {
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this lambda returns the count.
        EXPECT_TRUE(app_->SaveScreenshot(shot_));
        desktop::RgbaImage image;
        EXPECT_TRUE(desktop::PngFile::Read(shot_, image));
        int n = 0;
        // Visits each pixel, unlike the sampled checks elsewhere, since coins are small. A match
        // lies within 8 of (255, 150, 20): green 142 to 158 and blue 12 to 28, for example.
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4)
            n += std::abs(image.pixels[i] - 255) <= 8 && std::abs(image.pixels[i + 1] - 150) <= 8 &&
                         std::abs(image.pixels[i + 2] - 20) <= 8
                     ? 1
                     : 0;
        return n;
    };
    EXPECT_GT(coinPixels(), 300);
    app_->Run(engine(), {.frames = 60 * 3});
    // The stored balance and the text on screen are checked apart, as the counter could lag behind
    // the wallet or stop short of it.
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC), 25);
    EXPECT_EQ(engine::GameObject::Find("TxtMC")->GetComponent<ui::Text>()->text, "25");
    app_->Run(engine(), {.frames = 60 * 2});
    EXPECT_EQ(coinPixels(), 0) << "the effect cleans itself up";
    // A coin that was merely hidden would pass the pixel check, so the catalogue's live instances
    // are counted as well.
    EXPECT_EQ(content::TemplateCatalog::Main().LiveInstanceCount(), 0u);
}

TEST_F(ClientWindowTest, APlayerSignsInByClicksAndReachesTheMenuScene) {
    BootToLogin();
    // Without the wrapper a fatal failure inside the helper would end just the helper, and the
    // test would click on through the wrong screen.
    ASSERT_NO_FATAL_FAILURE(SignInByClicks("AB12CD"));
    // A fresh device is asked before the content is downloaded.
    const std::string prompt = PopUpText();
    // rfind with position 0 tests for a prefix. The start and the end of the text are checked, and
    // the size between them is left open because it depends on the content.
    ASSERT_EQ(prompt.rfind("Ada pembaruan aset sebesar \n[", 0), 0u) << prompt;
    ASSERT_TRUE(prompt.ends_with(" MB],\ningin mengunduh sekarang?")) << prompt;
    ClickYes();
    // and to accept the ads agreement, drawn over the sign-in screen.
    for (int i = 0; i < 60 * 5 && !Find("CanvasAdsAgreement/Panel/BtnAgree"); ++i) app_->Run(engine(), {.frames = 1});
    app_->Run(engine(), {.frames = 2});
    ClickPath("CanvasAdsAgreement/Panel/BtnAgree");
    app_->Run(engine(), {.frames = 2});
    EXPECT_EQ(Find("CanvasAdsAgreement"), nullptr);
    // The answer is stored on the device. The name prompt test sets the same key beforehand to
    // keep this panel away.
    EXPECT_TRUE(storage::SettingsStore::Device().HasKey("P_userAggrement"));
    // The enter button appears some frames after the sign-in completes, so it is polled for up to
    // 600 frames.
    for (int i = 0; i < 60 * 10 && !Find("CanvasLogin/BtnEnterGame"); ++i) app_->Run(engine(), {.frames = 1});
    ClickPath("CanvasLogin/BtnEnterGame");
    for (int i = 0; i < 60 * 10 && engine::SceneManager::GetActiveScene().name != "scene_Menu"; ++i)
        app_->Run(engine(), {.frames = 1});
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "scene_Menu");
    // The scene's name changes before its contents have settled, so the menu gets 120 frames
    // before its texts are read.
    app_->Run(engine(), {.frames = 120});
    EXPECT_EQ(TextOf("CanvasUpDown/Header/ImgPanelUpCurrency/TxtGolden"), "4") << "the menu shows Budi's wallet";
    EXPECT_EQ(TextOf("CanvasMainMenuEvent/MainScroll/Content/BtnAllGame/Text"), "Semua");
    ASSERT_TRUE(app_->SaveScreenshot(shot_));
}

} // namespace

namespace {

TEST_F(ClientWindowTest, APlayerWithoutANameSeesTheNamePromptDrawnAndCancelsItByClick) {
    // The template and both settings have to be in place before the game boots, since the sign-in
    // flow depends on them.
    RegisterDisplayNamePromptTemplate(content::TemplateCatalog::Main());
    storage::SettingsStore::Device().SetInt("P_asbVersion", 1);  // no login background this time
    storage::SettingsStore::Device().SetInt("P_userAggrement", 1);  // the ads agreement answered before
    BootToLogin();
    ASSERT_NO_FATAL_FAILURE(SignInByClicks("NW78IJ"));
    ClickYes();
    for (int i = 0; i < 60 * 10 && !Find("CanvasLogin/CanvasUpdateName"); ++i) app_->Run(engine(), {.frames = 1});
    engine::GameObject* panel = Find("CanvasLogin/CanvasUpdateName/Panel");
    ASSERT_NE(panel, nullptr);
    // Gives the panel half a second at 60 frames a second to be drawn before the picture is taken.
    app_->Run(engine(), {.frames = 30});
    ASSERT_TRUE(app_->SaveScreenshot(shot_));
    desktop::RgbaImage image;
    ASSERT_TRUE(desktop::PngFile::Read(shot_, image));
    // The panel's light colour at a point of the panel that no text covers.
    const engine::Rect rect = ui::RectTransform::Of(panel)->ScreenRect();
    const engine::Vector2 at = app_->mapping().ToWindow({rect.x + 8, rect.y + 8});
    // Rows are stored one after another with four bytes a pixel. In an image 360 wide the point
    // (10, 20) is at (20 * 360 + 10) * 4 = 28840. Window coordinates serve as image coordinates
    // because a screenshot has the window's size.
    const size_t pixel = (static_cast<size_t>(at.y) * image.width + static_cast<size_t>(at.x)) * 4;
    // Guards the reads below, which would run past the buffer if the panel lay outside the window.
    ASSERT_LT(pixel + 2, image.pixels.size());
    EXPECT_GE(image.pixels[pixel], 240);
    EXPECT_GE(image.pixels[pixel + 1], 235);
    ClickPath("CanvasLogin/CanvasUpdateName/Panel/BtnBatal");
    app_->Run(engine(), {.frames = 2});
    EXPECT_EQ(Find("CanvasLogin/CanvasUpdateName"), nullptr);
}

} // namespace

namespace {

// The whole road in the window, by mouse: every screen on it is saved as a
// picture (kept in $ZELTO_KEEP_SHOTS when set) and must be more than a backdrop.
class RoadWindowTest : public ClientWindowTest {
protected:
    void Shot(const std::string& name) {
        // Two frames, so that the last change made by the test is on screen before the picture is
        // taken.
        app_->Run(engine(), {.frames = 2});
        const char* keep = std::getenv("ZELTO_KEEP_SHOTS");
        const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
        // The running number keeps the pictures in the order of the road, starting with
        // zelto-road-1-login.png.
        const std::string path = (dir / ("zelto-road-" + std::to_string(++shots_) + "-" + name + ".png")).string();
        ASSERT_TRUE(app_->SaveScreenshot(path));
        desktop::RgbaImage image;
        ASSERT_TRUE(desktop::PngFile::Read(path, image));
        std::set<uint32_t> colours;
        // Samples every 61st pixel. Unlike a plain check for two colours, three are needed, so a
        // backdrop with one shape on it does not pass.
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 61)
            colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
        EXPECT_GE(colours.size(), 3u) << name;
        if (!keep) std::filesystem::remove(path);
    }
    void RunUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is tested before each frame, so nothing runs if it already holds. Reaching
        // maxFrames is not a failure here; callers assert the condition afterwards where it
        // matters.
        for (int i = 0; i < maxFrames && !done(); ++i) app_->Run(engine(), {.frames = 1});
    }
    static bool Shown(const char* path) {
        // Finding an object is not enough, because a panel can exist while it or a parent is
        // inactive. Being static, this can be called from lambdas that capture nothing.
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Until the scene is active and the curtain over it has gone.
    void RunUntilScene(const char* scene) {
        RunUntil([scene] {
            return engine::SceneManager::GetActiveScene().name == scene && !GlobalScriptScene::Instance->IsActiveLoadingObject();
        }, 60 * 15);
        // The wait ends on success or timeout alike. Two assertions tell a scene that did not load
        // from a curtain that did not lift.
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene);
        ASSERT_FALSE(GlobalScriptScene::Instance->IsActiveLoadingObject());
    }
    // A mouse event at a screen point.
    void Mouse(Uint32 type, engine::Vector2 screen) {
        const engine::Vector2 at = app_->mapping().ToWindow(screen);
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so just the member that belongs to the type is filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = app_->windowId();
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
            // Marks the left button as held during the move, which makes it a drag and not a
            // hover.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = app_->windowId();
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        // Only queues the event. The caller runs the frame that delivers it, so a drag can send
        // one event per frame.
        SDL_PushEvent(&e);
    }
    // Counts the pictures of one test, since each test gets a fresh fixture.
    int shots_ = 0;
};

TEST_F(RoadWindowTest, SignInPayATierPlayTheJewelCatchSeeTheDuelAndComeBackByMouse) {
    BootToLogin();
    app_->Run(engine(), {.frames = 60});
    Shot("login");
    ClickPath("CanvasLogin/BtnOpenLogin");
    Shot("sign-in-methods");
    ClickPath("CanvasLogin/LoginMethods/BtnVorkaId");
    engine::GameObject* field = Find("CanvasLogin/VorkaIdPanel/InputVorkaId");
    ASSERT_NE(field, nullptr);
    field->GetComponent<ui::InputField>()->SetText("AB12CD");
    Shot("account-id");
    ClickPath("CanvasLogin/VorkaIdPanel/BtnMasuk");
    RunUntil([] { return !PopUpText().empty(); }, 60 * 10);
    Shot("download-prompt");
    ClickYes();
    RunUntil([] { return Find("CanvasAdsAgreement/Panel/BtnAgree") != nullptr; }, 60 * 5);
    Shot("ads-agreement");
    ClickPath("CanvasAdsAgreement/Panel/BtnAgree");
    RunUntil([] { return Find("CanvasLogin/BtnEnterGame") != nullptr; }, 60 * 10);
    Shot("enter-button");
    ClickPath("CanvasLogin/BtnEnterGame");
    // Also waits for the curtain to go, because clicks on the menu would otherwise land while it
    // is still covered.
    ASSERT_NO_FATAL_FAILURE(RunUntilScene("scene_Menu"));
    // The home row comes shuffled: the jewel catch's card by its game.
    RunUntil([] { return GameCard("game_catch") != nullptr; }, 60 * 5);
    app_->Run(engine(), {.frames = 30});
    Shot("menu-home");

    ASSERT_NE(GameCard("game_catch"), nullptr);
    // Handed to the event system directly, without an SDL mouse event.
    ui::EventSystem::Click(GameCard("game_catch"));
    app_->Run(engine(), {.frames = 20});
    Shot("event-page");
    ClickPath("CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PropertyList/Content/UnitProperty0/BtnPlay");
    app_->Run(engine(), {.frames = 20});
    ASSERT_TRUE(Shown("CanvasDetailTurnament"));
    Shot("tournament-rules");
    ClickPath("CanvasDetailTurnament/Panel/BtnClose");
    constexpr const char* kTier = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PopupProperty";
    // Closing the rules must uncover the tier pop-up, where the ticket is paid.
    ASSERT_TRUE(Shown(kTier));
    Shot("tier-popup");

    // Short of golden tickets: the pop-up offers the slot machine; closed, the tickets come back.
    const int golden = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
    // SET replaces the amount instead of adding to it, so this empties the wallet whatever it
    // held.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 0, CHANGE_TYPE::SET, false);
    ClickPath("CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PopupProperty/Panel/BtnGoldenTicket");
    RunUntil([] { return Shown("CanvasInsuffTicketVerti/PanelPopup/Panel/ContentParent/TG"); }, 60);
    ASSERT_TRUE(Shown("CanvasInsuffTicketVerti/PanelPopup/Panel/ContentParent/TG"));
    Shot("insufficient-tickets");
    ClickPath("CanvasInsuffTicketVerti/PanelPopup/Panel/BtnClose");
    EXPECT_FALSE(Shown("CanvasInsuffTicketVerti/PanelPopup"));
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, golden, CHANGE_TYPE::SET, false);
    // The same button as before, now with tickets in the wallet, so this time the click leads on
    // to matchmaking.
    ClickPath("CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PopupProperty/Panel/BtnGoldenTicket");

    // The matchmaking wait, then the match with its interface.
    RunUntil([] { return Find("CanvasMatchWait") != nullptr; }, 60 * 10);
    ASSERT_NE(Find("CanvasMatchWait"), nullptr);
    app_->Run(engine(), {.frames = 40});
    Shot("matchmaking-wait");
    // Looks the manager up again on each call. It is null until the match exists, and a stored
    // pointer could outlive its scene.
    auto game = [] { return engine::GameObject::FindObjectOfType<CatchManager>(); };
    RunUntil([&] { return game() && game()->gameState == GAME_STATE::ON_GAME; }, 60 * 10);
    ASSERT_TRUE(game() && game()->gameState == GAME_STATE::ON_GAME);
    app_->Run(engine(), {.frames = 120});
    Shot("game");
    ClickPath("CanvasGame/BtnPause");
    RunUntil([] { return Shown("CanvasPause/ContentPause"); }, 30);
    Shot("pause");
    ClickPath("CanvasPause/ContentPause/BtnResume");
    // Waits for the game clock to be back at full speed before the finger goes down.
    RunUntil([&] { return engine::Time::timeScale() == 1.0f; }, 60 * 4);

    // The scripted finger holds the character and follows the lowest jewel to the end.
    bool down = false;
    engine::Vector2 at{};
    // Ends when the match does, or after 4200 frames, 70 seconds at 60 a second, so a match that
    // hangs cannot hang the test.
    for (int frame = 0; frame < 60 * 70 && !GameManagerPVP::IsGameOver; ++frame) {
        // In a frame with no finger position, or outside play, no event is sent and the finger
        // stays where it was.
        if (auto finger = CatchBot::Finger(); finger && game()->gameState == GAME_STATE::ON_GAME) {
            at = *finger;
            // The first event presses and the later ones move, which the game sees as a single
            // finger held down throughout.
            Mouse(down ? SDL_MOUSEMOTION : SDL_MOUSEBUTTONDOWN, at);
            down = true;
        }
        app_->Run(engine(), {.frames = 1});
        // Exactly one picture, 1200 frames in, while jewels are falling.
        if (frame == 60 * 20) Shot("game-playing");
    }
    // Released at the last point sent, so the button does not stay down for the clicks on the
    // result screen.
    Mouse(SDL_MOUSEBUTTONUP, at);
    // The loop above also ends on its frame limit, so the end of the match has to be confirmed.
    ASSERT_TRUE(GameManagerPVP::IsGameOver);
    EXPECT_GT(GameScoreManagerPVP::Instance->CurrentScore.Get(), 0);

    // The duel result: counting, then the server's outcome.
    auto duel = [] { return engine::GameObject::FindObjectOfType<MatchResultDuelManager>(); };
    // The manager is tested for null first, as it does not exist until the result screen is up.
    RunUntil([&] { return duel() && duel()->isShowUIResult(); }, 60 * 10);
    ASSERT_TRUE(duel() && duel()->isShowUIResult());
    app_->Run(engine(), {.frames = 40});
    Shot("duel-countdown");
    RunUntil([&] { return duel()->panelStateResult->activeInHierarchy(); }, 60 * 15);
    ASSERT_TRUE(duel()->panelStateResult->activeInHierarchy());
    app_->Run(engine(), {.frames = 60});
    Shot("duel-outcome");

    // Out by the close button and the pop-up's yes, to the menu's home tab.
    RunUntil([&] { return duel()->btnClose->activeInHierarchy(); }, 60 * 5);
    ClickPath("CanvasResult/BtnClose");
    EXPECT_EQ(PopUpText(), "Kembali ke menu sekarang ?");
    Shot("back-to-menu-prompt");
    ClickYes();
    ASSERT_NO_FATAL_FAILURE(RunUntilScene("scene_Menu"));
    RunUntil([] { return GameCard("game_catch") != nullptr; }, 60 * 5);
    app_->Run(engine(), {.frames = 30});
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    // One ticket was paid for the match and the emptied wallet was restored, so a start of 4 must
    // show 3. A second charge, or one taken during the shortage, would show here.
    EXPECT_EQ(TextOf("CanvasUpDown/Header/ImgPanelUpCurrency/TxtGolden"), std::to_string(golden - 1));
    Shot("menu-again");
}

} // namespace
