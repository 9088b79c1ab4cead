#pragma once
// The one scene component that lives for the whole run. It sits in the first
// scene, survives every scene change (later copies destroy themselves) and is
// reached through `Instance` at every use, never stored. It owns the pop-up
// canvas (message pop-up, confirmation pop-up and wait overlay, each in a
// portrait and a landscape layout), the back-key exit prompt, the scene-change
// curtain, the music and sound-effect channels with their device settings,
// and the server clock with the request cooldowns.
//
// Pop-up canvas states: hidden (canvas off); wait overlay (canvas on, busy
// indicator on, message panel off); pop-up (canvas on, message panel on with
// one of the four layouts); backdrop only (canvas on, both off), left by a
// keep-wait pop-up once answered, until the caller's flow shows or hides the
// wait overlay.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/service/AuthCredentialProvider.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/services/RealtimeDatabase.hpp"

class InternalNotification;
namespace audio {
class AudioSource;
}
namespace render {
class Animation;
}
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

class GlobalScriptScene : public engine::Component {
public:
    using Action = std::function<void()>;

    /// The live object: the first one created; empty once it is destroyed.
    static engine::Handle<GlobalScriptScene> Instance;

    // The curtain.
    engine::Handle<engine::GameObject> loadingObject;
    /// Plays "LoadingClose" and "LoadingOpen".
    engine::Handle<render::Animation> loadingAnime;

    // Channels; audioSFX1's own clip is the standard click.
    engine::Handle<audio::AudioSource> audioBGM;
    engine::Handle<audio::AudioSource> audioSFX1;
    engine::Handle<audio::AudioSource> audioSFX2;
    engine::Handle<audio::AudioSource> audioSFX3;
    engine::Handle<audio::AudioSource> audioSFX4;

    // Shared clips.
    audio::AudioClipPtr clipMenu;
    audio::AudioClipPtr clipCombo1, clipCombo2, clipCombo3, clipCombo4, clipCombo5, clipCombo6;
    audio::AudioClipPtr clipReady, clipGo, clipFinish, clipAbility, clipjackpotStar, clipBonusScore, clipJackpot,
        clipSwordClash;

    // The pop-up canvas.
    engine::Handle<engine::GameObject> popUpCanvas;
    engine::Handle<engine::GameObject> popUpNotif;
    engine::Handle<engine::GameObject> loadingIcon;
    engine::Handle<ui::Image> popupBackgroundColor;
    engine::Handle<engine::GameObject> popUpPortraitYesNo, popUpPortraitClose;
    engine::Handle<ui::Text> txtMessagePortraitYesNo, txtMessagePortraitClose;
    engine::Handle<ui::Button> btnYesPopUpPortrait, btnNoPopUpPortrait, btnTutupPopUpPortrait;
    engine::Handle<engine::GameObject> popUpLandscapeYesNo, popUpLandscapeClose;
    engine::Handle<ui::Text> txtMessageLandscapeYesNo, txtMessageLandscapeClose;
    engine::Handle<ui::Button> btnYesPopUpLandscape, btnNoPopUpLandscape, btnTutupPopUpLandscape;

    /// Created on creation; the wallet reaches it through CurrencyNotificationHook.
    std::unique_ptr<InternalNotification> internalNotif;

    GlobalScriptScene();
    ~GlobalScriptScene() override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// The object with its canvases, curtain and channels, wired.
    static engine::Prefab Template();

    // Pop-ups and the wait overlay. Layouts follow
    // TemporaryData::eventPropertyOnScore.isPortrait.
    /// The one-button pop-up. Its close button hides the canvas (only the
    /// message panel with keep-wait, leaving the dark backdrop up), clicks,
    /// then runs `par_Action` when given.
    void ShowPopUpClose(std::string_view par_message, Action par_Action = nullptr, bool par_useWaitPanel = false);
    /// The two-button pop-up. "No" always hides the whole canvas; "yes" hides
    /// only the message panel with keep-wait. Each clicks, then runs its action.
    void ShowPopUpYesNo(std::string_view par_message, Action par_ActionYes, Action par_ActionNo,
                        bool par_useWaitPanel = false);
    /// Shows or hides the busy overlay; hiding it also closes an open pop-up
    /// without running its actions.
    void SetPopupWait(bool par_value, bool par_isTransparent = false);
    /// Whether the canvas is up; when it is, hides it at once (no click, no action).
    bool IsActiveCanvasPopup();
    /// Hides the message panel; the canvas stays as it is.
    void DisablePopupNotif();
    /// The back-key poll of the menu, island and slot-machine scenes (once per frame).
    void EscapeButtonExit();
    /// Closes the app through the loading scene.
    void ExitApp();

    // Scene changes.
    /// Starts a change: curtain down, music off, banners hidden once the
    /// configuration is loaded, then after 0.7 s of real time the time scale
    /// back to 1 and "scene_Loading" in place of all scenes. Returns at once.
    void OpenLoadingScreen(std::string_view par_des, bool par_isFromAddress);
    /// Lifts the curtain (deactivated 0.5 s of game time later).
    void CloseLoadingScreen();
    /// The curtain is down.
    bool IsActiveLoadingObject() const;

