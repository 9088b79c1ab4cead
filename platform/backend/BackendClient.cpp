/*
 * Runs each backend call through one shared front end and leaves the transport to the virtual
 * Do... methods. A public operation passes its name and callbacks to OpenCall, which records the
 * name, builds the Reply and starts the time limit; the request and that Reply then go to the
 * matching Do... method. Sign-in operations also wrap the success callback, so that delivering the
 * answer fills the session before the caller hears of it. The session sits behind a mutex and is
 * shared with those callbacks, so it can outlive the client. At the end of the code, one global
 * pointer selects the client in use, with a built-in one that refuses every call when the pointer
 * is null.
 */
#include "platform/backend/BackendClient.hpp"

#include <mutex>

#include <fmt/format.h>

#include "platform/backend/CallTimeLimit.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace backend {

namespace detail {
// Receives the call's name alone, so nothing from the dropped answer can reach the log.
void WarnSecondAnswer(std::string_view api) {
    engine::Log::Warning(fmt::format("Backend call {} answered twice; the second answer is dropped", api));
}
// By this time the caller has already had the connection error from the time limit, so the late
// answer has nobody left to go to.
void WarnLateAnswer(std::string_view api) {
    engine::Log::Warning(fmt::format("Backend call {} answered after its time limit; the answer is dropped", api));
}
} // namespace detail

// Guarded: the local backend's web server reads the session's player from its own threads.
struct BackendClient::Session {
    // Guards the three fields below. It is held just long enough to copy or assign them, never
    // while a caller's callback runs.
    mutable std::mutex mutex;
    // Kept as a flag of its own: being signed in is not worked out from whether the id is empty.
    bool signedIn = false;
    std::string playFabId;
    EntityKey entity;
};

// The session is allocated once and the pointer is never replaced, so the methods use it without a
// null check. Logout clears the fields instead of making a new object, because sign-in callbacks
// in flight hold this same one.
BackendClient::BackendClient() : session_(std::make_shared<Session>()) {}
// Gives up just this client's share of the session and does not wait for calls in flight; a
// pending sign-in callback keeps the object alive through its own share.
BackendClient::~BackendClient() = default;

// Each getter locks separately, so another thread that reads IsSignedIn and then PlayFabId may see
// a sign-in or logout fall between the two.
bool BackendClient::IsSignedIn() const {
    std::lock_guard lock(session_->mutex);
    return session_->signedIn;
}
// Returns a copy, made before the lock is released; a reference would let the reader look at the
// entity while a sign-in rewrites it.
EntityKey BackendClient::CurrentEntity() const {
    std::lock_guard lock(session_->mutex);
    return session_->entity;
}
std::string BackendClient::PlayFabId() const {
    std::lock_guard lock(session_->mutex);
    return session_->playFabId;
}

// All three fields change under one lock, so no single read finds a half-cleared session. Pending
// sign-ins are not cancelled: if one is in flight when this runs, its later delivery fills the
// session again and IsSignedIn returns true.
void BackendClient::ForgetAllCredentials() {
    std::lock_guard lock(session_->mutex);
    session_->signedIn = false;
    session_->playFabId.clear();
    session_->entity = EntityKey{};
}

// Replaces any previous player without a check. It writes the same three fields as
// SignInOnDelivery, so a field added to the session needs setting in both and clearing in
// ForgetAllCredentials.
void BackendClient::SetSession(std::string playFabId, EntityKey entity) {
    std::lock_guard lock(session_->mutex);
    session_->signedIn = true;
    session_->playFabId = std::move(playFabId);
    session_->entity = std::move(entity);
}

// Runs before the request reaches the implementation, so the setting names even a call that never
// gets an answer. Each call overwrites the one before it.
void BackendClient::BeginCall(std::string_view name) {
    // The one place that records the last backend call for support.
    storage::SettingsStore::Device().SetString("P_playfabAPI", name);
    engine::Log::Debug(fmt::format("Backend call {}", name));
}

