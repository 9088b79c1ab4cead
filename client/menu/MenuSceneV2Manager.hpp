#pragma once
// The menu scene's controller. Its broadcasts are inline statics so that the
// shared UI, the login scene and the match screens can join or fire them
// without linking the menu area.
//
// On creation it starts the one-shot clean-up of a flagged player. When the
// scene starts it runs the start-up chain (MenuSceneV2ManagerStart.cpp): the
// ad set-up, the insufficient-ticket pop-up's way to the slot machine, the screen's sleep
// time-out handed back, the on-boarding tour while it is not complete, the
// newbie-quest widget while a quest is available, portrait with the menu
// music, the push registration when the configuration
// asks for a newer one, then the curtain lifted after 1 s and, unless the
// player was created at this sign-in, the run's one menu interstitial and the
// menu banner; every frame it
// polls the back key. It owns the scene's exits.
#include <optional>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

class MenuSceneV2Manager : public engine::Component {
public:
    /// Every currency display re-reads the wallet.
    static inline VoidDelegateNoparam DRefreshCurrencyUI;
    /// Every menu item releases the assets it loaded, before the menu is left.
    static inline VoidDelegateNoparam DReleaseReferenceMenu;

    /// One scene exit or per-press canvas at a time; cleared by the start-up chain.
    bool _flag = false;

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
    /// Creates the mission screen under the canvas root (anew on each press;
    /// it removes itself when closed). Nothing while an exit or a creation runs.
    void BtnAction_GameTask();
    /// Creates the daily-reward panel under the canvas root, as the missions.
    void BtnAction_DailyReward();
    /// The tier pop-up over the menu (its place is the profile canvas, which
    /// is not in yet).
    void BtnAction_Tier();

    /// The MainMenu banner has loaded (or was loaded): shows it, at most once a
    /// visit, and not before the opening has come to the banner (so never to a
    /// player created at this sign-in, and after the first interstitial).
    void OnLoadedBanner();

private:
    bool _bannerDue = false;
    /// The banner listener, the rewarded listeners reset, the ad SDK start.
    void ConfigureAds();
    /// A feature canvas of `location` under the canvas root, guarded by _flag.
    void CreateFeatureCanvas(const std::optional<content::ResourceLocation>& location);
    engine::Routine EnumStartUpChain();
    engine::Routine EnumOpening();
};