    // Audio.
    void PlayDefaultClickButton();
    void PlayAudioSFX1(const audio::AudioClipPtr& par_clip);
    void PlayAudioSFX2(const audio::AudioClipPtr& par_clip);
    void PlayAudioSFX3(const audio::AudioClipPtr& par_clip);
    /// Plays at `par_pitch` held to 1..2; the pitch stays until the next call.
    void PlayAudioSFX4(const audio::AudioClipPtr& par_clip, float par_pitch);
    /// Switches the music (none: clipMenu); a clip of the name already playing is not restarted.
    void PlayAudioMusic(const audio::AudioClipPtr& par_clip = nullptr);
    void StopAudioMusic();
    void SetVolumeSFX(float par_volume);
    void SetVolumeMusic(float par_volume);
    /// Clicks, then stores "P_volSFX" and "P_volMusic".
    void SaveVolumeConfig();
    /// Applies the stored settings; writes the effect switches on when absent.
    void LoadUserConfigurations();
    const std::string& audioBGMName() const { return _audioBGMName; }

    // Authentication service, realtime database and push messages.
    services::AuthService* fbAuth = nullptr;      ///< set by InitFirebaseAuth, cleared on destruction
    std::optional<services::AuthUser> fbUser;      ///< mirrors the service's signed-in user
    services::RealtimeDatabase* fbData = nullptr;  ///< chosen by InitRealtimeDatabase
    services::DatabaseReference zeltoRTDBRef;      ///< its root; the result screens start here
    int _firebaseRepeatCounter = 6;                ///< budget of the background sign-in, never restored

    /// Once per run, when the login scene starts, in order: subscribes
    /// OnMessageReceived, starts the clock routine, takes the authentication
    /// service, subscribes AuthStateChanged and calls it once.
    void InitFirebaseAuth();
    /// Mirrors the service's current user into fbUser.
    void AuthStateChanged();
    void OnMessageReceived(const services::PushMessage& message);
    /// After each backend sign-in: the database of URL_FIREBASE_RTDB (empty:
    /// the default) without local persistence, and its root; then, when
    /// useFirebaseAuth is set, LoginFirebaseAuth.
    void InitRealtimeDatabase();
    /// The background sign-in: after 1 s of game time, within the budget, with
    /// the account derived from the player's id; a missing account is created.
    /// Nothing of the credentials is shown or logged.
    void LoginFirebaseAuth();
    /// Replaces the account derivation (tests, a future secure provider).
    void SetCredentialProvider(std::shared_ptr<const IAuthCredentialProvider> provider);

    // Server clock and cooldowns.
    /// Starts the clock routine: the clock is set to the device's UTC time,
    /// then steps once per real second, lowering the seven cooldowns. A second
    /// call while it runs does nothing.
    void StartServerClock();
    bool IsServerClockRunning() const;
    /// Sets DataCenter::serverTime and takes the clock's anchor again.
    void SetServerTime(engine::DateTime utc);
    /// Reads the backend's time; a failure retries 2 s of game time later
    /// while the run's budget of 6 attempts lasts. Nothing is shown.
    void PF_GetTimeServer();
    int repeatCounter() const { return _repeatCounter; }

private:
    engine::Routine EnumDelayLoadScene(std::string destination);
    engine::Routine EnumServerTime();
    void DeactivateLoadingObject();
    /// The clock value of this moment: the anchor plus the whole real seconds since it.
    engine::DateTime ClockNow() const;
    /// One step: re-anchors on a value written from outside, then writes ClockNow().
    void AdvanceServerClock();
    void RewireButton(const engine::Handle<ui::Button>& button, bool closeOnlyNotif, const Action& action);
    bool IsPortraitLayout() const;

    engine::Color _clrTransparet{0, 0, 0, 0};
    engine::Color _clrBlack{0, 0, 0, 0.58f};
    std::unique_ptr<engine::WaitUntil> _wait1s;
    double _timePause = 0.0;  // real seconds: when the app left; after the return, the pause's length
    int _repeatCounter = 6;
    std::string _audioBGMName;

    engine::Routine EnumLoginFirebaseAuth();
    std::shared_ptr<const IAuthCredentialProvider> credentialProvider_ = std::make_shared<AccountIdCredentialProvider>();
    int authStateListener_ = 0;
    int messageListener_ = 0;

    engine::RoutineHandle clockRoutine_;
    std::optional<engine::DateTime> clockAnchor_;  // the value the clock was last set to
    engine::DateTime clockWritten_;                // the value the clock itself last wrote
    int64_t clockAnchorRealtime_ = 0;              // and the real time it was set at, microseconds
    int64_t nextClockStep_ = 0;                    // real time the next step is due, microseconds
    int64_t clockStepOrigin_ = 0;                  // steps fall on whole seconds from here
};