// The template is defined here and not in the header, so operations that use it belong in this
// source file. The name serves the setting, the log and the Reply alike, which keeps all three in
// agreement.
template <class T>
Reply<T> BackendClient::OpenCall(std::string_view name, SuccessCallback<T> onSuccess, ErrorCallback onError) {
    BeginCall(name);
    Reply<T> reply(name, std::move(onSuccess), std::move(onError));
    // Both lambdas hold their own copy of the reply, since the local one is gone once this method
    // returns. The first tells the watcher whether an answer has come; the second runs when time
    // is up. This relies on copies of a Reply sharing one answered state with the copy given to
    // the implementation.
    CallTimeLimit::Watch([reply] { return reply.IsAnswered(); },
                         [reply] {
                             // Read once, so the warning and the error text quote the same limit.
                             const double seconds = CallTimeLimit::Seconds();
                             engine::Log::Warning(fmt::format("Backend call {} got no answer within {} s; it fails as a connection error",
                                                              reply.Api(), seconds));
                             reply.Expire(BackendError::Transport(fmt::format("no answer within {} s", seconds)));
                         });
    return reply;
}

// The session changes when the answer is delivered, not when it arrives, and a failed sign-in
// leaves any earlier session as it was. The lambda captures the session pointer rather than this,
// which may be gone by then.
SuccessCallback<LoginResult> BackendClient::SignInOnDelivery(SuccessCallback<LoginResult> onSuccess) {
    return [session = session_, onSuccess = std::move(onSuccess)](const LoginResult& result) {
        {
            // The inner block releases the lock before onSuccess runs. The mutex is not recursive,
            // so a callback that asked for PlayFabId or IsSignedIn while it was still held would
            // deadlock.
            std::lock_guard lock(session->mutex);
            session->signedIn = true;
            session->playFabId = result.playFabId;
            session->entity = result.entity;
        }
        // An empty callback is allowed; the session has been updated by this point either way.
        if (onSuccess) onSuccess(result);
    };
}

// OpenCall is an argument, so it finishes before DoLoginWithCustomID starts: the name is recorded
// and the limit is running when the implementation gets the request. The request is passed by
// reference, so an implementation that answers on a later frame must copy what it still needs.
void BackendClient::LoginWithCustomID(const LoginWithCustomIDRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError) {
    DoLoginWithCustomID(request, OpenCall<LoginResult>("LoginWithCustomID", SignInOnDelivery(std::move(onSuccess)), std::move(onError)));
}

// Sign-in routes need the SignInOnDelivery wrapper; without it the caller would get a success
// while IsSignedIn stayed false.
void BackendClient::LoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError) {
    DoLoginWithGoogleAccount(request, OpenCall<LoginResult>("LoginWithGoogleAccount", SignInOnDelivery(std::move(onSuccess)), std::move(onError)));
}

void BackendClient::LoginWithFacebook(const LoginWithFacebookRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError) {
    DoLoginWithFacebook(request, OpenCall<LoginResult>("LoginWithFacebook", SignInOnDelivery(std::move(onSuccess)), std::move(onError)));
}

