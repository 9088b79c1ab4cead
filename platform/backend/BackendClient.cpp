#include "platform/backend/BackendClient.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace backend {

namespace detail {
void WarnSecondAnswer(std::string_view api) {
    engine::Log::Warning(fmt::format("Backend call {} answered twice; the second answer is dropped", api));
}
} // namespace detail

struct BackendClient::Session {
    bool signedIn = false;
    std::string playFabId;
    EntityKey entity;
};

BackendClient::BackendClient() : session_(std::make_shared<Session>()) {}
BackendClient::~BackendClient() = default;

bool BackendClient::IsSignedIn() const { return session_->signedIn; }
EntityKey BackendClient::CurrentEntity() const { return session_->entity; }
std::string BackendClient::PlayFabId() const { return session_->playFabId; }

void BackendClient::ForgetAllCredentials() { *session_ = Session{}; }

void BackendClient::SetSession(std::string playFabId, EntityKey entity) {
    session_->signedIn = true;
    session_->playFabId = std::move(playFabId);
    session_->entity = std::move(entity);
}

void BackendClient::BeginCall(std::string_view name) {
    // The one place that records the last backend call for support.
    storage::SettingsStore::Device().SetString("P_playfabAPI", name);
    engine::Log::Debug(fmt::format("Backend call {}", name));
}

SuccessCallback<LoginResult> BackendClient::SignInOnDelivery(SuccessCallback<LoginResult> onSuccess) {
    return [session = session_, onSuccess = std::move(onSuccess)](const LoginResult& result) {
        session->signedIn = true;
        session->playFabId = result.playFabId;
        session->entity = result.entity;
        if (onSuccess) onSuccess(result);
    };
}

void BackendClient::LoginWithCustomID(const LoginWithCustomIDRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError) {
    BeginCall("LoginWithCustomID");
    DoLoginWithCustomID(request, Reply<LoginResult>("LoginWithCustomID", SignInOnDelivery(std::move(onSuccess)), std::move(onError)));
}

void BackendClient::LoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError) {
    BeginCall("LoginWithGoogleAccount");
    DoLoginWithGoogleAccount(request, Reply<LoginResult>("LoginWithGoogleAccount", SignInOnDelivery(std::move(onSuccess)), std::move(onError)));
}

void BackendClient::LoginWithFacebook(const LoginWithFacebookRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError) {
    BeginCall("LoginWithFacebook");
    DoLoginWithFacebook(request, Reply<LoginResult>("LoginWithFacebook", SignInOnDelivery(std::move(onSuccess)), std::move(onError)));
}

