#pragma once
// A scriptable backend client for tests. It records every request in order
// (call name and the request as JSON, with unset optionals left out) and
// answers each call from a per-call queue of scripted replies, a per-call
// default, or the unscripted policy (by default a clear "not scripted"
// failure, so a test notices a call it did not expect). Replies can be held
// and answered later by index or by name. Answers always arrive through the
// main-thread queue, `latencyFrames` frames after the next delivery.
#include <any>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/BackendClient.hpp"
#include "platform/backend/BackendJson.hpp"

namespace testing_support {

class FakeBackendClient : public backend::BackendClient {
public:
    /// One recorded call. `request` renders the request with its member names;
    /// an unset optional is absent, and a cloud call's JSON-text parameter is
    /// embedded as parsed JSON when it parses.
    struct Call {
        std::string api;
        Json request;
        bool answered = false;
    };

    /// What a call with no script and no default gets.
    enum class Unscripted { Fail, SucceedEmpty, Hold };

    FakeBackendClient();
    /// Uninstalls itself when it is the installed client.
    ~FakeBackendClient() override;

    /// Makes this the client behind backend::Client().
    void Install();

    // Scripted replies: a queue per call name, used in order; each entry serves
    // `times` calls. An unknown call name fails the test.
    template <class Result>
    void Succeed(std::string_view api, Result result, int latencyFrames = 0, int times = 1) {
        if (!CheckType(api, typeid(Result))) return;
        Push(api, Script{Script::Kind::Success, std::any(std::move(result)), {}, {}, latencyFrames, times});
    }
    /// The result given as JSON text of the call's result record.
    void SucceedJson(std::string_view api, std::string_view resultJson, int latencyFrames = 0, int times = 1);
    void Fail(std::string_view api, backend::BackendError error, int latencyFrames = 0, int times = 1);
    /// The next `times` calls fail as if the server could not be reached.
    void FailTransport(std::string_view api, int times = 1, int latencyFrames = 0);
    /// The next `times` calls stay pending until answered below.
    void Hold(std::string_view api, int times = 1);
    size_t ScriptedRemaining(std::string_view api) const;

    // Defaults, used when a call's queue is empty.
    template <class Result>
    void SetDefaultSuccess(std::string_view api, Result result, int latencyFrames = 0) {
        if (!CheckType(api, typeid(Result))) return;
        defaults_[std::string(api)] = Script{Script::Kind::Success, std::any(std::move(result)), {}, {}, latencyFrames, 1};
    }
    void SetDefaultError(std::string_view api, backend::BackendError error, int latencyFrames = 0);
    void ClearDefault(std::string_view api);
    void SetUnscripted(Unscripted policy) { unscripted_ = policy; }
    /// The failure of an unscripted call under Unscripted::Fail.
    static backend::BackendError NotScriptedError(std::string_view api);

    // Held calls, answered by their index in Calls() or the oldest of a name.
    std::vector<size_t> PendingIndices() const;
    size_t PendingCount() const { return pending_.size(); }
    template <class Result>
    void Answer(size_t callIndex, Result result, int latencyFrames = 0) {
        AnswerWith(callIndex, std::any(std::move(result)), latencyFrames);
    }
    void AnswerJson(size_t callIndex, std::string_view resultJson, int latencyFrames = 0);
    void FailCall(size_t callIndex, backend::BackendError error, int latencyFrames = 0);
    template <class Result>
    void AnswerNext(std::string_view api, Result result, int latencyFrames = 0) {
        AnswerWith(OldestPending(api), std::any(std::move(result)), latencyFrames);
    }
    void FailNext(std::string_view api, backend::BackendError error, int latencyFrames = 0);

    // The request log.
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<std::string> CallNames() const;
    int CallCount(std::string_view api) const;
    std::vector<Json> Requests(std::string_view api) const;
    /// The last request of that name; null JSON when there was none.
    Json LastRequest(std::string_view api) const;
    void ClearCalls() { calls_.clear(); pending_.clear(); }

    /// Makes the session signed in without a sign-in call.
    void SignInAs(std::string playFabId, backend::EntityKey entity);
    /// When set, calls other than the sign-ins fail with NotSignedIn before sign-in.
    void RequireSignIn(bool required) { requireSignIn_ = required; }
    /// Drops calls, scripts, defaults, held calls and the session.
    void Reset();