// From here on the callbacks go to the Reply unwrapped, so these answers do not touch the session.
// Nothing here checks for a sign-in first; a call made without one still goes to the
// implementation.
void BackendClient::GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request, SuccessCallback<GetPlayerCombinedInfoResult> onSuccess, ErrorCallback onError) {
    DoGetPlayerCombinedInfo(request, OpenCall<GetPlayerCombinedInfoResult>("GetPlayerCombinedInfo", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetTitleData(const GetTitleDataRequest& request, SuccessCallback<GetTitleDataResult> onSuccess, ErrorCallback onError) {
    DoGetTitleData(request, OpenCall<GetTitleDataResult>("GetTitleData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetUserData(const GetUserDataRequest& request, SuccessCallback<GetUserDataResult> onSuccess, ErrorCallback onError) {
    DoGetUserData(request, OpenCall<GetUserDataResult>("GetUserData", std::move(onSuccess), std::move(onError)));
}

// Shares its request and result types with GetUserData, so calling the wrong Do... method here
// would still compile.
void BackendClient::GetUserReadOnlyData(const GetUserDataRequest& request, SuccessCallback<GetUserDataResult> onSuccess, ErrorCallback onError) {
    DoGetUserReadOnlyData(request, OpenCall<GetUserDataResult>("GetUserReadOnlyData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UpdateUserData(const UpdateUserDataRequest& request, SuccessCallback<UpdateUserDataResult> onSuccess, ErrorCallback onError) {
    DoUpdateUserData(request, OpenCall<UpdateUserDataResult>("UpdateUserData", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetCatalogItems(const GetCatalogItemsRequest& request, SuccessCallback<GetCatalogItemsResult> onSuccess, ErrorCallback onError) {
    DoGetCatalogItems(request, OpenCall<GetCatalogItemsResult>("GetCatalogItems", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetUserInventory(const GetUserInventoryRequest& request, SuccessCallback<GetUserInventoryResult> onSuccess, ErrorCallback onError) {
    DoGetUserInventory(request, OpenCall<GetUserInventoryResult>("GetUserInventory", std::move(onSuccess), std::move(onError)));
}

// A time-limit failure means that no answer came, not that nothing was bought: the backend may
// have completed the purchase. The same holds for the other calls that change data.
void BackendClient::PurchaseItem(const PurchaseItemRequest& request, SuccessCallback<PurchaseItemResult> onSuccess, ErrorCallback onError) {
    DoPurchaseItem(request, OpenCall<PurchaseItemResult>("PurchaseItem", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ConsumeItem(const ConsumeItemRequest& request, SuccessCallback<ConsumeItemResult> onSuccess, ErrorCallback onError) {
    DoConsumeItem(request, OpenCall<ConsumeItemResult>("ConsumeItem", std::move(onSuccess), std::move(onError)));
}

// Answers with the same result type as UnlockContainerItem; the recorded name tells the two routes
// apart.
void BackendClient::UnlockContainerInstance(const UnlockContainerInstanceRequest& request, SuccessCallback<UnlockContainerItemResult> onSuccess, ErrorCallback onError) {
    DoUnlockContainerInstance(request, OpenCall<UnlockContainerItemResult>("UnlockContainerInstance", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UnlockContainerItem(const UnlockContainerItemRequest& request, SuccessCallback<UnlockContainerItemResult> onSuccess, ErrorCallback onError) {
    DoUnlockContainerItem(request, OpenCall<UnlockContainerItemResult>("UnlockContainerItem", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, SuccessCallback<ValidateGooglePlayPurchaseResult> onSuccess, ErrorCallback onError) {
    DoValidateGooglePlayPurchase(request, OpenCall<ValidateGooglePlayPurchaseResult>("ValidateGooglePlayPurchase", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetPlayerStatistics(const GetPlayerStatisticsRequest& request, SuccessCallback<GetPlayerStatisticsResult> onSuccess, ErrorCallback onError) {
    DoGetPlayerStatistics(request, OpenCall<GetPlayerStatisticsResult>("GetPlayerStatistics", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetLeaderboard(const GetLeaderboardRequest& request, SuccessCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError) {
    DoGetLeaderboard(request, OpenCall<GetLeaderboardResult>("GetLeaderboard", std::move(onSuccess), std::move(onError)));
}

void BackendClient::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request, SuccessCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError) {
    DoGetLeaderboardAroundPlayer(request, OpenCall<GetLeaderboardResult>("GetLeaderboardAroundPlayer", std::move(onSuccess), std::move(onError)));
}

// A request with no identity set is passed on unchanged; reading it as the signed-in player is
// left to the implementation.
void BackendClient::GetAccountInfo(const GetAccountInfoRequest& request, SuccessCallback<GetAccountInfoResult> onSuccess, ErrorCallback onError) {
    DoGetAccountInfo(request, OpenCall<GetAccountInfoResult>("GetAccountInfo", std::move(onSuccess), std::move(onError)));
}

// Success does not guarantee a list: friends may be unset, so onSuccess has to test it before use.
void BackendClient::GetFriendsList(const GetFriendsListRequest& request, SuccessCallback<GetFriendsListResult> onSuccess, ErrorCallback onError) {
    DoGetFriendsList(request, OpenCall<GetFriendsListResult>("GetFriendsList", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, SuccessCallback<UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError) {
    DoUpdateUserTitleDisplayName(request, OpenCall<UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", std::move(onSuccess), std::move(onError)));
}

void BackendClient::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, SuccessCallback<UpdateAvatarUrlResult> onSuccess, ErrorCallback onError) {
    DoUpdateAvatarUrl(request, OpenCall<UpdateAvatarUrlResult>("UpdateAvatarUrl", std::move(onSuccess), std::move(onError)));
}

void BackendClient::AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, SuccessCallback<AddOrUpdateContactEmailResult> onSuccess, ErrorCallback onError) {
    DoAddOrUpdateContactEmail(request, OpenCall<AddOrUpdateContactEmailResult>("AddOrUpdateContactEmail", std::move(onSuccess), std::move(onError)));
}

// The request holds the device token, but OpenCall is given just the name, so the token reaches
// neither the setting nor the log from here.
void BackendClient::AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, SuccessCallback<AndroidDevicePushNotificationRegistrationResult> onSuccess, ErrorCallback onError) {
    DoAndroidDevicePushNotificationRegistration(request, OpenCall<AndroidDevicePushNotificationRegistrationResult>("AndroidDevicePushNotificationRegistration", std::move(onSuccess), std::move(onError)));
}

// The answer is delivered on a later frame, so the time is already slightly old when onSuccess
// sees it.
void BackendClient::GetTime(const GetTimeRequest& request, SuccessCallback<GetTimeResult> onSuccess, ErrorCallback onError) {
    DoGetTime(request, OpenCall<GetTimeResult>("GetTime", std::move(onSuccess), std::move(onError)));
}

// The recorded name is ExecuteFunction whichever cloud function is asked for, so the setting does
// not show which one ran.
void BackendClient::ExecuteFunction(const ExecuteFunctionRequest& request, SuccessCallback<ExecuteFunctionResult> onSuccess, ErrorCallback onError) {
    DoExecuteFunction(request, OpenCall<ExecuteFunctionResult>("ExecuteFunction", std::move(onSuccess), std::move(onError)));
}

void BackendClient::ExecuteCloudScript(const ExecuteCloudScriptRequest& request, SuccessCallback<ExecuteCloudScriptResult> onSuccess, ErrorCallback onError) {
    DoExecuteCloudScript(request, OpenCall<ExecuteCloudScriptResult>("ExecuteCloudScript", std::move(onSuccess), std::move(onError)));
}
namespace {

// Answers every call with ServiceUnavailable, so that a missing installation
// shows up as failed requests rather than a crash.
class UnavailableBackendClient final : public BackendClient {
protected:
    // The request is ignored and Refuse deduces its type from the reply. Each new pure virtual
    // Do... method needs an override in this class too, or the static instance in Client will not
    // compile.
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
    // One body serves every result type, because a failure carries no result.
    template <class T>
    static void Refuse(const Reply<T>& reply) {
        engine::Log::Error(fmt::format("Backend call {} made with no backend installed", reply.Api()));
        // Fails the reply at once, yet the caller's onError still runs on a later frame, as with a
        // real client. 503 is the HTTP status for an unavailable service.
        reply.Fail(BackendError::Make(BackendError::ServiceUnavailable, "ServiceUnavailable",
                                      "No backend is installed", 503));
    }
};

// Not owned, and null is a normal state. It has no lock, so installing and looking up a client
// belong on the main thread.
BackendClient* g_client = nullptr;

} // namespace

// The pointer is read on each call, so a reference kept across SetClient still means the earlier
// client. The fallback refuses every sign-in, so its own session stays signed out.
BackendClient& Client() {
    static UnavailableBackendClient unavailable;
    return g_client ? *g_client : unavailable;
}

// Swaps the pointer and nothing else: the old client is not destroyed and its session is not
// carried over, so a new client starts with whatever session it holds itself.
void SetClient(BackendClient* client) { g_client = client; }

// The way to tell whether a real client is present, since Client returns a usable object in both
// cases.
bool HasClient() { return g_client != nullptr; }

} // namespace backend
