// The menu controller's start-up chain, ad set-up and opening routine.
#include "client/menu/MenuSceneV2Manager.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AppLovinRewardedVideoManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/quest/QuestProgressDisplayer.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace {

using CV = CONSTANT_VARIABLE;

// Starts a creation and reports when it has ended, either way.
struct CreationWait {
    // Shared, because the loader's callbacks and the copy held by the waiting condition must all
    // see the same flag; a plain bool would be copied and the wait would never end.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);

    // Where is either a resolved location or a content key; overload resolution picks the matching
    // MenuTemplateLoader::Create.
    template <class Where>
    void Start(const Where& where, engine::Transform* parent, std::function<void(engine::GameObject*)> onCreated = nullptr) {
        MenuTemplateLoader::Create(
            where, parent,
            [d = done, onCreated](engine::GameObject* instance) {
                *d = true;
                // Runs after the flag is set but within the same callback, so a waiting routine
                // resumes only once the new object has been prepared.
                if (onCreated) onCreated(instance);
            },
            [d = done] { *d = true; });
    }
    bool Done() const { return *done; }
};

} // namespace

void MenuSceneV2Manager::CheckEditorFields() {
    if (!defaultBanner) engine::Log::Warning("MenuSceneV2Manager: 'defaultBanner' is not assigned in the inspector.");
    if (!adjoePanel) engine::Log::Warning("MenuSceneV2Manager: 'adjoePanel' is not assigned in the inspector.");
}

// Not a pure query: an expired or unreadable time stamp resets the stored choice to 0 before it is
// read. With a stamp of 10:00 on the 1st, a stored 1 still holds at 09:59 on the 2nd (0 whole
// days) and is put back to 0 at 10:00 (1 day).
bool MenuSceneV2Manager::IsAnnouncementDue() {
    auto& settings = storage::SettingsStore::Device();
    if (settings.HasKey(CV::pref_crrTimeShowAnnouncement)) {
        const std::optional<engine::DateTime> ticked =
            engine::DateTime::ParseExact(settings.GetString(CV::pref_crrTimeShowAnnouncement), CV::DateStringFormat);
        // The empty optional is tested first, so the subtraction never touches a stamp that failed
        // to parse.
        if (!ticked || (DataCenter::serverTime - *ticked).Days() >= 1) settings.SetInt(CV::pref_dontShowAnnouncement, 0);
    }
    return settings.GetInt(CV::pref_dontShowAnnouncement) == 0;
}

void MenuSceneV2Manager::ConfigureAds() {
    AppLovinManager* ads = AppLovinManager::Instance();
    if (!ads) {
        engine::Log::Warning("AppLovinManager.Instance is null — skipping ad configuration.");
        return;
    }
    // An exception ends the ad set-up at that point and skips its remaining steps, but it must not
    // escape: the start-up chain calls this directly and would stop with the pop-ups unshown and
    // the curtain still down.
    try {
        if (ads->appLovinBanner)
            if (AppLovinBannerUnit* banner = ads->appLovinBanner->GetAdsByPlacement(AdsBannerPlacement::MainMenu)) {
                // Cleared before adding, so that listeners left from an earlier set-up do not pile
                // up on the same banner unit. The new one is in place before the SDK is started
                // below, so a banner loaded by that start finds it.
                banner->OnLoadedBannerAds.RemoveAllListeners();
                engine::Handle<MenuSceneV2Manager> self(this);
                banner->OnLoadedBannerAds.AddListener(this, [self] {
                    if (self) self->OnLoadedBanner();
                });
            }
        if (ads->appLovinRewarded) ads->appLovinRewarded->ResetAllListener();
        // The sign-in scene started it already when the configuration says so.
        if (!DataCenter::sdkConfig.initAdsOnLogin) ads->InitAppLovinSDK();
        if (defaultBanner) defaultBanner->SetActive(DataCenter::Config().defaultBannerToggle.menu);
        if (adjoePanel) adjoePanel->SetActive(DataCenter::sdkConfig.adjoeConfig.isActive);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ConfigureAds failed: ") + e.what());
    }
}

// Reached in two ways: from the load listener, or from EnumOpening when the banner was ready
// beforehand. Removing the listeners at the end keeps later loads in this visit from showing it
// again.
void MenuSceneV2Manager::OnLoadedBanner() {
    // A banner that loads earlier waits for the opening's own banner step.
    if (!_bannerDue) return;
    AppLovinManager* ads = AppLovinManager::Instance();
    if (defaultBanner) defaultBanner->SetActive(false);
    if (!ads || !ads->appLovinBanner) return;
    ads->appLovinBanner->ShowHideBannerAds(true, AdsBannerPlacement::MainMenu);
    if (AppLovinBannerUnit* banner = ads->appLovinBanner->GetAdsByPlacement(AdsBannerPlacement::MainMenu))
        banner->OnLoadedBannerAds.RemoveAllListeners();
}

