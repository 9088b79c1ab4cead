#pragma once
// The hosted-backend client: one operation per backend call the client makes.
//
// Every operation takes a request, a success callback and a failure callback.
// Exactly one of them runs, on the main thread, in step 2 of a later frame
// (never inside the call). A call with no answer after CallTimeLimit::Seconds()
// (30 s of real time) fails with ConnectionError; a later answer is dropped. Before each call the call's name is written to the
// device setting "P_playfabAPI" (the last backend call, kept for support):
// the operation's own name, e.g. "GetTime" or "LoginWithCustomID";
// implementations override the protected Do... operations and answer through
// the Reply they are given, now or on a later frame.
//
// The layer logs call names only, never request contents (tokens travel in them).
// Single-threaded: call from the main thread only; the session's reads
// (IsSignedIn, PlayFabId, CurrentEntity) are safe from any thread.
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/AccountCalls.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/BackendReply.hpp"
#include "platform/backend/CloudCalls.hpp"
#include "platform/backend/EconomyCalls.hpp"
#include "platform/backend/EntityKey.hpp"
#include "platform/backend/LoginResult.hpp"
#include "platform/backend/PlayerDataCalls.hpp"
#include "platform/backend/SignInCalls.hpp"
#include "platform/backend/StatisticCalls.hpp"

namespace backend {

class BackendClient {
public:
    BackendClient();
    virtual ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    /// True once a sign-in answer has been delivered, until ForgetAllCredentials.
    bool IsSignedIn() const;
    /// The signed-in player's entity; empty before sign-in.
    EntityKey CurrentEntity() const;
    /// The signed-in player's account id; empty before sign-in.
    std::string PlayFabId() const;
    /// Drops the session (logout); calls in flight still deliver their answers.
    void ForgetAllCredentials();

    // Sign-in routes. A success also makes the answer's player the session's (on delivery).
    /// Signs in with an account id typed by the player.
    void LoginWithCustomID(const LoginWithCustomIDRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError);
    /// Signs in with a Google server auth code, or an access token (browser route).
    void LoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError);
    /// Signs in with the social network's access token.
    void LoginWithFacebook(const LoginWithFacebookRequest& request, SuccessCallback<LoginResult> onSuccess, ErrorCallback onError);

    // Player information and data.
    /// Reads the asked-for parts of a player's information.
    void GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request, SuccessCallback<GetPlayerCombinedInfoResult> onSuccess, ErrorCallback onError);
    /// Reads title data keys (JSON texts).
    void GetTitleData(const GetTitleDataRequest& request, SuccessCallback<GetTitleDataResult> onSuccess, ErrorCallback onError);
    /// Reads the player's user data.
    void GetUserData(const GetUserDataRequest& request, SuccessCallback<GetUserDataResult> onSuccess, ErrorCallback onError);
    /// Reads the player's read-only data (written by the server only).
    void GetUserReadOnlyData(const GetUserDataRequest& request, SuccessCallback<GetUserDataResult> onSuccess, ErrorCallback onError);
    /// Writes keys of the signed-in player's user data.
    void UpdateUserData(const UpdateUserDataRequest& request, SuccessCallback<UpdateUserDataResult> onSuccess, ErrorCallback onError);

    // Catalogues, inventory and purchases.
    /// Reads one catalogue, in catalogue order.
    void GetCatalogItems(const GetCatalogItemsRequest& request, SuccessCallback<GetCatalogItemsResult> onSuccess, ErrorCallback onError);
    /// Reads the signed-in player's items and virtual-currency balances.
    void GetUserInventory(const GetUserInventoryRequest& request, SuccessCallback<GetUserInventoryResult> onSuccess, ErrorCallback onError);
    /// Buys a catalogue item with virtual currency.
    void PurchaseItem(const PurchaseItemRequest& request, SuccessCallback<PurchaseItemResult> onSuccess, ErrorCallback onError);
    /// Uses up uses of an owned item.
    void ConsumeItem(const ConsumeItemRequest& request, SuccessCallback<ConsumeItemResult> onSuccess, ErrorCallback onError);
    /// Opens an owned container given its instance id.
    void UnlockContainerInstance(const UnlockContainerInstanceRequest& request, SuccessCallback<UnlockContainerItemResult> onSuccess, ErrorCallback onError);
    /// Opens an owned container given its catalogue item id.
    void UnlockContainerItem(const UnlockContainerItemRequest& request, SuccessCallback<UnlockContainerItemResult> onSuccess, ErrorCallback onError);
    /// Checks a store receipt; refused receipts fail with InvalidReceipt or ReceiptAlreadyUsed.
    void ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, SuccessCallback<ValidateGooglePlayPurchaseResult> onSuccess, ErrorCallback onError);

    // Statistics and leaderboards.
    /// Reads the signed-in player's statistics.
    void GetPlayerStatistics(const GetPlayerStatisticsRequest& request, SuccessCallback<GetPlayerStatisticsResult> onSuccess, ErrorCallback onError);
    /// Reads a leaderboard from a start position.
    void GetLeaderboard(const GetLeaderboardRequest& request, SuccessCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError);
    /// Reads a leaderboard around a player.
    void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request, SuccessCallback<GetLeaderboardResult> onSuccess, ErrorCallback onError);

    // Account, profile, friends, push and time.
    /// Looks an account up by id or title display name.
    void GetAccountInfo(const GetAccountInfoRequest& request, SuccessCallback<GetAccountInfoResult> onSuccess, ErrorCallback onError);
    /// Reads the signed-in player's friends.
    void GetFriendsList(const GetFriendsListRequest& request, SuccessCallback<GetFriendsListResult> onSuccess, ErrorCallback onError);
    /// Sets the display name; a taken name fails with NameNotAvailable.
    void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, SuccessCallback<UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError);
    /// Sets the avatar URL text of the signed-in player.
    void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, SuccessCallback<UpdateAvatarUrlResult> onSuccess, ErrorCallback onError);
    /// Sets the contact e-mail address of the signed-in player.
    void AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, SuccessCallback<AddOrUpdateContactEmailResult> onSuccess, ErrorCallback onError);
    /// Registers the device's push token.
    void AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, SuccessCallback<AndroidDevicePushNotificationRegistrationResult> onSuccess, ErrorCallback onError);
    /// Reads the backend's clock (UTC).
    void GetTime(const GetTimeRequest& request, SuccessCallback<GetTimeResult> onSuccess, ErrorCallback onError);

    // Server code.
    /// Runs a named cloud function.
    void ExecuteFunction(const ExecuteFunctionRequest& request, SuccessCallback<ExecuteFunctionResult> onSuccess, ErrorCallback onError);
    /// Runs the legacy script service at a revision.
    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, SuccessCallback<ExecuteCloudScriptResult> onSuccess, ErrorCallback onError);
