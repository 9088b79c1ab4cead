// The bootstrap of an accepted sign-in (every record parsed already) and the
// completion chain that starts the signed-in services.
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/login/AssetDownloader.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/login/SignInData.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"

namespace {
using CV = CONSTANT_VARIABLE;
}

// Runs after the gate has committed, because the player id carried over below is the one Commit
// stored. The route was recorded earlier, when the request was sent.
void LoginSceneManager::InitializeData(const backend::LoginResult& result, std::unique_ptr<SignInData> data) {
    _signInData = std::move(data);
    const SignInData& d = *_signInData;
    // A sign-in starts from a fresh player record; the gate has set who it is.
    PlayerInfo fresh;
    // Only the id and the route survive. Every other field returns to its default, so nothing of a
    // previous player shows through where the answer has no value.
    fresh.playfabID = DataCenter::playerInfo.playfabID;
    fresh.PlayerLoginType = DataCenter::playerInfo.PlayerLoginType;
    DataCenter::playerInfo = std::move(fresh);

    d.ApplyProfile(result);
    d.ApplyTitleData();
    d.ApplyUserData(result);
    d.ApplyReadOnlyData(result);
    // The prompt needs both the read-only data in the answer and a Rebalance decision. It does not
    // hold up the sign-in: the remaining steps run right after it.
    if (result.infoResultPayload.userReadOnlyData && d.decision == PlayerDecision::Rebalance)
        ShowPrompt(_rebalancePrefab);
    SignInData::ApplyVirtualCurrency(result);
    SignInData::ApplyInventory(result);
    SignInData::ApplyStatistics(result);
    // Has to stay the last step. The chain it starts resets _signInData, which leaves the
    // reference d dangling.
    FinalizeInitialization();
}

void LoginSceneManager::FinalizeInitialization() {
    DataCenter::newBrandPlacements.ShuffleAllSecondaryBrand();
    OnGetDataServerComplete();
    if (_userIdText) _userIdText->SetText(DataCenter::playerInfo.playfabID);
}

void LoginSceneManager::OnGetDataServerComplete() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    // The database, and the authentication sign-in when the configuration asks for it.
    if (global) global->InitRealtimeDatabase();
    // The task list is copied out before the parsed data is released on the next line. Without
    // parsed data the list becomes empty, so tasks of an earlier sign-in do not remain.
    DataCenter::gameTask = _signInData ? _signInData->gameTask : std::vector<GameTaskModel>{};
    _signInData.reset();
    if (global) global->PF_GetTimeServer();
    DataCenter::playerInfo.playerFriend.PF_GetFriendList();
    if (_loginMethodsGroup) _loginMethodsGroup->SetActive(false);
    if (AssetDownloader* downloader = assetDownloader.Get()) downloader->StartCheckAssetBundle();
    else engine::Log::Warning("LoginSceneManager: no AssetDownloader in the scene");
    AnalyticEventModel::SendLoginTrackerData();
    // The presence of the key counts, not its value: the agreement is created for as long as the
    // key is not in the store.
    if (!storage::SettingsStore::Device().HasKey(CV::pref_userAggrement)) {
        engine::Log::Info("AppLovinManager: User has not agreed yet, showing agreement...");
        const std::string key = _agreementPrefab;
        // The lambda takes its own copy of the key because the creation can complete after this
        // function has returned. A failure is only logged, and the sign-in goes on.
        content::TemplateCatalog::Main().InstantiateAsync(key)->OnCompleted([key](engine::AsyncOperation& op) {
            if (op.Status() == engine::AsyncStatus::Failed)
                engine::Log::Warning("The agreement prompt \"" + key + "\" could not be created: " + op.Error());
        });
    }
    if (DataCenter::sdkConfig.initAdsOnLogin)
        if (AppLovinManager* ads = AppLovinManager::Instance()) ads->InitAppLovinSDK();
    CheckingPushNotifToken();
}

void LoginSceneManager::CheckingPushNotifToken() {
    // An empty token leaves the stored one as it is, so a sign-in that finishes before a token has
    // arrived does not erase it.
    if (_pushToken.empty()) return;
    storage::SettingsStore::Device().SetString(CV::pref_pushNotifToken, _pushToken);
    storage::SettingsStore::Device().Save();
}