// Order matters here: each pop-up is created only after the previous creation has ended, so they
// stack in a fixed order, and the curtain is lifted only after the last awaited one. A failed
// creation also ends its wait, so missing content cannot hold up the menu.
engine::Routine MenuSceneV2Manager::EnumStartUpChain() {
    CheckEditorFields();
    ConfigureAds();
    // The insufficient-ticket pop-up of the event pages leads to the slot machine.
    engine::Handle<MenuSceneV2Manager> self(this);
    // This static action outlives the scene, so it captures a handle; once this controller is
    // gone, calling it does nothing.
    InsufficientTicketDisplayer::_exitSceneAction = [self] {
        if (self) self->BtnAction_SlotGame();
    };
    // Matches, the slot machine and the content download keep the screen awake.
    _flag = false;
    // Hands the time-out back before the first wait, so it applies however long the pop-ups take
    // to be created.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    co_await engine::WaitForSeconds(0.1f);

    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    engine::Transform* root = connector ? connector->canvasRootParent.Get() : nullptr;
    if (IsAnnouncementDue()) {
        CreationWait board;
        board.Start(AddressLocationMenu::locPrefabAnnouncement, root, [](engine::GameObject* created) { created->name = "CanvasAnnouncement"; });
        // The copy of the wait shares the flag with the original, so the condition turns true when
        // the loader's callback sets it.
        auto created = [board] { return board.Done(); };
        co_await engine::WaitUntil(created);
    }

    // Created with no parent, so the tour becomes a scene root and does not depend on the menu's
    // canvas root.
    if (!DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete) {
        CreationWait tour;
        tour.Start(AddressLocationMenu::locCanvasOnboarding, nullptr);
        // Named: a lambda that owns its captures must not be built inside the co_await.
        auto created = [tour] { return tour.Done(); };
        co_await engine::WaitUntil(created);
    }

    // This period's reward not yet claimed; a player created at this sign-in is spared it.
    if (!DataCenter::playerInfo.playerDailyReward.IsClaimed() && !TemporaryData::IsNewUser) {
        // Read again because the routine may have been suspended for many frames since the first
        // lookup.
        connector = MenuUIConnector::Instance.Get();
        CreationWait reward;
        reward.Start(AddressLocationMenu::locDailyReward, connector ? connector->canvasRootParent.Get() : nullptr);
        auto created = [reward] { return reward.Done(); };
        co_await engine::WaitUntil(created);
    }

    if (DataCenter::playerInfo.newbieQuest.IsAvailableQuest()) {
        // The newbie-quest widget on the home tab, filled once created; the chain goes on meanwhile.
        connector = MenuUIConnector::Instance.Get();
        // Without a connector or home canvas the parent is null, and the widget is created as a
        // scene root.
        engine::Transform* home = connector && connector->CanvasMainMenuEvent ? connector->CanvasMainMenuEvent->transform() : nullptr;
        MenuTemplateLoader::Create(AddressLocationMenu::locNewbieQuestPanel, home, [](engine::GameObject* widget) {
            if (auto* quest = widget->GetComponent<QuestProgressDisplayer>()) quest->SetQuest();
        });
    }

    // Orientation and the stored flag are set together, so code reading isPortrait agrees with the
    // screen.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    TemporaryData::eventPropertyOnScore.isPortrait = true;
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioMusic();
    CheckingPushNotifRegistration();
    // Runs as a routine of its own: its waits do not delay the offer-wall button set below.
    StartCoroutine(EnumOpening());
    if (tapJoyPanel) {
        const auto& developers = DataCenter::developerId;
        // A missing developer list counts as no match, and the short-circuit keeps it from being
        // dereferenced. With the toggle off, a player whose id is in the list still gets the
        // panel; with it on, everyone does.
        const bool developer = developers && std::find(developers->begin(), developers->end(),
                                                       DataCenter::playerInfo.playfabID) != developers->end();
        tapJoyPanel->SetActive(DataCenter::sdkConfig.tapJoyToggle || developer);
    }
}

// The interstitial comes before the banner. Setting _bannerDue opens the gate in OnLoadedBanner,
// which stays shut for a new player because the routine returns before reaching it.
engine::Routine MenuSceneV2Manager::EnumOpening() {
    co_await engine::WaitForSeconds(1.0f);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->CloseLoadingScreen();
    // A player created at this sign-in gets no interstitial and no banner on this visit.
    if (TemporaryData::IsNewUser) co_return;
    AppLovinManager* ads = AppLovinManager::Instance();
    AppLovinInterstitialManager* interstitials = ads ? ads->appLovinInterstitial.Get() : nullptr;
    // Despite its name, showedOnFirstMain is true while the interstitial is still owed; showing it
    // sets the flag to false, so later visits skip this block. If the ad is not ready or the
    // toggle is off, the flag stays true and a later visit can try again.
    if (interstitials && interstitials->showedOnFirstMain &&
        interstitials->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu) && DataCenter::sdkConfig.intersitialMenuToggle) {
        interstitials->ShowInterstitial(AdsIntersitialPlacement::MainMenu);
        interstitials->showedOnFirstMain = false;
        // Keeps the banner from appearing at the same moment as the interstitial; without an
        // interstitial the banner step follows at once.
        co_await engine::WaitForSeconds(2.0f);
    }
    // Must precede the readiness check, since OnLoadedBanner returns while this is false. A banner
    // already loaded is shown by the call below; one that loads later is shown by the listener.
    _bannerDue = true;
    ads = AppLovinManager::Instance();
    if (ads && ads->appLovinBanner && ads->appLovinBanner->IsBannerReady(AdsBannerPlacement::MainMenu)) OnLoadedBanner();
}