    /// The result type of each call name, for checks and tools.
    static const std::map<std::string, std::type_index, std::less<>>& ResultTypes();

protected:
    void DoLoginWithCustomID(const backend::LoginWithCustomIDRequest& request, backend::Reply<backend::LoginResult> reply) override;
    void DoLoginWithGoogleAccount(const backend::LoginWithGoogleAccountRequest& request, backend::Reply<backend::LoginResult> reply) override;
    void DoLoginWithFacebook(const backend::LoginWithFacebookRequest& request, backend::Reply<backend::LoginResult> reply) override;
    void DoGetPlayerCombinedInfo(const backend::GetPlayerCombinedInfoRequest& request, backend::Reply<backend::GetPlayerCombinedInfoResult> reply) override;
    void DoGetTitleData(const backend::GetTitleDataRequest& request, backend::Reply<backend::GetTitleDataResult> reply) override;
    void DoGetUserData(const backend::GetUserDataRequest& request, backend::Reply<backend::GetUserDataResult> reply) override;
    void DoGetUserReadOnlyData(const backend::GetUserDataRequest& request, backend::Reply<backend::GetUserDataResult> reply) override;
    void DoUpdateUserData(const backend::UpdateUserDataRequest& request, backend::Reply<backend::UpdateUserDataResult> reply) override;
    void DoGetCatalogItems(const backend::GetCatalogItemsRequest& request, backend::Reply<backend::GetCatalogItemsResult> reply) override;
    void DoGetUserInventory(const backend::GetUserInventoryRequest& request, backend::Reply<backend::GetUserInventoryResult> reply) override;
    void DoPurchaseItem(const backend::PurchaseItemRequest& request, backend::Reply<backend::PurchaseItemResult> reply) override;
    void DoConsumeItem(const backend::ConsumeItemRequest& request, backend::Reply<backend::ConsumeItemResult> reply) override;
    void DoUnlockContainerInstance(const backend::UnlockContainerInstanceRequest& request, backend::Reply<backend::UnlockContainerItemResult> reply) override;
    void DoUnlockContainerItem(const backend::UnlockContainerItemRequest& request, backend::Reply<backend::UnlockContainerItemResult> reply) override;
    void DoValidateGooglePlayPurchase(const backend::ValidateGooglePlayPurchaseRequest& request, backend::Reply<backend::ValidateGooglePlayPurchaseResult> reply) override;
    void DoGetPlayerStatistics(const backend::GetPlayerStatisticsRequest& request, backend::Reply<backend::GetPlayerStatisticsResult> reply) override;
    void DoGetLeaderboard(const backend::GetLeaderboardRequest& request, backend::Reply<backend::GetLeaderboardResult> reply) override;
    void DoGetLeaderboardAroundPlayer(const backend::GetLeaderboardAroundPlayerRequest& request, backend::Reply<backend::GetLeaderboardResult> reply) override;
    void DoGetAccountInfo(const backend::GetAccountInfoRequest& request, backend::Reply<backend::GetAccountInfoResult> reply) override;
    void DoGetFriendsList(const backend::GetFriendsListRequest& request, backend::Reply<backend::GetFriendsListResult> reply) override;
    void DoUpdateUserTitleDisplayName(const backend::UpdateUserTitleDisplayNameRequest& request, backend::Reply<backend::UpdateUserTitleDisplayNameResult> reply) override;
    void DoUpdateAvatarUrl(const backend::UpdateAvatarUrlRequest& request, backend::Reply<backend::UpdateAvatarUrlResult> reply) override;
    void DoAddOrUpdateContactEmail(const backend::AddOrUpdateContactEmailRequest& request, backend::Reply<backend::AddOrUpdateContactEmailResult> reply) override;
    void DoAndroidDevicePushNotificationRegistration(const backend::AndroidDevicePushNotificationRegistrationRequest& request, backend::Reply<backend::AndroidDevicePushNotificationRegistrationResult> reply) override;
    void DoGetTime(const backend::GetTimeRequest& request, backend::Reply<backend::GetTimeResult> reply) override;
    void DoExecuteFunction(const backend::ExecuteFunctionRequest& request, backend::Reply<backend::ExecuteFunctionResult> reply) override;
    void DoExecuteCloudScript(const backend::ExecuteCloudScriptRequest& request, backend::Reply<backend::ExecuteCloudScriptResult> reply) override;

private:
    struct Script {
        enum class Kind { Success, SuccessJson, Error, Hold } kind;
        std::any result;
        Json resultJson;
        backend::BackendError error;
        int latencyFrames = 0;
        int times = 1;
    };
    struct Pending {
        size_t callIndex;
        std::string api;
        std::function<bool(const std::any&, int)> succeed;
        std::function<bool(const Json&, int)> succeedJson;
        std::function<void(const backend::BackendError&, int)> fail;
    };

    bool CheckType(std::string_view api, std::type_index type) const;
    void Push(std::string_view api, Script script);
    bool NextScript(std::string_view api, Script& out);
    size_t OldestPending(std::string_view api) const;
    void AnswerWith(size_t callIndex, const std::any& result, int latencyFrames);
    Pending* FindPending(size_t callIndex);
    void MarkAnswered(size_t callIndex);
    static bool IsSignIn(std::string_view api);

    template <class Request>
    static Json Render(const Request& request) { return Json(request); }
    static Json Render(const backend::ExecuteFunctionRequest& request);
    static Json Render(const backend::ExecuteCloudScriptRequest& request);

    template <class Result, class Request>
    void Handle(std::string_view api, const Request& request, backend::Reply<Result> reply);

    std::vector<Call> calls_;
    std::map<std::string, std::deque<Script>, std::less<>> scripts_;
    std::map<std::string, Script, std::less<>> defaults_;
    std::vector<Pending> pending_;
    Unscripted unscripted_ = Unscripted::Fail;
    bool requireSignIn_ = false;
};

} // namespace testing_support
