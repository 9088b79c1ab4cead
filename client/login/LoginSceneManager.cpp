// The login scene's set-up, its buttons and the sign-in routes up to the
// backend request. The answer's handling is in LoginSceneGate.cpp and
// LoginSceneBootstrap.cpp.
#include "client/login/LoginSceneManager.hpp"

#include <fmt/format.h>

#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/login/SignInData.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/GoogleAuth.hpp"
#include "client/service/GoogleTokenStore.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/PushMessaging.hpp"
#include "platform/services/SocialNetworkSdk.hpp"
#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace {

using CV = CONSTANT_VARIABLE;

storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
services::SocialNetworkSdk& SocialSdk() { return services::SocialNetworkSdk::DefaultInstance(); }
services::GoogleSignInPlugin& GooglePlugin() { return services::GoogleSignInPlugin::DefaultInstance(); }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Click() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
}

// Without the global object the message is dropped silently, so callers must not depend on it
// having been seen.
void PopUp(const std::string& message) {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(message);
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace gives an empty string. Without this check substr would be
    // called with npos and throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // The end is inclusive, hence the + 1: in "  ab12 " the first kept index is 2 and the last is
    // 5, which gives 4 characters.
    return std::string(text.substr(first, last - first + 1));
}

std::string Upper(std::string text) {
    // Only the ASCII letters change, whatever the locale: "ab12" becomes "AB12". Other bytes,
    // including those of multi-byte characters, pass through.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

backend::GetPlayerCombinedInfoRequestParams LoginSceneManager::CombinedInfoParams() {
    // Shared by every route, because the handling of the answer is the same for all of them. The
    // gate stops a sign-in whose title data lacks the configuration key, so getTitleData cannot be
    // dropped; the other blocks feed the bootstrap.
    backend::GetPlayerCombinedInfoRequestParams p;
    p.getPlayerProfile = true;
    p.profileConstraints = backend::PlayerProfileViewConstraints{
        .showAvatarUrl = true, .showContactEmailAddresses = true, .showDisplayName = true, .showLinkedAccounts = true};
    p.getPlayerStatistics = true;
    p.getTitleData = true;
    p.getUserData = true;
    p.getUserInventory = true;
    p.getUserReadOnlyData = true;
    p.getUserVirtualCurrency = true;
    return p;
}

void LoginSceneManager::DeletePhotoCache() {
    // The cache the profile screens keep, and the name older builds used.
    for (const char* name : {"/profil.jpg", "/profile.jpg"}) storage::DataFiles::Delete(storage::DataFiles::PathOf(name));
}

// Defined here, where the headers of GoogleAuth and SignInData are included, since destroying a
// unique_ptr needs the complete type.
LoginSceneManager::LoginSceneManager() = default;
LoginSceneManager::~LoginSceneManager() = default;

void LoginSceneManager::Start() {
    _isLoginInProcess = false;
    IsNullPlayerData = false;
    IsCleanPlayerData = false;
    // Two routines run side by side from here. This one prepares the SDKs and sets
    // _isSdkRoutineDone; WaitForLoginProcess opens the scene and waits for that flag before it
    // uses a stored sign-in.
    StartCoroutine(InitializeSDKs());
    engine::Handle<LoginSceneManager> self(this);
    // The listener is registered with a service outside the scene, so it holds a handle and its id
    // is kept for removal in OnDestroy.
    _pushListener = services::PushMessaging::DefaultInstance().AddTokenReceived([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    StartCoroutine(WaitForLoginProcess());
    if (_appVersionText)
        _appVersionText->SetText(fmt::format("Versi Aplikasi: {0} [{1}, {2}] - {3}", engine::Application::version(),
                                             Settings().GetInt(CV::pref_sessionLogin),
                                             Settings().GetInt(CV::pref_loginType),
                                             engine::Application::platformName()));
    MenuSceneV2Manager::DReleaseReferenceMenu.Reset([] {});
    MenuSceneV2Manager::DReleaseReferenceMenu.Add([] { DataCenter::avatarFrameHolder.ReleaseAllContent(); });
    MenuSceneV2Manager::DRefreshCurrencyUI.Reset([] {});
}

void LoginSceneManager::Update() {
    // The hand-off of a plugin outcome delivered outside the plugin routine.
    if (!_isLoginInProcess) return;
    // An error takes precedence over a user. The text is copied before the member is cleared, and
    // the flag drops before the handler runs, so the next frame does not handle the same outcome
    // again.
    if (!_googleError.empty()) {
        const std::string error = _googleError;
        _googleError.clear();
        _isLoginInProcess = false;
        HandleGoogleLoginError(error);
    } else if (_googleSignInUser) {
        const services::GoogleSignInUser user = *_googleSignInUser;
        _isLoginInProcess = false;
        ContinueGoogleGmailLogin(user);
    }
}

void LoginSceneManager::OnDestroy() {
    // Removes the listener added in Start; otherwise the service would keep calling a lambda whose
    // scene is gone.
    services::PushMessaging::DefaultInstance().RemoveTokenReceived(_pushListener);
    _pushListener = 0;
    _googleAuth.reset();  // ends a pending browser sign-in: its answer is then ignored
}

engine::Routine LoginSceneManager::InitializeSDKs() {
    _googleAuth = std::make_unique<GoogleAuth>();
    // Push messages, the server clock and the authentication service: once per run.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && !global->IsServerClockRunning())
        global->InitFirebaseAuth();
    co_await engine::WaitForSeconds(0.1f);

    // The social SDK can already be initialised when this scene starts. Then it is only activated,
    // and there is no answer to wait for.
    if (SocialSdk().IsInitialized()) {
        SocialSdk().ActivateApp();
    } else {
        // Cleared before Init, so that an answer given during the call itself is not overwritten
        // afterwards.
        _socialAnswered = false;
        engine::Handle<LoginSceneManager> self(this);
        SocialSdk().Init([self] {
            if (!self) return;
            self->_socialAnswered = true;
            self->InitCallback();
        });
        // Bounded: an SDK that never answers must not keep the sign-in button away.
        co_await engine::WaitUntil([this, deadline = engine::Time::time() + kSocialSdkWaitSeconds] {
            return _socialAnswered || engine::Time::time() >= deadline;
        });
        if (!_socialAnswered)
            engine::Log::Warning("Facebook SDK did not report initialised within 10 s; its sign-in stays unavailable.");
    }
    co_await engine::WaitForSeconds(0.1f);

    // Kept as a member because the Gmail route copies it for each attempt. It has to be filled
    // before _isSdkRoutineDone lets a stored sign-in start.
    _googleConfig = services::GoogleSignInConfiguration{
        .webClientId = googleWebClientId, .requestIdToken = true, .requestAuthCode = true};
    co_await engine::WaitForSeconds(0.1f);

    if (DataCenter::sdkConfig.initAdsOnLogin) {
        if (AppLovinManager* ads = AppLovinManager::Instance()) ads->InitAppLovinSDK();
        co_await engine::WaitForSeconds(0.1f);
    }
    SetActive(_openLoginButton, true);
    // Set last, after the button is shown. The waiting routine may now start a stored sign-in,
    // whose busy display hides that button again.
    _isSdkRoutineDone = true;
}

void LoginSceneManager::InitCallback() {
    // Being called means only that the SDK has answered. Whether it can be used is asked here, and
    // PerformFacebookLogin asks again before signing in.
    if (!SocialSdk().IsInitialized()) {
        engine::Log::Warning("Facebook SDK initialization failed.");
        return;
    }
    engine::Log::Info("Facebook SDK successfully initialized.");
    SocialSdk().ActivateApp();
}

engine::Routine LoginSceneManager::WaitForLoginProcess() {
    co_await engine::WaitForSeconds(1.0f);
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) {
        global->PlayAudioMusic();
        global->CloseLoadingScreen();
    }
    // The routes need the plugin configuration and the social SDK's answer.
    if (!_isSdkRoutineDone) co_await engine::WaitUntil([this] { return _isSdkRoutineDone; });
    // The flag is 1 only after an accepted sign-in; a failed one and an account switch both write
    // 0. The route alone is not enough, as it is stored as soon as a request goes out.
    if (Settings().GetInt(CV::pref_sessionLogin) == 1) {
        const auto route = static_cast<LOGIN_TYPE>(Settings().GetInt(CV::pref_loginType));
        DataCenter::playerInfo.PlayerLoginType = route;
        RunStoredRoute(route);
    } else {
        // With no session to resume, a photo left in the cache could belong to another player.
        DeletePhotoCache();
    }
    // Fetched again because the routine may have been suspended since the first lookup and the
    // global object may have changed meanwhile.
    if ((global = GlobalScriptScene::Instance.Get())) global->LoadUserConfigurations();
    const std::string architecture = engine::Application::processorType();
    const std::string graphics = engine::Application::graphicsDeviceType();
    engine::Log::Info("Device Architecture: " + architecture);
    engine::Log::Info("Graphics API: " + graphics);
    AnalyticEventModel::SendDeviceArchitectureData(architecture, graphics);
}

void LoginSceneManager::RunStoredRoute(LOGIN_TYPE route) {
    switch (route) {
    case LOGIN_TYPE::FACEBOOK: StartCoroutine(PerformFacebookLogin()); return;
    case LOGIN_TYPE::VORKAID:
        // PerformVorkaIdLogin takes its id from the input field, so the stored one is placed there
        // first. A missing credential becomes an empty text, which that method answers with its
        // pop-up.
        if (_vorkaIdInputField)
            _vorkaIdInputField->SetText(storage::CredentialStore::Read(CV::pref_VORKAID).value_or(""));
        PerformVorkaIdLogin();
        return;
    // Silent, as no button was pressed at start-up. The button handler passes false to get the
    // interactive sign-in.
    case LOGIN_TYPE::GOOGLE_GMAIL: StartCoroutine(PerformGoogleGmailLogin(true)); return;
    case LOGIN_TYPE::GOOGLE_NATIVE: PerformGoogleNativeLogin(); return;
    // The stored number is cast without a check, so 0 or an unknown value can end up here. It is
    // logged and the login screen stays as it is.
    default: engine::Log::Warning("Unsupported login type encountered."); return;
    }
}

// ---- display -----------------------------------------------------------------

void LoginSceneManager::SetStatus(const std::string& status) {
    if (_infoStatusText) _infoStatusText->SetText(status);
}

// The opposite of SetUILoginFail: the status panel replaces both the method list and the open
// button, so no second route can be started from them while one is running.
void LoginSceneManager::ShowBusy(const std::string& status) {
    SetStatus(status);
    SetActive(_loginMethodsGroup, false);
    SetActive(_infoStatusPanel, true);
    SetActive(_openLoginButton, false);
}

// Clears the saved session and route together, so the next start does not repeat a sign-in that
// failed. A caller that still needs the route has to read it before this call.
void LoginSceneManager::SetUILoginFail() {
    Settings().SetInt(CV::pref_sessionLogin, 0);
    Settings().SetInt(CV::pref_loginType, 0);
    Settings().Save();
    DataCenter::playerInfo.PlayerLoginType = LOGIN_TYPE::NONE;
    SetActive(_infoStatusPanel, false);
    SetActive(_loginMethodsGroup, false);
    SetActive(_openLoginButton, true);
}

// ---- buttons -----------------------------------------------------------------

void LoginSceneManager::BtnAction_OpenLogin() {
    Click();
    SetActive(_openLoginButton, false);
    SetActive(_loginMethodsGroup, true);
}

void LoginSceneManager::BtnAction_SetVORKALogin(bool show) {
    Click();
    SetActive(_vorkaIdLoginPanel, show);
}

void LoginSceneManager::BtnAction_VORKALogin() {
    Click();
    // Checks the field only for the button. PerformVorkaIdLogin tests the id again, because the
    // stored route reaches it without passing here.
    if (!_vorkaIdInputField || Trim(_vorkaIdInputField->text()).empty()) {
        PopUp("ID tidak boleh kosong");
        return;
    }
    PerformVorkaIdLogin();
}

void LoginSceneManager::BtnAction_GoogleLogin() {
    Click();
    StartCoroutine(PerformGoogleGmailLogin(false));
}

void LoginSceneManager::BtnAction_FacebookLogin() {
    Click();
    StartCoroutine(PerformFacebookLogin());
}

void LoginSceneManager::BtnAction_GoogleNativeLogin() {
    Click();
    PerformGoogleNativeLogin();
}

void LoginSceneManager::BtnAction_GPGSLogin() {
    // The Play Games route sends no usable code, so no button offers it.
    Click();
    GoogleAuth::CancelPending();
    ShowBusy("Login dengan Google Play Games,\nmohon tunggu...");
    backend::LoginWithGoogleAccountRequest request{.titleId = titleId,
                                                   .serverAuthCode = "",
                                                   .accessToken = std::nullopt,
                                                   .createAccount = true,
                                                   .infoRequestParameters = CombinedInfoParams()};
    SendLogin(DataCenter::playerInfo.PlayerLoginType);
    backend::Client().LoginWithGoogleAccount(request, SuccessHandler(), FailureHandler());
}

void LoginSceneManager::BtnAction_OpenIG() {
    Click();
    engine::Application::OpenURL(socialPageUrl);
}

// ---- routes ------------------------------------------------------------------

backend::SuccessCallback<backend::LoginResult> LoginSceneManager::SuccessHandler() {
    // The callback holds a handle, so an answer that arrives after the scene is gone is dropped.
    // FailureHandler does the same for errors.
    engine::Handle<LoginSceneManager> self(this);
    return [self](const backend::LoginResult& result) {
        if (self) self->OnLoginSuccess(result);
    };
}

backend::ErrorCallback LoginSceneManager::FailureHandler() {
    engine::Handle<LoginSceneManager> self(this);
    return [self](const backend::BackendError& error) {
        if (self) self->OnLoginFailed(error);
    };
}

// Sends nothing itself: it records the route in memory and in the settings. It is called before
// the request because the handlers read PlayerLoginType, to log out after a failure and to carry
// it into the new player record.
void LoginSceneManager::SendLogin(LOGIN_TYPE route) {
    DataCenter::playerInfo.PlayerLoginType = route;
    Settings().SetInt(CV::pref_loginType, static_cast<int>(route));
    Settings().Save();
}

void LoginSceneManager::PerformVorkaIdLogin() {
    // Trimmed and upper-cased before use, so "  ab12 " and "AB12" name the same account. The
    // normalised form is also what gets stored.
    const std::string id = Upper(Trim(_vorkaIdInputField ? _vorkaIdInputField->text() : std::string()));
    if (id.empty()) {
        PopUp("VORKA ID tidak boleh kosong.");
        return;
    }
    // A browser sign-in may still be pending from an earlier try. It is cancelled so that its late
    // answer cannot start a second request.
    GoogleAuth::CancelPending();
    ShowBusy("Login dengan VORKA ID,\nmohon tunggu...");
    SetActive(_vorkaIdLoginPanel, false);
    // The only route with createAccount off: an unknown id comes back as an error and does not
    // create an account for a typing mistake.
    backend::LoginWithCustomIDRequest request{
        .titleId = titleId, .customId = id, .createAccount = false, .infoRequestParameters = CombinedInfoParams()};
    SendLogin(LOGIN_TYPE::VORKAID);
    // Stored before the answer is known and kept after a failure; only an account switch deletes
    // it.
    storage::CredentialStore::Write(CV::pref_VORKAID, id);
    backend::Client().LoginWithCustomID(request, SuccessHandler(), FailureHandler());
}

engine::Routine LoginSceneManager::PerformGoogleGmailLogin(bool silent) {
    GoogleAuth::CancelPending();
    ShowBusy("Login dengan Gmail,\nmohon tunggu...");
    // Outcomes of an earlier attempt are cleared before the flag is raised, because Update acts on
    // whatever it finds once _isLoginInProcess is true.
    _googleSignInUser.reset();
    _googleError.clear();
    _isLoginInProcess = true;
    // A copy is adjusted, which leaves the configuration built by InitializeSDKs unchanged for
    // later attempts.
    services::GoogleSignInConfiguration configuration = _googleConfig;
    configuration.useGameSignIn = false;
    GooglePlugin().SetConfiguration(configuration);
    services::GoogleSignInTaskHandle task = silent ? GooglePlugin().SignInSilently() : GooglePlugin().SignIn();
    co_await engine::WaitForAsync(task);
    // Turns the finished task into either _googleError or _googleSignInUser, the same members
    // Update looks at. There is no suspension between here and the clearing of the flag, so the
    // outcome is handled once, by this routine.
    OnAuthenticationFinished(*task);
    if (_googleError.empty() && _googleSignInUser) {
        const services::GoogleSignInUser user = *_googleSignInUser;
        _isLoginInProcess = false;
        ContinueGoogleGmailLogin(user);
    } else {
        const std::string error = _googleError;
        _googleError.clear();
        _isLoginInProcess = false;
        HandleGoogleLoginError(error);
    }
}

void LoginSceneManager::OnAuthenticationFinished(const services::GoogleSignInTask& task) {
    // Sets one of the two outcome members. A fault without details gets a fixed text, a sign-in
    // error shows its status and message, and another fault shows its message or "Unknown error".
    if (task.IsFaulted()) {
        const auto& faults = task.InnerExceptions();
        if (faults.empty()) {
            _googleError = "Unexpected error during Google Sign-In: Unknown error";
        } else if (faults.front().isSignInError) {
            _googleError = fmt::format("Google Sign-In Error: {0} - {1}", services::ToString(faults.front().status),
                                       faults.front().message.value_or(""));
        } else {
            _googleError = "Unexpected error during Google Sign-In: " + faults.front().message.value_or("Unknown error");
        }
    } else if (task.IsCanceled()) {
        _googleError = "Google sign-in was canceled by the user.";
    } else {
        _googleSignInUser = task.Result();
    }
}

void LoginSceneManager::ResetLoginProcess() {
    // Lowering the flag is what stops Update. A user left in _googleSignInUser is then ignored,
    // and the next attempt clears it.
    _googleError.clear();
    _isLoginInProcess = false;
}

void LoginSceneManager::ContinueGoogleGmailLogin(const services::GoogleSignInUser& user) {
    // This route identifies the player by the authorisation code and leaves the access token
    // unset; the native route does the reverse.
    backend::LoginWithGoogleAccountRequest request{.titleId = titleId,
                                                   .serverAuthCode = user.authCode,
                                                   .accessToken = std::nullopt,
                                                   .createAccount = true,
                                                   .infoRequestParameters = CombinedInfoParams()};
    SendLogin(LOGIN_TYPE::GOOGLE_GMAIL);
    backend::Client().LoginWithGoogleAccount(request, SuccessHandler(), FailureHandler());
}

void LoginSceneManager::HandleGoogleLoginError(const std::string& error) {
    PopUp("Google error: " + error);
    SetUILoginFail();
}

engine::Routine LoginSceneManager::PerformFacebookLogin() {
    // Returns before the display changes, so the method list stays usable and the player can try
    // again or pick another route.
    if (!SocialSdk().IsInitialized()) {
        PopUp("Menginisialisasi Facebook.\nMohon tunggu beberapa saat.");
        co_return;
    }
    GoogleAuth::CancelPending();
    ShowBusy("Login dengan Facebook,\nmohon tunggu...");
    // Emptied before the request, otherwise the wait below would end at once on the answer of an
    // earlier attempt.
    _facebookAnswer.reset();
    engine::Handle<LoginSceneManager> self(this);
    SocialSdk().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                         [self](const services::SocialLoginResult& r) {
                                             if (self) self->_facebookAnswer = r;
                                         });
    co_await engine::WaitUntil([this] { return _facebookAnswer.has_value(); });
    std::string failure = _facebookAnswer->error;
    // No error text does not yet mean success: a player who closes the dialog is simply not logged
    // in, and that is reported as a cancellation.
    if (failure.empty() && !SocialSdk().IsLoggedIn()) failure = "Login dengan Facebook dibatalkan.";
    if (!failure.empty()) {
        PopUp("Gagal login dengan Facebook: " + failure);
        SetUILoginFail();
        co_return;
    }
    backend::LoginWithFacebookRequest request{.titleId = titleId,
                                              .accessToken = SocialSdk().CurrentAccessToken(),
                                              .createAccount = true,
                                              .infoRequestParameters = CombinedInfoParams()};
    SendLogin(LOGIN_TYPE::FACEBOOK);
    backend::Client().LoginWithFacebook(request, SuccessHandler(), FailureHandler());
}

// ---- the browser route -------------------------------------------------------

void LoginSceneManager::PerformGoogleNativeLogin() {
    // Makes the helper if the set-up routine has not done so, so the route does not depend on that
    // order.
    if (!_googleAuth) _googleAuth = std::make_unique<GoogleAuth>();
    engine::Handle<LoginSceneManager> self(this);
    auto onSuccess = [self](bool newAuthorisation, const ResponTokenGoogle& token) {
        if (self) self->OnSuccessAuthGoogleNative(newAuthorisation, token);
    };
    auto onFailed = [self](const std::string& text) {
        if (self) self->OnFailedGoogleNative(text);
    };
    const std::optional<StoredGoogleToken> stored = GoogleTokenStore::Read();
    // No stored token also counts as not fresh. A fresh token is used directly, an expired one
    // with a refresh token is renewed, and everything else needs the browser.
    const bool fresh = stored && stored->IsFresh(engine::DeviceClock::UtcNow());
    // Without a refresh token an expired token can only be replaced through the browser.
    if (!stored || (!fresh && stored->refreshToken.empty())) {
        // On this path the busy display is not shown at once. It is left to the third callback,
        // whereas the paths below show it themselves.
        _googleAuth->Auth(onSuccess, onFailed, [self] {
            if (self) self->OnAuthResponse();
        });
        return;
    }
    GoogleAuth::CancelPending();
    OnAuthResponse();
    if (fresh) PlayfabGoogleNativeLogin(stored->token.access_token);
    else _googleAuth->PerformRefreshToken(stored->refreshToken, onSuccess, onFailed);
}

void LoginSceneManager::OnAuthResponse() { ShowBusy("Login dengan Native Gmail,\nmohon tunggu..."); }

void LoginSceneManager::OnSuccessAuthGoogleNative(bool newAuthorisation, const ResponTokenGoogle& token) {
    // The token is stored before the backend request, so a later start can reuse or refresh it. If
    // the backend refuses the sign-in, OnLoginFailed deletes it again.
    GoogleTokenStore::Store(newAuthorisation, token);
    PlayfabGoogleNativeLogin(token.access_token);
}

// Serves both the browser and the refresh path. The stored token is not deleted here, only the
// session and the route are cleared.
void LoginSceneManager::OnFailedGoogleNative(const std::string& text) {
    PopUp(text);
    SetUILoginFail();
}

void LoginSceneManager::PlayfabGoogleNativeLogin(const std::string& accessToken) {
    // Uses the request type for access tokens with the code left empty, since this route holds a
    // token and no server code. It serves stored, refreshed and newly authorised tokens alike.
    backend::LoginWithGoogleAccountRequestAccessToken request{.titleId = titleId,
                                                              .serverAuthCode = "",
                                                              .accessToken = accessToken,
                                                              .createAccount = true,
                                                              .infoRequestParameters = CombinedInfoParams()};
    SendLogin(LOGIN_TYPE::GOOGLE_NATIVE);
    backend::Client().LoginWithGoogleAccount(request, SuccessHandler(), FailureHandler());
}
