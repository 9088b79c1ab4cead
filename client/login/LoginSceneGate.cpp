// The answer of a sign-in: the entry gate (developer list, maintenance switch,
// app version), a refused sign-in, and the switch-account logout.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/SignInData.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/GoogleTokenStore.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/services/GoogleSignInPlugin.hpp"
#include "platform/services/SocialNetworkSdk.hpp"
#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"

namespace {

using CV = CONSTANT_VARIABLE;

storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }

// An unset or expired handle is skipped, so a scene without one of these objects still works.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// What the gate stores once it has decided; nothing of it before.
struct GateOutcome {
    // The optional members record how far the gate got. Commit skips those still empty, and
    // TemporaryData then keeps its previous values for them.
    ConfigVariable config;
    std::optional<std::vector<std::string>> developerId;
    std::optional<int> urlIndex;
    std::optional<int> scriptVersion;
    std::string bundleVersion;

    // Used for refusals as well as for entry. A maintenance refusal comes before an index is drawn
    // and stores only id, configuration and developer list; a refusal for an old version adds the
    // index and URL; later outcomes add the script and bundle versions too.
    void Commit(const std::string& playFabId) const {
        DataCenter::playerInfo.playfabID = playFabId;
        DataCenter::configVariable = config;
        DataCenter::developerId = developerId;
        if (urlIndex) {
            TemporaryData::urlIndex = *urlIndex;
            // The index was drawn from the size of this same list, after the gate had ruled out an
            // empty one. Config and index must therefore come from the same outcome.
            TemporaryData::bundleURL = config.baseBundleURL[static_cast<size_t>(*urlIndex)];
        }
        if (scriptVersion) {
            TemporaryData::CloudScriptVersion = *scriptVersion;
            TemporaryData::bundleVersion = bundleVersion;
        }
    }
};

// Reads the two gate keys; the failure text names what is wrong.
std::optional<std::string> ReadGateKeys(const backend::LoginResult& result, GateOutcome& gate) {
    // Returns nullopt when both keys are usable and a text when they are not. The configuration is
    // mandatory, the developer list is not. Results go into the caller's gate object only, so a
    // failure halfway leaves the shared data untouched.
    const auto& titleData = result.infoResultPayload.titleData;
    const std::string* config = titleData ? titleData->Find(CV::KEY_TITLE_CONFIG) : nullptr;
    if (!config) return fmt::format("title data \"{}\" is missing", CV::KEY_TITLE_CONFIG);
    std::string why;
    if (!jsonrecord::ParseRecord(*config, gate.config, &why))
        return fmt::format("title data \"{}\" does not parse: {}", CV::KEY_TITLE_CONFIG, why);
    // An absent list counts as none, as a JSON null does.
    if (const std::string* developers = titleData->Find(CV::KEY_TITLE_DEVID)) {
        std::vector<std::string> list;
        // Null is tested first because it is a valid way to say "no list" and must not be reported
        // as a parse failure. In that case developerId stays empty and nobody counts as a
        // developer.
        const bool isNull = jsonrecord::ParseJson(*developers).is_null();
        if (!isNull && !jsonrecord::ParseRecord(*developers, list, &why))
            return fmt::format("title data \"{}\" does not parse: {}", CV::KEY_TITLE_DEVID, why);
        if (!isNull) gate.developerId = std::move(list);
    }
    return std::nullopt;
}

