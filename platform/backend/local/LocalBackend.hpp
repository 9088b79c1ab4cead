#pragma once
#include <functional>
// The backend the client talks to by default: answers every call in process
// from the JSON under <content>/backend and keeps each player's state in
// SQLite. Answers arrive through the Reply posting like a remote backend's,
// `latencyFrames` frames late.
//
// Tests script it per call name: a failure for the next N calls, or a reply
// given as the result record's JSON; scripted answers change no state. A
// cloud function's name scripts only the ExecuteFunction calls of that
// function, and its reply is the function's result (the envelope JSON).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendClient.hpp"
#include "platform/backend/local/LocalCloudFunction.hpp"
#include "platform/backend/local/LocalWebServer.hpp"
#include "platform/engine/Json.hpp"

namespace backend {

struct LocalBackendOptions {
    /// The content folder; empty: found at run time (see LocalBackendContent::FindContentDir).
    std::string contentDir{};
    /// Folder of the SQLite file "local-backend.sqlite", created when missing;
    /// ":memory:" keeps everything in memory.
    std::string dataDir{};
    /// Where server code writes realtime-database values (path, raw JSON);
    /// the app points it at the realtime database. None: writes are dropped.
    std::function<void(const std::string& path, const std::string& rawJson)> realtimeWriter{};
    /// Serve the web endpoints on a loopback port and point the title data's
    /// "http://127.0.0.1:0/" addresses at it. Off: they stay unreachable.
    bool webServer = true;
    /// The photo upload's access key, handed out as urlDefinition's
    /// URL_ACCESSKEY. Empty: the title data's own value, or, when that is
    /// empty too, a random key made at start.
    std::string uploadAccessKey{};
};

/// How the match server decides registered matches.
struct LocalMatchSettings {
    /// Real seconds (on the engine's clock) between a registration and its outcome.
    double resultDelaySeconds = 2.0;
    /// Every simulated opponent scores this (tests); none: drawn from the event's recent scores.
    std::optional<int> opponentScore{};
    /// The simulated opponents, in this order (tests); empty: the demo players, shuffled.
    std::vector<std::string> opponentIds{};
};

class LocalBackend final : public BackendClient {
public:
    /// One request as received: the call's name and the request as JSON text.
    /// Sign-in and push requests hold secrets: never log them.
    struct Request {
        std::string api;
        std::string json;
    };

    /// Loads the content and opens the store; none and `error` (naming the
    /// file) when either fails. Demo players missing from the store are added.
    static std::unique_ptr<LocalBackend> Open(const LocalBackendOptions& options, std::string* error);
    /// Uninstalls itself when it is the installed client.
    ~LocalBackend() override;

    /// Makes this the client behind backend::Client(), and its web server the
    /// host of the versioned bundles (content::AssetBundleLoader) when it runs.
    void Install();

    /// Handles ExecuteFunction calls of `functionName`.
    void RegisterFunction(std::string functionName, LocalCloudHandler handler);
    /// Title data `key` reads (at sign-in and by GetTitleData) as `view`
    /// shows its stored text at the time of the read.
    void RegisterTitleDataView(std::string key, LocalTitleDataView view);
    /// Handles the legacy script calls whose parameter satisfies `predicate`
    /// (the first registered match wins).
    void RegisterScript(LocalScriptPredicate predicate, LocalCloudHandler handler);

    /// The next `times` calls of `api` fail with `error`.
    void ScriptFailure(std::string_view api, BackendError error, int times = 1);
    /// The next `times` calls of `api` answer `result`, the JSON of the call's result record.
    void ScriptReply(std::string_view api, const Json& result, int times = 1);
    void ClearScripts();
    /// Every answer is delivered `frames` frames after the next delivery.
    void SetLatencyFrames(int frames);
    /// While on, every sign-in fails with UnderMaintenance.
    void SetMaintenance(bool on);
    /// A partner's server paying the player `playFabId` (an offer-wall reward):
    /// adds `amount` of currency `code` to the stored wallet; false for an unknown player.
    bool CreditCurrency(const std::string& playFabId, const std::string& code, int amount);
    /// The match server's rules; change them before the registration they should affect.
    LocalMatchSettings& MatchSettings();

    /// Requests in arrival order (the oldest are dropped past a few thousand).
    const std::vector<Request>& Requests() const;
    std::vector<std::string> RequestNames() const;
    void ClearRequests();

