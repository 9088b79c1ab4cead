/*
 * Drives the run-wide object's message pop-ups, wait overlay and back key, and checks what is
 * visible after each step. The fixture builds the object in portrait, and State() reduces the
 * pop-up objects to seven flags that are compared with named constants. Tests show a pop-up, press
 * its button and then compare flags, caller actions and recorded click sounds. The layout follows
 * a shared orientation flag read at each show, so a test sets that flag first. The last tests
 * cover duplicate copies, destruction and scene changes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/models/CurrencyNotificationHook.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/global/GlobalFixture.hpp"

using audio::AudioOperation;
using audio::AudioRecorder;

namespace {

// What the pop-up canvas shows.
struct CanvasState {
    // The order is fixed: the constants below and the list returned by State() fill these flags by
    // position, so swapping two names would silently change what the tests compare.
    bool canvas, notif, icon, portraitClose, portraitYesNo, landscapeClose, landscapeYesNo;
    bool operator==(const CanvasState&) const = default;
};

// Lets a failed comparison print the flags by name; without it the test library would have no
// readable form for the struct.
std::ostream& operator<<(std::ostream& os, const CanvasState& s) {
    return os << "{canvas " << s.canvas << ", notif " << s.notif << ", icon " << s.icon << ", pClose " << s.portraitClose
              << ", pYesNo " << s.portraitYesNo << ", lClose " << s.landscapeClose << ", lYesNo " << s.landscapeYesNo << "}";
}

constexpr CanvasState kHidden{false, false, false, false, false, false, false};
// The canvas is on with neither a message nor the busy icon. This is the state between a keep-wait
// button and whatever the caller's flow shows next.
constexpr CanvasState kBackdropOnly{true, false, false, false, false, false, false};
constexpr CanvasState kWait{true, false, true, false, false, false, false};
constexpr CanvasState kPortraitClose{true, true, false, true, false, false, false};
constexpr CanvasState kPortraitYesNo{true, true, false, false, true, false, false};
constexpr CanvasState kLandscapeClose{true, true, false, false, false, true, false};
constexpr CanvasState kLandscapeYesNo{true, true, false, false, false, false, true};

class GlobalPopUpTest : public global_test::GlobalFixture {
protected:
    // Portrait is set before anything is shown because the layout is chosen from this flag at each
    // show. Tests that need landscape change it themselves.
    GlobalPopUpTest() {
        TemporaryData::eventPropertyOnScore.isPortrait = true;
        global = CreateGlobal();
    }

    CanvasState State() const {
        // What can be seen: an object counts only while everything above it is on.
        auto shown = [](const engine::Handle<engine::GameObject>& h) { return h && h->activeInHierarchy(); };
        // Positional, in the order of the struct's flags. A layout whose own switch is on still
        // reads false when its parent is off, as the test of DisablePopupNotif relies on.
        return {shown(global->popUpCanvas),        shown(global->popUpNotif),          shown(global->loadingIcon),
                shown(global->popUpPortraitClose), shown(global->popUpPortraitYesNo), shown(global->popUpLandscapeClose),
                shown(global->popUpLandscapeYesNo)};
    }
    // The recorder keeps adding up during a test, so a test that presses several buttons must
    // compare with a count taken before the press.
    int Clicks() const { return AudioRecorder::Count(AudioOperation::Play, "sfx_click", "AudioSFX1"); }

    GlobalScriptScene* global = nullptr;
};

TEST_F(GlobalPopUpTest, CloseWithoutActionHidesTheCanvasAndClicks) {
    EXPECT_EQ(State(), kHidden);
    global->ShowPopUpClose("Terjadi kesalahan pada server [<b>X</b>] , silahkan coba lagi.");
    EXPECT_EQ(State(), kPortraitClose);
    EXPECT_EQ(global->txtMessagePortraitClose->text, "Terjadi kesalahan pada server [<b>X</b>] , silahkan coba lagi.")
        << "rich text kept verbatim";
    // The message goes to both layouts although just one is shown, so the hidden landscape text
    // must match too.
    EXPECT_EQ(global->txtMessageLandscapeClose->text, global->txtMessagePortraitClose->text);
    EXPECT_EQ(global->popupBackgroundColor->color, (engine::Color{0, 0, 0, 0.58f}));

    // Press() reports whether the button took the press. A hidden button returns false, so this
    // also proves that the portrait button is reachable.
    ASSERT_TRUE(global->btnTutupPopUpPortrait->Press());
    EXPECT_EQ(State(), kHidden);
    EXPECT_EQ(Clicks(), 1);
}

// The button first changes the canvas and then calls the action, so an action may open another
// pop-up or the wait overlay without having it closed again behind it.
TEST_F(GlobalPopUpTest, ButtonsStepFirstThenTheCallersAction) {
    struct Case {
        const char* name;
        bool yesNo;
        bool keepWait;
        bool pressYes;  // for the two-button pop-up
        CanvasState afterPress;
        // For the one-button pop-up the single action is recorded as yesRan, so noRan stays false
        // in those rows.
        bool yesRan, noRan;
    };
    // Keep-wait matters for close and yes, not for no. With the flag set, yes goes from
    // kPortraitYesNo to kBackdropOnly, while no goes to kHidden because a refusal starts no flow
    // to wait for.
    const Case cases[] = {
        {"close", false, false, false, kHidden, true, false},
        {"close keep-wait", false, true, false, kBackdropOnly, true, false},
        {"yes", true, false, true, kHidden, true, false},
        {"yes keep-wait", true, true, true, kBackdropOnly, true, false},
        {"no", true, false, false, kHidden, false, true},
        {"no keep-wait closes everything", true, true, false, kHidden, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A keep-wait row leaves the backdrop on, so the canvas is hidden again before the next
        // row begins.
        global->SetPopupWait(false);
        // Each action stores the state it sees at the moment it runs. Checking after the press
        // alone could not tell whether the canvas changed before or after the action.
        std::vector<CanvasState> seenByAction;
        bool yesRan = false, noRan = false;
        auto yes = [&] { yesRan = true; seenByAction.push_back(State()); };
        auto no = [&] { noRan = true; seenByAction.push_back(State()); };
        const int clicksBefore = Clicks();
        if (c.yesNo) {
            global->ShowPopUpYesNo("Yakin?", yes, no, c.keepWait);
            EXPECT_EQ(State(), kPortraitYesNo);
            ASSERT_TRUE((c.pressYes ? global->btnYesPopUpPortrait : global->btnNoPopUpPortrait)->Press());
        } else {
            global->ShowPopUpClose("Pesan", yes, c.keepWait);
            ASSERT_TRUE(global->btnTutupPopUpPortrait->Press());
        }
        EXPECT_EQ(State(), c.afterPress);
        EXPECT_EQ(yesRan, c.yesRan);
        EXPECT_EQ(noRan, c.noRan);
        // Exactly one action may run per press, and this must hold before the first element is
        // read below.
        ASSERT_EQ(seenByAction.size(), 1u);
        EXPECT_EQ(seenByAction[0], c.afterPress) << "the pop-up is gone when the action runs";
        EXPECT_EQ(Clicks(), clicksBefore + 1);
    }
}

TEST_F(GlobalPopUpTest, KeepWaitBackdropStaysUntilTheFlowSwitchesTheOverlay) {
    // The yes action turns the wait overlay on while the keep-wait backdrop is still up, so the
    // dark background does not drop out between the question and the busy icon. The no action may
    // be null.
    global->ShowPopUpYesNo("Tukar tiket?", [&] { global->SetPopupWait(true); }, nullptr, true);
    global->btnYesPopUpPortrait->Press();
    EXPECT_EQ(State(), kWait) << "the yes flow's own overlay follows the dark backdrop";
    global->SetPopupWait(false);
    EXPECT_EQ(State(), kHidden);
}

TEST_F(GlobalPopUpTest, WaitOverlayAndPopUpReplaceEachOther) {
    global->SetPopupWait(true);
    EXPECT_EQ(State(), kWait);
    EXPECT_EQ(global->popupBackgroundColor->color, (engine::Color{0, 0, 0, 0.58f}));

    bool ran = false;
    // The message takes over the same canvas: the icon goes off and the notification goes on, so
    // the two are not shown together.
    global->ShowPopUpClose("Gagal", [&] { ran = true; });
    EXPECT_EQ(State(), kPortraitClose) << "the busy indicator gives way to the message";

    // Turning the wait off hides the whole canvas, including a pop-up that replaced the overlay. A
    // flow that reports an error must therefore end its wait before showing the message, or the
    // message is lost.
    global->SetPopupWait(false);
    EXPECT_EQ(State(), kHidden) << "hiding the overlay closes the pop-up";
    EXPECT_FALSE(ran) << "without running its action";
    EXPECT_EQ(Clicks(), 0);

    // The second argument makes the background fully transparent. The default call above uses
    // black at 0.58 opacity.
    global->SetPopupWait(true, true);
    EXPECT_EQ(global->popupBackgroundColor->color, engine::Color::clear());
}

TEST_F(GlobalPopUpTest, ASecondPopUpRewiresTheButtonsOfTheFirst) {
    int first = 0, second = 0;
    global->ShowPopUpClose("satu", [&] { ++first; });
    // Showing again replaces the run-time listener instead of adding one. If listeners piled up,
    // the press below would run both actions and first would become 1.
    global->ShowPopUpClose("dua", [&] { ++second; });
    EXPECT_EQ(global->txtMessagePortraitClose->text, "dua");
    global->btnTutupPopUpPortrait->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Listeners wired by the template survive the rewiring.
    int persistent = 0;
    global->btnTutupPopUpPortrait->onClick.AddPersistentListener([&] { ++persistent; });
    // Shown without an action, which must also remove the listener of "dua"; otherwise second
    // would reach 2 on the next press.
    global->ShowPopUpClose("tiga");
    global->btnTutupPopUpPortrait->Press();
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(GlobalPopUpTest, OrientationPicksTheLayoutAtEachShow) {
    TemporaryData::eventPropertyOnScore.isPortrait = false;
    bool ran = false;
    global->ShowPopUpClose("lanskap", [&] { ran = true; });
    EXPECT_EQ(State(), kLandscapeClose);
    EXPECT_EQ(global->txtMessageLandscapeClose->text, "lanskap");
    // A press on the hidden layout is refused and does not run the action, so the landscape press
    // below is what sets ran.
    EXPECT_FALSE(global->btnTutupPopUpPortrait->Press()) << "the portrait layout is hidden";
    ASSERT_TRUE(global->btnTutupPopUpLandscape->Press());
    EXPECT_TRUE(ran);

    global->ShowPopUpYesNo("lanskap?", nullptr, nullptr);
    EXPECT_EQ(State(), kLandscapeYesNo);
    // Both callbacks are null here, so this press also checks that a button without an action can
    // be used.
    global->btnNoPopUpLandscape->Press();

    TemporaryData::eventPropertyOnScore.isPortrait = true;  // back in the menu
    global->ShowPopUpYesNo("potret?", nullptr, nullptr);
    EXPECT_EQ(State(), kPortraitYesNo);
}

TEST_F(GlobalPopUpTest, IsActiveCanvasPopupClosesSilently) {
    EXPECT_FALSE(global->IsActiveCanvasPopup());
    bool ran = false;
    global->ShowPopUpClose("x", [&] { ran = true; });
    // Despite its name, the call changes state: it returns true when the canvas was on and turns
    // it off in the same step. A second call therefore returns false, and neither the action nor
    // the click sound runs.
    EXPECT_TRUE(global->IsActiveCanvasPopup());
    EXPECT_FALSE(global->popUpCanvas->activeSelf());
    EXPECT_FALSE(global->IsActiveCanvasPopup());
    EXPECT_FALSE(ran);
    EXPECT_EQ(Clicks(), 0);
    global->SetPopupWait(true);
    EXPECT_TRUE(global->IsActiveCanvasPopup()) << "the wait overlay counts too";

    global->ShowPopUpClose("y");
    // Switches off the parent of the layouts, not the layout. State() then reports the layout as
    // hidden, while its own activeSelf() stays true.
    global->DisablePopupNotif();
    EXPECT_EQ(State(), kBackdropOnly);
    EXPECT_TRUE(global->popUpPortraitClose->activeSelf()) << "the layout itself is left as it was";
}

TEST_F(GlobalPopUpTest, EachLayoutFitsItsScreenAndTakesTheTapsOverTheScene) {
    // A scene button under the pop-up.
    ui::Canvas* scene = ui::CreateCanvas("CanvasScene");
    int sceneTaps = 0;
    // Stretched over its canvas, so it lies beneath both pop-up layouts and would take a tap that
    // the backdrop let through.
    ui::Button* under = ui::CreateButton("BtnUnder", scene->transform(), ui::RectSpec::Stretch());
    under->onClick.AddListener([&] { ++sceneTaps; });

    struct Case {
        engine::ScreenOrientation screen;
        bool portrait;
        // Pointers to members let one loop check both layouts, reading the panel and the button
        // from the same object.
        engine::Handle<engine::GameObject> GlobalScriptScene::*panel;
        engine::Handle<ui::Button> GlobalScriptScene::*button;
    };
    const Case cases[] = {
        {engine::ScreenOrientation::Portrait, true, &GlobalScriptScene::popUpPortraitClose, &GlobalScriptScene::btnTutupPopUpPortrait},
        {engine::ScreenOrientation::LandscapeLeft, false, &GlobalScriptScene::popUpLandscapeClose,
         &GlobalScriptScene::btnTutupPopUpLandscape},
    };
    for (const Case& c : cases) {
        // The screen's shape and the orientation flag are separate inputs: the first gives the
        // bounds checked below, the second picks the layout. Both must be set or the panel is
        // measured against the wrong screen.
        engine::Screen::SetOrientation(c.screen);
        TemporaryData::eventPropertyOnScore.isPortrait = c.portrait;
        global->ShowPopUpClose("Tunggu 5 detik lagi untuk refresh.");
        Step();
        const engine::Rect panel = ui::RectTransform::Of((global->*c.panel).Get())->ScreenRect();
        EXPECT_GE(panel.x, 0.0f);
        EXPECT_GE(panel.y, 0.0f);
        EXPECT_LE(panel.xMax(), static_cast<float>(engine::Screen::width()));
        EXPECT_LE(panel.yMax(), static_cast<float>(engine::Screen::height()));
        // The click is aimed at the scene button but is not delivered while the canvas is up. The
        // next click, on the pop-up's own button, is.
        EXPECT_FALSE(ui::EventSystem::Click(under->gameObject())) << "the backdrop blocks the scene";
        EXPECT_TRUE(ui::EventSystem::Click((global->*c.button)->gameObject()));
        EXPECT_EQ(State(), kHidden);
    }
    // Must come before the last click, which does reach the button and raises the count to 1.
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_TRUE(ui::EventSystem::Click(under->gameObject())) << "the hidden canvas lets taps through";
}

// Polls the back key every frame, as the menu, island and slot-machine scenes do.
class BackKeyPoller : public engine::Component {
public:
    void Update() override {
        // The handle is checked each frame because the poller lives on its own object and may
        // outlast the run-wide one.
        if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->EscapeButtonExit();
    }
};

TEST_F(GlobalPopUpTest, BackKeyClosesAPopUpFirstThenPromptsTheExit) {
    // The exit passes through this scene. It is registered empty, so no loading logic runs in it
    // and the recorded destination can be read afterwards.
    engine::SceneManager::RegisterScene("scene_Loading", [] {});
    engine::GameObject::Create("Menu")->AddComponent<BackKeyPoller>();
    DataCenter::sdkConfig.useOnAppQuit = true;
    global->ShowPopUpClose("buka");
    Step();

    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(State(), kHidden) << "the first press only closes the pop-up";

    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(State(), kPortraitYesNo);
    EXPECT_EQ(global->txtMessagePortraitYesNo->text, "Are you sure you want to exit the application?");
    // The key counts as pressed for one frame. If it were still seen here, the prompt just opened
    // would be closed again.
    Step();
    EXPECT_EQ(State(), kPortraitYesNo) << "one prompt per press";

    global->btnYesPopUpPortrait->Press();
    EXPECT_EQ(State(), kHidden) << "the exit hides the overlay";
    EXPECT_TRUE(global->IsActiveLoadingObject());
    // The destination is recorded when the curtain's 0.7 seconds are over, not when the yes button
    // is pressed.
    RunFor(0.7);
    EXPECT_EQ(TemporaryData::destinationScene, "scene_ExitApp");
}

TEST_F(GlobalPopUpTest, BackKeyDoesNothingWithTheSwitchOff) {
    engine::GameObject::Create("Menu")->AddComponent<BackKeyPoller>();
    DataCenter::sdkConfig.useOnAppQuit = false;
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(State(), kHidden);
    // With the switch off the key is ignored entirely: it neither prompts for the exit nor closes
    // an open message.
    global->ShowPopUpClose("tetap");
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(State(), kPortraitClose) << "an open pop-up stays open";
}

TEST_F(GlobalPopUpTest, ALaterCopyDestroysItselfAndTheFirstKeepsItsState) {
    global->PlayAudioMusic();
    global->StartServerClock();
    TemporaryData::delay_GetFriendList = 10;
    ASSERT_TRUE(CurrencyNotificationHook::CheckNotifTicket);

    // The copy gives way at once, as the handle still names the first object, but it is removed
    // during the next frame. Its pointer must not be used after that Step().
    GlobalScriptScene* copy = CreateGlobal();
    EXPECT_EQ(G(), global);
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GlobalScriptScene>().size(), 1u);
    EXPECT_EQ(G(), global);
    (void)copy;
    EXPECT_EQ(global->audioBGMName(), "bgm_menu");
    EXPECT_TRUE(global->IsServerClockRunning());
    EXPECT_TRUE(CurrencyNotificationHook::CheckNotifTicket) << "the copy's destruction leaves the hook";
    // Calling the hook after the copy has gone checks that it still leads to a live object.
    CurrencyNotificationHook::NotifyTicket();

    // Destroying the real holder must clear the handle and both hooks, or a later notification
    // would call into an object that no longer exists.
    engine::GameObject::Destroy(global->gameObject());
    Step();
    EXPECT_EQ(G(), nullptr);
    EXPECT_FALSE(CurrencyNotificationHook::CheckNotifTicket);
    EXPECT_FALSE(CurrencyNotificationHook::CheckNotifAdsSlot);
}

TEST_F(GlobalPopUpTest, SurvivesSceneChanges) {
    engine::SceneManager::RegisterScene("other", [] {});
    engine::SceneManager::LoadScene("other");
    Step();
    EXPECT_EQ(G(), global);
    EXPECT_EQ(global->gameObject()->sceneName(), "DontDestroyOnLoad");
}

} // namespace