void BackendClient::GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request, SuccessCallback<GetPlayerCombinedInfoResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetPlayerCombinedInfo");
    DoGetPlayerCombinedInfo(request, Reply<GetPlayerCombinedInfoResult>("GetPlayerCombinedInfo", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetTitleData(const GetTitleDataRequest& request, SuccessCallback<GetTitleDataResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetTitleData");
    DoGetTitleData(request, Reply<GetTitleDataResult>("GetTitleData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetUserData(const GetUserDataRequest& request, SuccessCallback<GetUserDataResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetUserData");
    DoGetUserData(request, Reply<GetUserDataResult>("GetUserData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetUserReadOnlyData(const GetUserDataRequest& request, SuccessCallback<GetUserDataResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetUserReadOnlyData");
    DoGetUserReadOnlyData(request, Reply<GetUserDataResult>("GetUserReadOnlyData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UpdateUserData(const UpdateUserDataRequest& request, SuccessCallback<UpdateUserDataResult> onSuccess, ErrorCallback onError) {
    BeginCall("UpdateUserData");
    DoUpdateUserData(request, Reply<UpdateUserDataResult>("UpdateUserData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetCatalogItems(const GetCatalogItemsRequest& request, SuccessCallback<GetCatalogItemsResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetCatalogItems");
    DoGetCatalogItems(request, Reply<GetCatalogItemsResult>("GetCatalogItems", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetUserInventory(const GetUserInventoryRequest& request, SuccessCallback<GetUserInventoryResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetUserInventory");
    DoGetUserInventory(request, Reply<GetUserInventoryResult>("GetUserInventory", std::move(onSuccess), std::move(onError)));
}

void BackendClient::PurchaseItem(const PurchaseItemRequest& request, SuccessCallback<PurchaseItemResult> onSuccess, ErrorCallback onError) {
    BeginCall("PurchaseItem");
    DoPurchaseItem(request, Reply<PurchaseItemResult>("PurchaseItem", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ConsumeItem(const ConsumeItemRequest& request, SuccessCallback<ConsumeItemResult> onSuccess, ErrorCallback onError) {
    BeginCall("ConsumeItem");
    DoConsumeItem(request, Reply<ConsumeItemResult>("ConsumeItem", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UnlockContainerInstance(const UnlockContainerInstanceRequest& request, SuccessCallback<UnlockContainerItemResult> onSuccess, ErrorCallback onError) {
    BeginCall("UnlockContainerInstance");
    DoUnlockContainerInstance(request, Reply<UnlockContainerItemResult>("UnlockContainerInstance", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UnlockContainerItem(const UnlockContainerItemRequest& request, SuccessCallback<UnlockContainerItemResult> onSuccess, ErrorCallback onError) {
    BeginCall("UnlockContainerItem");
    DoUnlockContainerItem(request, Reply<UnlockContainerItemResult>("UnlockContainerItem", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, SuccessCallback<ValidateGooglePlayPurchaseResult> onSuccess, ErrorCallback onError) {
    BeginCall("ValidateGooglePlayPurchase");
    DoValidateGooglePlayPurchase(request, Reply<ValidateGooglePlayPurchaseResult>("ValidateGooglePlayPurchase", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetPlayerStatistics(const GetPlayerStatisticsRequest& request, SuccessCallback<GetPlayerStatisticsResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetPlayerStatistics");
    DoGetPlayerStatistics(request, Reply<GetPlayerStatisticsResult>("GetPlayerStatistics", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetLeaderboard(const GetLeaderboardRequest& request, SuccessCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetLeaderboard");
    DoGetLeaderboard(request, Reply<GetLeaderboardResult>("GetLeaderboard", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request, SuccessCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetLeaderboardAroundPlayer");
    DoGetLeaderboardAroundPlayer(request, Reply<GetLeaderboardResult>("GetLeaderboardAroundPlayer", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetAccountInfo(const GetAccountInfoRequest& request, SuccessCallback<GetAccountInfoResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetAccountInfo");
    DoGetAccountInfo(request, Reply<GetAccountInfoResult>("GetAccountInfo", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetFriendsList(const GetFriendsListRequest& request, SuccessCallback<GetFriendsListResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetFriendsList");
    DoGetFriendsList(request, Reply<GetFriendsListResult>("GetFriendsList", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, SuccessCallback<UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError) {
    BeginCall("UpdateUserTitleDisplayName");
    DoUpdateUserTitleDisplayName(request, Reply<UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, SuccessCallback<UpdateAvatarUrlResult> onSuccess, ErrorCallback onError) {
    BeginCall("UpdateAvatarUrl");
    DoUpdateAvatarUrl(request, Reply<UpdateAvatarUrlResult>("UpdateAvatarUrl", std::move(onSuccess), std::move(onError)));
}

void BackendClient::AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, SuccessCallback<AddOrUpdateContactEmailResult> onSuccess, ErrorCallback onError) {
    BeginCall("AddOrUpdateContactEmail");
    DoAddOrUpdateContactEmail(request, Reply<AddOrUpdateContactEmailResult>("AddOrUpdateContactEmail", std::move(onSuccess), std::move(onError)));
}

void BackendClient::AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, SuccessCallback<AndroidDevicePushNotificationRegistrationResult> onSuccess, ErrorCallback onError) {
    BeginCall("AndroidDevicePushNotificationRegistration");
    DoAndroidDevicePushNotificationRegistration(request, Reply<AndroidDevicePushNotificationRegistrationResult>("AndroidDevicePushNotificationRegistration", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetTime(const GetTimeRequest& request, SuccessCallback<GetTimeResult> onSuccess, ErrorCallback onError) {
    BeginCall("GetTime");
    DoGetTime(request, Reply<GetTimeResult>("GetTime", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ExecuteFunction(const ExecuteFunctionRequest& request, SuccessCallback<ExecuteFunctionResult> onSuccess, ErrorCallback onError) {
    BeginCall("ExecuteFunction");
    DoExecuteFunction(request, Reply<ExecuteFunctionResult>("ExecuteFunction", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ExecuteCloudScript(const ExecuteCloudScriptRequest& request, SuccessCallback<ExecuteCloudScriptResult> onSuccess, ErrorCallback onError) {
    BeginCall("ExecuteCloudScript");
    DoExecuteCloudScript(request, Reply<ExecuteCloudScriptResult>("ExecuteCloudScript", std::move(onSuccess), std::move(onError)));
}
namespace {

// Answers every call with ServiceUnavailable, so that a missing installation
// shows up as failed requests rather than a crash.
class UnavailableBackendClient final : public BackendClient {
protected:
    void DoLoginWithCustomID(const LoginWithCustomIDRequest&, Reply<LoginResult> reply) override { Refuse(reply); }
    void DoLoginWithGoogleAccount(const LoginWithGoogleAccountRequest&, Reply<LoginResult> reply) override { Refuse(reply); }
    void DoLoginWithFacebook(const LoginWithFacebookRequest&, Reply<LoginResult> reply) override { Refuse(reply); }
    void DoGetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest&, Reply<GetPlayerCombinedInfoResult> reply) override { Refuse(reply); }
    void DoGetTitleData(const GetTitleDataRequest&, Reply<GetTitleDataResult> reply) override { Refuse(reply); }
    void DoGetUserData(const GetUserDataRequest&, Reply<GetUserDataResult> reply) override { Refuse(reply); }
    void DoGetUserReadOnlyData(const GetUserDataRequest&, Reply<GetUserDataResult> reply) override { Refuse(reply); }
    void DoUpdateUserData(const UpdateUserDataRequest&, Reply<UpdateUserDataResult> reply) override { Refuse(reply); }
    void DoGetCatalogItems(const GetCatalogItemsRequest&, Reply<GetCatalogItemsResult> reply) override { Refuse(reply); }
    void DoGetUserInventory(const GetUserInventoryRequest&, Reply<GetUserInventoryResult> reply) override { Refuse(reply); }
    void DoPurchaseItem(const PurchaseItemRequest&, Reply<PurchaseItemResult> reply) override { Refuse(reply); }
    void DoConsumeItem(const ConsumeItemRequest&, Reply<ConsumeItemResult> reply) override { Refuse(reply); }
    void DoUnlockContainerInstance(const UnlockContainerInstanceRequest&, Reply<UnlockContainerItemResult> reply) override { Refuse(reply); }
    void DoUnlockContainerItem(const UnlockContainerItemRequest&, Reply<UnlockContainerItemResult> reply) override { Refuse(reply); }
    void DoValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest&, Reply<ValidateGooglePlayPurchaseResult> reply) override { Refuse(reply); }
    void DoGetPlayerStatistics(const GetPlayerStatisticsRequest&, Reply<GetPlayerStatisticsResult> reply) override { Refuse(reply); }
    void DoGetLeaderboard(const GetLeaderboardRequest&, Reply<GetLeaderboardResult> reply) override { Refuse(reply); }
    void DoGetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest&, Reply<GetLeaderboardResult> reply) override { Refuse(reply); }
    void DoGetAccountInfo(const GetAccountInfoRequest&, Reply<GetAccountInfoResult> reply) override { Refuse(reply); }
    void DoGetFriendsList(const GetFriendsListRequest&, Reply<GetFriendsListResult> reply) override { Refuse(reply); }
    void DoUpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest&, Reply<UpdateUserTitleDisplayNameResult> reply) override { Refuse(reply); }
    void DoUpdateAvatarUrl(const UpdateAvatarUrlRequest&, Reply<UpdateAvatarUrlResult> reply) override { Refuse(reply); }
    void DoAddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest&, Reply<AddOrUpdateContactEmailResult> reply) override { Refuse(reply); }
    void DoAndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest&, Reply<AndroidDevicePushNotificationRegistrationResult> reply) override { Refuse(reply); }
    void DoGetTime(const GetTimeRequest&, Reply<GetTimeResult> reply) override { Refuse(reply); }
    void DoExecuteFunction(const ExecuteFunctionRequest&, Reply<ExecuteFunctionResult> reply) override { Refuse(reply); }
    void DoExecuteCloudScript(const ExecuteCloudScriptRequest&, Reply<ExecuteCloudScriptResult> reply) override { Refuse(reply); }

private:
    template <class T>
    static void Refuse(const Reply<T>& reply) {
        engine::Log::Error(fmt::format("Backend call {} made with no backend installed", reply.Api()));
        reply.Fail(BackendError::Make(BackendError::ServiceUnavailable, "ServiceUnavailable",
                                      "No backend is installed", 503));
    }
};

BackendClient* g_client = nullptr;

} // namespace

BackendClient& Client() {
    static UnavailableBackendClient unavailable;
    return g_client ? *g_client : unavailable;
}

void SetClient(BackendClient* client) { g_client = client; }

bool HasClient() { return g_client != nullptr; }

} // namespace backend