    const LocalBackendContent& Content() const;
    /// The content folder in use (its bundles/ is the local content host).
    const std::string& ContentDir() const;
    /// The database path, or ":memory:".
    const std::string& DatabasePath() const;

    struct Impl;

    /// Runs on the web server's thread with the backend's state locked.
    using WebHandler = std::function<LocalWebResponse(Impl& state, const LocalWebRequest& request)>;
    /// Serves `method` at `path` (or below it, with LocalWebMatch::Prefix),
    /// replacing an earlier endpoint there.
    void RegisterWebEndpoint(std::string method, std::string path, WebHandler handler,
                             LocalWebMatch match = LocalWebMatch::Exact);
    /// The next `times` requests of `method` at exactly `path` answer `answer`
    /// (tests: a failed or damaged download, a refused post).
    void ScriptWebAnswer(std::string method, std::string path, LocalWebResponse answer, int times = 1);
    /// "http://127.0.0.1:<port>"; empty when the web server is off.
    std::string WebBaseUrl() const;
    /// The bodies posted to URL_LogAssetError, oldest first.
    std::vector<std::string> AssetErrorLogs() const;
    /// The bodies posted to URL_IAPHistory, oldest first.
    std::vector<std::string> IAPHistoryReports() const;
    /// The survey answers accepted at URL_SendingSurvey, oldest first.
    std::vector<std::string> SurveyAnswers() const;

protected:
    void DoLoginWithCustomID(const LoginWithCustomIDRequest& request, Reply<LoginResult> reply) override;
    void DoLoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, Reply<LoginResult> reply) override;
    void DoLoginWithFacebook(const LoginWithFacebookRequest& request, Reply<LoginResult> reply) override;
    void DoGetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request, Reply<GetPlayerCombinedInfoResult> reply) override;
    void DoGetTitleData(const GetTitleDataRequest& request, Reply<GetTitleDataResult> reply) override;
    void DoGetUserData(const GetUserDataRequest& request, Reply<GetUserDataResult> reply) override;
    void DoGetUserReadOnlyData(const GetUserDataRequest& request, Reply<GetUserDataResult> reply) override;
    void DoUpdateUserData(const UpdateUserDataRequest& request, Reply<UpdateUserDataResult> reply) override;
    void DoGetCatalogItems(const GetCatalogItemsRequest& request, Reply<GetCatalogItemsResult> reply) override;
    void DoGetUserInventory(const GetUserInventoryRequest& request, Reply<GetUserInventoryResult> reply) override;
    void DoPurchaseItem(const PurchaseItemRequest& request, Reply<PurchaseItemResult> reply) override;
    void DoConsumeItem(const ConsumeItemRequest& request, Reply<ConsumeItemResult> reply) override;
    void DoUnlockContainerInstance(const UnlockContainerInstanceRequest& request, Reply<UnlockContainerItemResult> reply) override;
    void DoUnlockContainerItem(const UnlockContainerItemRequest& request, Reply<UnlockContainerItemResult> reply) override;
    void DoValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, Reply<ValidateGooglePlayPurchaseResult> reply) override;
    void DoGetPlayerStatistics(const GetPlayerStatisticsRequest& request, Reply<GetPlayerStatisticsResult> reply) override;
    void DoGetLeaderboard(const GetLeaderboardRequest& request, Reply<GetLeaderboardResult> reply) override;
    void DoGetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request, Reply<GetLeaderboardResult> reply) override;
    void DoGetAccountInfo(const GetAccountInfoRequest& request, Reply<GetAccountInfoResult> reply) override;
    void DoGetFriendsList(const GetFriendsListRequest& request, Reply<GetFriendsListResult> reply) override;
    void DoUpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, Reply<UpdateUserTitleDisplayNameResult> reply) override;
    void DoUpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Reply<UpdateAvatarUrlResult> reply) override;
    void DoAddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, Reply<AddOrUpdateContactEmailResult> reply) override;
    void DoAndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, Reply<AndroidDevicePushNotificationRegistrationResult> reply) override;
    void DoGetTime(const GetTimeRequest& request, Reply<GetTimeResult> reply) override;
    void DoExecuteFunction(const ExecuteFunctionRequest& request, Reply<ExecuteFunctionResult> reply) override;
    void DoExecuteCloudScript(const ExecuteCloudScriptRequest& request, Reply<ExecuteCloudScriptResult> reply) override;

private:
    explicit LocalBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace backend
