#pragma once
// The login scene's controller. On start it sets up the sign-in services,
// shows the sign-in button and repeats the sign-in stored on the device; the
// player can also pick a route: the typed account id, the Google account
// plugin, Google through the system browser (GoogleAuth) or the social
// network. Every route ends in one backend sign-in that
// asks for the combined player information. Its answer passes the entry gate
// (developer list, maintenance switch, app version) and then the bootstrap,
// which parses everything first and stores it only when all of it parsed;
// the completion chain then starts the signed-in services and the content
// check, which shows the enter button. A failed sign-in clears the stored one;
// the switch-account button signs out of everything and asks for a restart.
//
// The two flags are inline statics so that the menu can read them without
// linking the login area.
#include <memory>
#include <optional>
#include <string>

#include "client/models/LOGIN_TYPE.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/BackendReply.hpp"
#include "platform/backend/GetPlayerCombinedInfoRequestParams.hpp"
#include "platform/backend/LoginResult.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/GoogleSignInPlugin.hpp"
#include "platform/services/SocialNetworkSdk.hpp"

namespace ui {
class Button;
class InputField;
class Text;
} // namespace ui

class AssetDownloader;
class GoogleAuth;
struct ResponTokenGoogle;
struct SignInData;

class LoginSceneManager : public engine::Component {
public:
    /// The sign-in found no player records: the enter button initialises a new player.
    static inline bool IsNullPlayerData = false;
    /// A read-only key holds "game_": the menu runs the clean-up once.
    static inline bool IsCleanPlayerData = false;

    /// The pop-up of a sign-in whose data is missing or does not parse.
    static constexpr const char* kDataFailureText = "Gagal mengambil data, silahkan coba kembali.";
    /// How long the SDK routine waits for the social SDK.
    static constexpr float kSocialSdkWaitSeconds = 10.0f;

    // Templates and scene references, set by the scene.
    /// Content key of the ads and privacy agreement prompt.
    std::string _agreementPrefab;
    engine::Prefab _rebalancePrefab;
    engine::Prefab _playStoreUpdatePrefab;
    engine::Prefab _maintenancePrefab;
    engine::Handle<engine::GameObject> buttonLogout;
    engine::Handle<engine::GameObject> buttonEnterGame;
    engine::Handle<ui::Button> _facebookLoginButton;
    engine::Handle<engine::GameObject> _loginMethodsGroup;
    engine::Handle<engine::GameObject> _vorkaIdLoginPanel;
    engine::Handle<ui::InputField> _vorkaIdInputField;
    engine::Handle<engine::GameObject> _openLoginButton;
    engine::Handle<engine::GameObject> _komikContentPanel;
    engine::Handle<engine::GameObject> _infoStatusPanel;
    engine::Handle<ui::Text> _infoStatusText;
    engine::Handle<ui::Text> _appVersionText;
    engine::Handle<ui::Text> _userIdText;
    engine::Handle<AssetDownloader> assetDownloader;
    // Settings of the build.
    std::string titleId = "zelto";
    std::string googleWebClientId;
    std::string socialPageUrl;

    LoginSceneManager();
    ~LoginSceneManager() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Buttons.
    /// The sign-in button: opens the method group.
    void BtnAction_OpenLogin();
    void BtnAction_SetVORKALogin(bool show);
    void BtnAction_VORKALogin();
    void BtnAction_GoogleLogin();
    void BtnAction_FacebookLogin();
    void BtnAction_GoogleNativeLogin();
    void BtnAction_GPGSLogin();
    void BtnAction_SwitchAccount();
    void BtnAction_OpenIG();
    void BtnAction_OpenKomik() {}

    // Routes.
    void PerformVorkaIdLogin();
    engine::Routine PerformGoogleGmailLogin(bool silent);
    engine::Routine PerformFacebookLogin();
    void ContinueGoogleGmailLogin(const services::GoogleSignInUser& user);
    void HandleGoogleLoginError(const std::string& error);
    void CompleteGoogleLogin(const services::GoogleSignInUser& user) { ContinueGoogleGmailLogin(user); }
    void ResetLoginProcess();
    void OnAuthenticationFinished(const services::GoogleSignInTask& task);
    void InitCallback();
    void OnTokenReceived(const std::string& token) { _pushToken = token; }

    // The browser route.
    /// A fresh stored token signs in, an expired one is refreshed, none opens the browser.
    void PerformGoogleNativeLogin();
    /// The browser's answer (or a stored token) is there: the busy state.
    void OnAuthResponse();
    /// Stores the tokens, then signs in with the access token.
    void OnSuccessAuthGoogleNative(bool newAuthorisation, const ResponTokenGoogle& token);
    /// The pop-up of `text` (ready for rich text), then the failed state.
    void OnFailedGoogleNative(const std::string& text);
    void PlayfabGoogleNativeLogin(const std::string& accessToken);
    /// The failed state: stored sign-in cleared, sign-in button shown.
    void SetUILoginFail();

    // The answer.
    /// The entry gate, then the bootstrap.
    void OnLoginSuccess(const backend::LoginResult& result);
    void OnLoginFailed(const backend::BackendError& error);
    /// The SDK routine has finished (the automatic sign-in waits for it).
    bool IsSdkRoutineDone() const { return _isSdkRoutineDone; }
    /// The route sign-out after a failure (`switching` false) or on a switch.
    static void LogoutBasedOnLoginType(LOGIN_TYPE route, bool switching);
    /// The seven parts every sign-in asks for; account information and characters are not.
    static backend::GetPlayerCombinedInfoRequestParams CombinedInfoParams();
    /// Deletes the profile photo cache of a signed-out device.
    static void DeletePhotoCache();

private:
    engine::Routine InitializeSDKs();
    engine::Routine WaitForLoginProcess();
    engine::Routine EnumExitApp();
    void RunStoredRoute(LOGIN_TYPE route);
    void ShowBusy(const std::string& status);
    void SetStatus(const std::string& status);
    /// A sign-in whose data does not serve: the pop-up and the failed display,
    /// keeping the stored sign-in for the next start.
    void FailSignInData(const std::string& why);
    /// Sets the route and stores it as the one to repeat.
    void SendLogin(LOGIN_TYPE route);
    backend::SuccessCallback<backend::LoginResult> SuccessHandler();
    backend::ErrorCallback FailureHandler();
    void InitializeData(const backend::LoginResult& result, std::unique_ptr<SignInData> data);
    void FinalizeInitialization();
    void OnGetDataServerComplete();
    void CheckingPushNotifToken();
    void ShowPrompt(const engine::Prefab& prompt);

    std::string _pushToken;
    std::string _googleError;
    services::GoogleSignInConfiguration _googleConfig;
    std::optional<services::GoogleSignInUser> _googleSignInUser;
    std::optional<services::SocialLoginResult> _facebookAnswer;
    bool _isLoginInProcess = false;
    bool _isSdkRoutineDone = false;
    bool _socialAnswered = false;
    int _pushListener = 0;
    std::unique_ptr<GoogleAuth> _googleAuth;  // from the SDK routine until the scene ends
    std::unique_ptr<SignInData> _signInData;  // held from the bootstrap to the completion chain
};
