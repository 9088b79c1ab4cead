/*
 * Holds what must outlast a scene change: the pop-ups, the exit question and the loading cover.
 * Awake keeps one instance alive and connects the currency and advert code to it, and OnDestroy
 * undoes this. All pop-ups share one canvas with separate portrait and landscape panels, so
 * showing one replaces the last. A scene change shows the cover, waits, stores the destination in
 * TemporaryData and loads the loading scene; CloseLoadingScreen later lifts the cover.
 */
#include "client/global/GlobalScriptScene.hpp"


#include <string>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "client/global/InternalNotification.hpp"
#include "client/global/LoadingSceneManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/CurrencyNotificationHook.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

engine::Handle<GlobalScriptScene> GlobalScriptScene::Instance;

namespace {
constexpr const char* kExitPrompt = "Are you sure you want to exit the application?";

// Unset parts are skipped, so the pop-up code can switch the panels of both layouts without
// checking each one.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetMessage(const engine::Handle<ui::Text>& label, std::string_view message) {
    if (label) label->SetText(std::string(message));
}
} // namespace

GlobalScriptScene::GlobalScriptScene() {
    // Invoke finds a method by its text name, so these names must match the strings used in calls
    // such as the one in CloseLoadingScreen.
    DefineInvokable("PF_GetTimeServer", [this] { PF_GetTimeServer(); });
    DefineInvokable("DeactivateLoadingObject", [this] { DeactivateLoadingObject(); });
}

// Defined here, where InternalNotification is a complete type, which deleting internalNotif needs.
GlobalScriptScene::~GlobalScriptScene() = default;

void GlobalScriptScene::Awake() {
    internalNotif = std::make_unique<InternalNotification>();
    _audioBGMName = "";
    _repeatCounter = 6;
    _firebaseRepeatCounter = 6;
    // A second instance destroys its own object and returns before it touches Instance or the
    // hooks, so those stay with the first.
    if (GlobalScriptScene* live = Instance.Get(); live && live != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The hooks look up Instance when they are called and capture no pointer, so a call without a
    // live instance does nothing.
    CurrencyNotificationHook::CheckNotifTicket = [] {
        if (GlobalScriptScene* g = Instance.Get(); g && g->internalNotif) g->internalNotif->CheckNotifTicket();
    };
    CurrencyNotificationHook::CheckNotifAdsSlot = [] {
        if (GlobalScriptScene* g = Instance.Get(); g && g->internalNotif) g->internalNotif->CheckNotifAdsSlot();
    };
    // The rewarded videos tell a skip or a failed display through the run-wide pop-up.
    AppLovinRewardedVideoUnit::SetPopUpShower([](std::string_view message) {
        if (GlobalScriptScene* g = Instance.Get()) g->ShowPopUpClose(message);
    });
}

void GlobalScriptScene::OnDestroy() {
    if (fbAuth && authStateListener_) fbAuth->RemoveStateChanged(authStateListener_);
    fbAuth = nullptr;
    authStateListener_ = 0;
    if (messageListener_) services::PushMessaging::DefaultInstance().RemoveMessageReceived(messageListener_);
    messageListener_ = 0;
    // Listener ids belong to each instance and are dropped above in any case. The shared hooks are
    // cleared only by the registered instance; otherwise a duplicate's end would disconnect the
    // live one.
    if (Instance.Get() != this) return;
    Instance.Reset();
    CurrencyNotificationHook::CheckNotifTicket = nullptr;
    CurrencyNotificationHook::CheckNotifAdsSlot = nullptr;
    AppLovinRewardedVideoUnit::SetPopUpShower(nullptr);
}

// ---- Pop-ups ---------------------------------------------------------------

bool GlobalScriptScene::IsPortraitLayout() const { return TemporaryData::eventPropertyOnScore.isPortrait; }

void GlobalScriptScene::RewireButton(const engine::Handle<ui::Button>& button, bool closeOnlyNotif, const Action& action) {
    if (!button) return;
    // The same button serves one pop-up after another, so without this the actions of earlier
    // pop-ups would run again.
    button->onClick.RemoveAllListeners();
    engine::Handle<GlobalScriptScene> self(this);
    button->onClick.AddListener([self, closeOnlyNotif] {
        if (!self) return;
        // With closeOnlyNotif set only the message panel goes and the canvas stays up, ready for a
        // wait display; otherwise the whole canvas is hidden.
        SetActive(closeOnlyNotif ? self->popUpNotif : self->popUpCanvas, false);
        self->PlayDefaultClickButton();
    });
    // Added after the built-in step, so the pop-up is gone when it runs.
    if (action) button->onClick.AddListener(action);
}

void GlobalScriptScene::ShowPopUpClose(std::string_view par_message, Action par_Action, bool par_useWaitPanel) {
    // An earlier SetPopupWait may have left the background transparent, so each message sets it
    // back.
    if (popupBackgroundColor) popupBackgroundColor->color = _clrBlack;
    SetMessage(txtMessageLandscapeClose, par_message);
    SetMessage(txtMessagePortraitClose, par_message);
    const bool portrait = IsPortraitLayout();
    // The text goes to both layouts, but only the button of the layout about to be shown is
    // rewired.
    RewireButton(portrait ? btnTutupPopUpPortrait : btnTutupPopUpLandscape, par_useWaitPanel, par_Action);
    SetActive(popUpPortraitClose, portrait);
    SetActive(popUpPortraitYesNo, false);
    SetActive(popUpLandscapeYesNo, false);
    SetActive(popUpLandscapeClose, !portrait);
    SetActive(loadingIcon, false);
    SetActive(popUpNotif, true);
    SetActive(popUpCanvas, true);
}

void GlobalScriptScene::ShowPopUpYesNo(std::string_view par_message, Action par_ActionYes, Action par_ActionNo,
                                       bool par_useWaitPanel) {
    if (popupBackgroundColor) popupBackgroundColor->color = _clrBlack;
    SetMessage(txtMessageLandscapeYesNo, par_message);
    SetMessage(txtMessagePortraitYesNo, par_message);
    const bool portrait = IsPortraitLayout();
    // No closes the whole canvas whatever par_useWaitPanel says; that choice applies to Yes alone.
    RewireButton(portrait ? btnNoPopUpPortrait : btnNoPopUpLandscape, false, par_ActionNo);
    RewireButton(portrait ? btnYesPopUpPortrait : btnYesPopUpLandscape, par_useWaitPanel, par_ActionYes);
    SetActive(popUpPortraitClose, false);
    SetActive(popUpLandscapeClose, false);
    SetActive(popUpPortraitYesNo, portrait);
    SetActive(popUpLandscapeYesNo, !portrait);
    SetActive(loadingIcon, false);
    SetActive(popUpNotif, true);
    SetActive(popUpCanvas, true);
}

void GlobalScriptScene::SetPopupWait(bool par_value, bool par_isTransparent) {
    if (popupBackgroundColor) popupBackgroundColor->color = par_isTransparent ? _clrTransparet : _clrBlack;
    // The message panel is hidden for either value, so ending a wait also takes away a message
    // that is still open.
    SetActive(popUpNotif, false);
    SetActive(loadingIcon, par_value);
    SetActive(popUpCanvas, par_value);
}

// More than a query: an open pop-up is closed by asking, and the answer tells whether there was
// one. EscapeButtonExit puts this call last in its condition, so it runs only on a press of the
// key with the switch on. The first press then closes an open pop-up and the next one asks about
// leaving.
bool GlobalScriptScene::IsActiveCanvasPopup() {
    const bool active = popUpCanvas && popUpCanvas->activeSelf();
    if (active) popUpCanvas->SetActive(false);
    return active;
}

void GlobalScriptScene::DisablePopupNotif() { SetActive(popUpNotif, false); }

void GlobalScriptScene::EscapeButtonExit() {
    // In this order: without the switch the back key does nothing at all.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && DataCenter::sdkConfig.useOnAppQuit && !IsActiveCanvasPopup()) {
        engine::Handle<GlobalScriptScene> self(this);
        // Yes hides just the message panel, and ExitApp then takes the canvas down through
        // SetPopupWait. No has no action of its own and only closes.
        ShowPopUpYesNo(
            kExitPrompt,
            [self] {
                if (self) self->ExitApp();
            },
            nullptr, true);
    }
}