// Ordinal text comparison: character codes one by one, then length.
int CompareOrdinal(const std::string& a, const std::string& b) {
    // compare promises only the sign of its result, so it is reduced to -1, 0 or 1 and callers can
    // test for exact values. "1.4" against "1.4.1" gives -1, since the shorter text is a prefix of
    // the longer.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

void LoginSceneManager::OnLoginSuccess(const backend::LoginResult& result) {
    // Saved before the gate decides. A player who is refused, or whose data fails to parse, is
    // therefore still signed in automatically at the next start.
    Settings().SetInt(CV::pref_sessionLogin, 1);
    Settings().Save();
    GateOutcome gate;
    if (auto why = ReadGateKeys(result, gate)) {
        FailSignInData(*why);
        return;
    }
    // A developer passes the maintenance switch and the block on versions above the configured
    // one. The refusal of older versions below applies to developers as well.
    const bool developer = gate.developerId && std::ranges::find(*gate.developerId, result.playFabId) != gate.developerId->end();
    // Captures by reference, which holds because it is only called inside this function. It
    // commits what the gate has gathered up to the moment of the call, so its place among the
    // steps decides what is stored.
    auto refuse = [&](const engine::Prefab& prompt, const char* status) {
        gate.Commit(result.playFabId);
        SetStatus(status);
        ShowPrompt(prompt);
    };
    if (!developer && !gate.config.allowEnterGame) {
        refuse(_maintenancePrefab, "Server is under maintenance.");
        return;
    }
    // Negative means the running app is older than the configured client version, zero the same,
    // positive newer. The tests below rely on this sign.
    const int comparison = CompareOrdinal(engine::Application::version(), gate.config.versiKlien);
    if (gate.config.baseBundleURL.empty()) {
        FailSignInData("constantVariable.baseBundleURL is empty: no content host can be chosen");
        return;
    }
    // Drawn before the version check, so the outdated-version refusal also commits a content host.
    // The empty list was turned away just above, which keeps the range from being empty.
    gate.urlIndex = engine::Random::Range(0, static_cast<int>(gate.config.baseBundleURL.size()));
    if (comparison < 0) {
        refuse(_playStoreUpdatePrefab, "Please update the application from the Play Store.");
        return;
    }
    // A matching version uses the normal script and bundle versions, a newer one the "Higher"
    // pair. With "1.2" configured, an app at "1.3" compares as 1 and takes scriptVersionHigher and
    // versiAddressableBundleHigher.
    gate.scriptVersion = comparison == 0 ? gate.config.scriptVersion : gate.config.scriptVersionHigher;
    gate.bundleVersion = comparison == 0 ? gate.config.versiAddressableBundle : gate.config.versiAddressableBundleHigher;
    if (comparison > 0 && !developer && !gate.config.allowPlayHighVersion) {
        refuse(_maintenancePrefab, "Server is under maintenance.");
        return;
    }
    // Entering: everything is parsed before anything of the gate or the bootstrap is kept.
    std::string why;
    // Parse gives back either a complete object or null with the reason in why. On null the
    // function returns before Commit, so the previous shared data stays in place.
    std::unique_ptr<SignInData> data = SignInData::Parse(result, why);
    if (!data) {
        FailSignInData(why);
        return;
    }
    // Must come before InitializeData, which copies the player id out of DataCenter into the fresh
    // record.
    gate.Commit(result.playFabId);
    InitializeData(result, std::move(data));
}

// Unlike SetUILoginFail, this leaves the session flag, the stored route and PlayerLoginType alone.
// It is for answers the backend accepted but whose data cannot be used.
void LoginSceneManager::FailSignInData(const std::string& why) {
    engine::Log::Error("Sign-in stopped: " + why);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(kDataFailureText);
    // The failed display, keeping the stored sign-in so the next start tries again.
    SetActive(_infoStatusPanel, false);
    SetActive(_loginMethodsGroup, false);
    SetActive(_openLoginButton, true);
}

void LoginSceneManager::ShowPrompt(const engine::Prefab& prompt) {
    if (!prompt.IsValid()) {
        engine::Log::Warning("LoginSceneManager: a prompt template is not set");
        return;
    }
    prompt.Instantiate();
}

// ---- failure and logout ------------------------------------------------------

void LoginSceneManager::OnLoginFailed(const backend::BackendError& error) {
    // Read before SetUILoginFail, which sets the type to NONE. Read afterwards, the logout at the
    // end would fall into the default case and sign nothing out.
    const LOGIN_TYPE route = DataCenter::playerInfo.PlayerLoginType;
    SetUILoginFail();
    // A maintenance error shows the prompt in place of the error pop-up, never both.
    if (error.errorCode == backend::BackendError::UnderMaintenance) {
        ShowPrompt(_maintenancePrefab);
    } else if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) {
        global->ShowPopUpClose(fmt::format("Error[{0}] : {1}", error.errorCodeName, error.errorMessage));
    }
    LogoutBasedOnLoginType(route, false);
}

void LoginSceneManager::LogoutBasedOnLoginType(LOGIN_TYPE route, bool switching) {
    // Drops what the route's provider remembers, after a failed sign-in as well as on an account
    // switch. The switching flag matters only to the VORKAID and default cases.
    switch (route) {
    case LOGIN_TYPE::FACEBOOK: services::SocialNetworkSdk::DefaultInstance().LogOut(); break;
    case LOGIN_TYPE::GOOGLE_GMAIL: services::GoogleSignInPlugin::DefaultInstance().SignOut(); break;
    // With the stored token gone, the next native sign-in finds nothing to reuse or refresh and
    // goes through the browser.
    case LOGIN_TYPE::GOOGLE_NATIVE: GoogleTokenStore::Delete(); break;
    case LOGIN_TYPE::VORKAID:
        // After a failure the id stays for the next try.
        if (switching) storage::CredentialStore::Delete(CV::pref_VORKAID);
        break;
    default:
        if (switching) engine::Log::Warning("Unsupported login type encountered during account switch.");
        break;
    }
}

void LoginSceneManager::BtnAction_SwitchAccount() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    global->PlayDefaultClickButton();
    engine::Handle<LoginSceneManager> self(this);
    global->ShowPopUpYesNo(
        "Yakin ingin ganti akun?,jika iya maka kamu harus membuka ulang aplikasi ZeLto.",
        [self] {
            // The pop-up belongs to the global object and can outlive this scene. The check comes
            // first so that the logout is not left half done when the scene has gone.
            if (!self) return;
            GlobalScriptScene* g = GlobalScriptScene::Instance.Get();
            if (g) g->SetPopupWait(true, false);
            // With the session flag at 0, the next start skips the stored route and waits for the
            // player to choose.
            Settings().SetInt(CV::pref_sessionLogin, 0);
            Settings().SetInt(CV::pref_loginType, 0);
            Settings().Save();
            // The current route is still needed here to find the right provider, so it must not be
            // cleared before this call.
            LogoutBasedOnLoginType(DataCenter::playerInfo.PlayerLoginType, true);
            if (g && g->fbAuth) g->fbAuth->SignOut();
            // The next player must not see this one's photo.
            DeletePhotoCache();
            self->StartCoroutine(self->EnumExitApp());
        },
        nullptr, true);
}

engine::Routine LoginSceneManager::EnumExitApp() {
    // Keeps the wait display up for a second before the final text appears. After that the
    // sign-in, enter and logout buttons are all hidden, leaving the request to reopen the app.
    co_await engine::WaitForSeconds(1.0f);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
    SetStatus("Logout berhasil,\nsilahkan buka ulang aplikasi ZeLto.");
    SetActive(_loginMethodsGroup, false);
    SetActive(_infoStatusPanel, true);
    SetActive(_openLoginButton, false);
    SetActive(buttonEnterGame, false);
    SetActive(buttonLogout, false);
}