protected:
    // Sign-in routes. A success also makes the answer's player the session's (on delivery).
    virtual void DoLoginWithCustomID(const LoginWithCustomIDRequest& request, Reply<LoginResult> reply) = 0;
    virtual void DoLoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, Reply<LoginResult> reply) = 0;
    virtual void DoLoginWithFacebook(const LoginWithFacebookRequest& request, Reply<LoginResult> reply) = 0;

    // Player information and data.
    virtual void DoGetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request, Reply<GetPlayerCombinedInfoResult> reply) = 0;
    virtual void DoGetTitleData(const GetTitleDataRequest& request, Reply<GetTitleDataResult> reply) = 0;
    virtual void DoGetUserData(const GetUserDataRequest& request, Reply<GetUserDataResult> reply) = 0;
    virtual void DoGetUserReadOnlyData(const GetUserDataRequest& request, Reply<GetUserDataResult> reply) = 0;
    virtual void DoUpdateUserData(const UpdateUserDataRequest& request, Reply<UpdateUserDataResult> reply) = 0;

    // Catalogues, inventory and purchases.
    virtual void DoGetCatalogItems(const GetCatalogItemsRequest& request, Reply<GetCatalogItemsResult> reply) = 0;
    virtual void DoGetUserInventory(const GetUserInventoryRequest& request, Reply<GetUserInventoryResult> reply) = 0;
    virtual void DoPurchaseItem(const PurchaseItemRequest& request, Reply<PurchaseItemResult> reply) = 0;
    virtual void DoConsumeItem(const ConsumeItemRequest& request, Reply<ConsumeItemResult> reply) = 0;
    virtual void DoUnlockContainerInstance(const UnlockContainerInstanceRequest& request, Reply<UnlockContainerItemResult> reply) = 0;
    virtual void DoUnlockContainerItem(const UnlockContainerItemRequest& request, Reply<UnlockContainerItemResult> reply) = 0;
    virtual void DoValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, Reply<ValidateGooglePlayPurchaseResult> reply) = 0;

    // Statistics and leaderboards.
    virtual void DoGetPlayerStatistics(const GetPlayerStatisticsRequest& request, Reply<GetPlayerStatisticsResult> reply) = 0;
    virtual void DoGetLeaderboard(const GetLeaderboardRequest& request, Reply<GetLeaderboardResult> reply) = 0;
    virtual void DoGetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request, Reply<GetLeaderboardResult> reply) = 0;

    // Account, profile, friends, push and time.
    virtual void DoGetAccountInfo(const GetAccountInfoRequest& request, Reply<GetAccountInfoResult> reply) = 0;
    virtual void DoGetFriendsList(const GetFriendsListRequest& request, Reply<GetFriendsListResult> reply) = 0;
    virtual void DoUpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, Reply<UpdateUserTitleDisplayNameResult> reply) = 0;
    virtual void DoUpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Reply<UpdateAvatarUrlResult> reply) = 0;
    virtual void DoAddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, Reply<AddOrUpdateContactEmailResult> reply) = 0;
    virtual void DoAndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, Reply<AndroidDevicePushNotificationRegistrationResult> reply) = 0;
    virtual void DoGetTime(const GetTimeRequest& request, Reply<GetTimeResult> reply) = 0;

    // Server code.
    virtual void DoExecuteFunction(const ExecuteFunctionRequest& request, Reply<ExecuteFunctionResult> reply) = 0;
    virtual void DoExecuteCloudScript(const ExecuteCloudScriptRequest& request, Reply<ExecuteCloudScriptResult> reply) = 0;

    /// Makes `playFabId` and `entity` the session's player (implementations
    /// that restore a session, and test doubles).
    void SetSession(std::string playFabId, EntityKey entity);

private:
    struct Session;

    void BeginCall(std::string_view name);
    /// Starts one call: records it, makes its reply and starts its time limit.
    template <class T>
    Reply<T> OpenCall(std::string_view name, SuccessCallback<T> onSuccess, ErrorCallback onError);
    SuccessCallback<LoginResult> SignInOnDelivery(SuccessCallback<LoginResult> onSuccess);

    // Shared with the sign-in callbacks in flight, so that a delivery after
    // this client is gone stays harmless.
    std::shared_ptr<Session> session_{};
};

/// The backend client the game talks to. When none is installed, a stand-in
/// answers every call (on a later frame) with ServiceUnavailable.
BackendClient& Client();
/// Installs `client` (not owned; nullptr uninstalls). The caller keeps it alive
/// until it is replaced or uninstalled; callbacks already queued do not touch it.
void SetClient(BackendClient* client);
/// True while a client is installed.
bool HasClient();

} // namespace backend