void GlobalScriptScene::ExitApp() {
    SetPopupWait(false, false);
    OpenLoadingScreen(CONSTANT_VARIABLE::EXITAPP_SCENE, false);
}

// ---- Scene changes ---------------------------------------------------------

void GlobalScriptScene::OpenLoadingScreen(std::string_view par_des, bool par_isFromAddress) {
    SetActive(loadingObject, true);
    if (loadingAnime) loadingAnime->Play("LoadingClose");
    LoadingSceneManager::isFromAddressable = par_isFromAddress;
    // The destination is copied into a string because the coroutine goes on after this call
    // returns, when the caller's text may be gone.
    StartCoroutine(EnumDelayLoadScene(std::string(par_des)));
    if (DataCenter::configVariable) {
        // Screens add their banner listeners again in the next scene.
        if (AppLovinManager* ads = AppLovinManager::Instance(); ads && ads->appLovinBanner) {
            ads->appLovinBanner->RemoveAllBannerListener();
            ads->appLovinBanner->HideAllBannerAds();
        }
    }
}

engine::Routine GlobalScriptScene::EnumDelayLoadScene(std::string destination) {
    StopAudioMusic();
    // The wait counts real time, so leaving a game paused with a time scale of 0 still works. The
    // scale is then set back to 1 so that the next scene does not start paused.
    co_await engine::WaitForSecondsRealtime(0.7f);
    engine::Time::SetTimeScale(1.0f);
    TemporaryData::destinationScene = destination;
    engine::SceneManager::LoadScene(CONSTANT_VARIABLE::LOADING_SCENE);
}

void GlobalScriptScene::CloseLoadingScreen() {
    if (loadingAnime) loadingAnime->Play("LoadingOpen");
    // The half second lets the opening animation show before the cover is switched off.
    Invoke("DeactivateLoadingObject", 0.5f);
}

void GlobalScriptScene::DeactivateLoadingObject() { SetActive(loadingObject, false); }

// After CloseLoadingScreen this stays true until the delayed switch-off has run. An unset cover
// counts as inactive.
bool GlobalScriptScene::IsActiveLoadingObject() const { return loadingObject && loadingObject->activeSelf(); }
