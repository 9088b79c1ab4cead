#pragma once
// The menu scene's controller. Its broadcasts are inline statics so that the
// shared UI, the login scene and the match screens can join or fire them
// without linking the menu area.
//
// On creation it starts the one-shot clean-up of a flagged player. When the
// scene starts it runs the start-up chain (MenuSceneV2ManagerStart.cpp): the
// ad set-up, the insufficient-ticket pop-up's way to the slot machine, the
// screen's sleep time-out handed back, then the pop-ups of the start, each
// awaited only until it has been created (the announcement board when due,
// the on-boarding tour while it is not complete, the daily reward unless
// this period's is claimed or the player is new, the newbie-quest widget
// without waiting), portrait with the menu music, the push
// registration when the configuration asks for a newer one, the curtain
// lifted after 1 s and, unless the player was created at this sign-in, the
// run's one menu interstitial and the menu banner; every frame it polls the
// back key. It owns the feature buttons and the scene's exits
// (MenuSceneV2ManagerButtons.cpp).
#include <string_view>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class MenuSceneV2Manager : public engine::Component {
public:
    /// Every currency display re-reads the wallet.
    static inline VoidDelegateNoparam DRefreshCurrencyUI;
    /// Every menu item releases the assets it loaded, before the menu is left.
    static inline VoidDelegateNoparam DReleaseReferenceMenu;

    // Set in the scene: the banner slot's placeholder and the two offer walls' entry buttons.
    engine::Handle<engine::GameObject> defaultBanner, adjoePanel, tapJoyPanel;

    /// One scene exit or per-press canvas at a time; cleared by the start-up chain.
    bool _flag = false;
    /// False while the referral or survey canvas is being created.
    bool _isDoneInstantiate = true;
    /// Created on first use, then shown again.
    engine::Handle<engine::GameObject> _canvasSurvey, _canvasReferal;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// When the sign-in flagged the player, clears the flag and creates the
    /// "CleanPlayerData" object, which calls the clean-up once.
    void HandleCleanPlayerData();
    /// Registers the push token the login scene stored, unless this
    /// configuration's registration is done; a failure is only logged.
    void CheckingPushNotifRegistration();
    /// Leaves for the slot machine: the release broadcast, then the scene
    /// change through the loading screen. Nothing while another exit runs.
    void BtnAction_SlotGame();
    /// Leaves for the island as BtnAction_SlotGame does.
    void BtnAction_Island();

    // Feature canvases, created anew on each press under the canvas root (each
    // removes itself when closed); one at a time, and none while an exit runs.
    void ButtonActionOpenGameTask();
    void BtnAction_OpenRaffleCoupon();
    void ButtonActionOpenRoulette();
    void ButtonActionOpenAdjoe();
    void ButtonActionOpenTapJoy();
    void ButtonActionOpenDailyReward();
    /// The referral and survey canvases: created on first use, then shown again.
    void BtnAction_Referal();
    void BtnAction_Survey();
    /// The tier pop-up over the menu (its place is the profile canvas, which
    /// is not in yet), created as the feature canvases.
    void BtnAction_Tier();

    /// The announcement board is due: "P_notifStarter" is 0 or absent, after a
    /// "P_timeStarter" a whole day or more before the server clock, or one that
    /// does not parse, has put it back to 0.
    static bool IsAnnouncementDue();
    /// The MainMenu banner has loaded (or was loaded): shows it, at most once a
    /// visit, and not before the opening has come to the banner (so never to a
    /// player created at this sign-in, and after the first interstitial).
    void OnLoadedBanner();

private:
    /// Warns of the scene references the controller works without.
    void CheckEditorFields();
    void CreateFeatureCanvas(std::string_view key);
    void OpenKeptCanvas(std::string_view key, engine::Handle<engine::GameObject> MenuSceneV2Manager::*slot);
    void LeaveFor(const char* scene);
    bool _bannerDue = false;
    /// The banner listener, the rewarded listeners reset, the ad SDK start.
    void ConfigureAds();
    engine::Routine EnumStartUpChain();
    engine::Routine EnumOpening();
};
