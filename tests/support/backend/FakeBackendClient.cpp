/*
 * Plays the backend for tests: it logs each request and answers it with what the test scripted
 * under the call's name. The Do methods pass their name, request and reply to Handle, which looks
 * for a queued script, then a default, then falls back on the unscripted policy. A held call waits
 * in pending_ until AnswerWith, AnswerJson or FailCall finds it by its index in calls_, the key
 * that ties the two lists together. Mistakes in the scripting, such as an unknown name or a reply
 * of the wrong type, fail the running test through ADD_FAILURE.
 */
#include "tests/support/backend/FakeBackendClient.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

namespace testing_support {

using backend::BackendError;

FakeBackendClient::FakeBackendClient() = default;

FakeBackendClient::~FakeBackendClient() {
    // Uninstalls only itself: if another client has been installed since, that one stays in place.
    if (backend::HasClient() && &backend::Client() == this) backend::SetClient(nullptr);
}

// Registers this object by address, which is why the destructor has to take it out again.
void FakeBackendClient::Install() { backend::SetClient(this); }

// Ties each call name to the result type it answers. The scripting methods refuse a name that is
// not here, so a new call needs an entry whose key equals the string its Do method gives Handle.
// The transparent std::less<> lets a string_view be looked up without building a string.
const std::map<std::string, std::type_index, std::less<>>& FakeBackendClient::ResultTypes() {
    static const std::map<std::string, std::type_index, std::less<>> types = {
        {"LoginWithCustomID", typeid(backend::LoginResult)},
        {"LoginWithGoogleAccount", typeid(backend::LoginResult)},
        {"LoginWithFacebook", typeid(backend::LoginResult)},
        {"GetPlayerCombinedInfo", typeid(backend::GetPlayerCombinedInfoResult)},
        {"GetTitleData", typeid(backend::GetTitleDataResult)},
        {"GetUserData", typeid(backend::GetUserDataResult)},
        {"GetUserReadOnlyData", typeid(backend::GetUserDataResult)},
        {"UpdateUserData", typeid(backend::UpdateUserDataResult)},
        {"GetCatalogItems", typeid(backend::GetCatalogItemsResult)},
        {"GetUserInventory", typeid(backend::GetUserInventoryResult)},
        {"PurchaseItem", typeid(backend::PurchaseItemResult)},
        {"ConsumeItem", typeid(backend::ConsumeItemResult)},
        {"UnlockContainerInstance", typeid(backend::UnlockContainerItemResult)},
        {"UnlockContainerItem", typeid(backend::UnlockContainerItemResult)},
        {"ValidateGooglePlayPurchase", typeid(backend::ValidateGooglePlayPurchaseResult)},
        {"GetPlayerStatistics", typeid(backend::GetPlayerStatisticsResult)},
        {"GetLeaderboard", typeid(backend::GetLeaderboardResult)},
        {"GetLeaderboardAroundPlayer", typeid(backend::GetLeaderboardResult)},
        {"GetAccountInfo", typeid(backend::GetAccountInfoResult)},
        {"GetFriendsList", typeid(backend::GetFriendsListResult)},
        {"UpdateUserTitleDisplayName", typeid(backend::UpdateUserTitleDisplayNameResult)},
        {"UpdateAvatarUrl", typeid(backend::UpdateAvatarUrlResult)},
        {"AddOrUpdateContactEmail", typeid(backend::AddOrUpdateContactEmailResult)},
        {"AndroidDevicePushNotificationRegistration", typeid(backend::AndroidDevicePushNotificationRegistrationResult)},
        {"GetTime", typeid(backend::GetTimeResult)},
        {"ExecuteFunction", typeid(backend::ExecuteFunctionResult)},
        {"ExecuteCloudScript", typeid(backend::ExecuteCloudScriptResult)}
    };
    return types;
}

// Compares types exactly, so a type that merely converts to the expected one is refused, just as
// the any_cast in Handle would refuse it later.
bool FakeBackendClient::CheckType(std::string_view api, std::type_index type) const {
    const auto& types = ResultTypes();
    auto it = types.find(api);
    if (it == types.end()) {
        ADD_FAILURE() << "FakeBackendClient: unknown backend call \"" << api << "\"";
        return false;
    }
    if (it->second != type) {
        ADD_FAILURE() << "FakeBackendClient: the reply scripted for " << api << " is a " << type.name()
                      << ", the call answers a " << it->second.name();
        return false;
    }
    return true;
}

void FakeBackendClient::Push(std::string_view api, Script script) {
    // NextScript hands a script out before it lowers the count, so a script always serves at least
    // once. Raising 0 to 1 here keeps the sum in ScriptedRemaining in line with that.
    if (script.times < 1) script.times = 1;
    scripts_[std::string(api)].push_back(std::move(script));
}

// Checks the name and the JSON syntax at once, but not whether the JSON fits the call's result.
// That shows only when Handle converts it for an actual call.
void FakeBackendClient::SucceedJson(std::string_view api, std::string_view resultJson, int latencyFrames, int times) {
    if (!ResultTypes().contains(api)) {
        ADD_FAILURE() << "FakeBackendClient: unknown backend call \"" << api << "\"";
        return;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value to
    // test for.
    Json parsed = Json::parse(resultJson.begin(), resultJson.end(), nullptr, false);
    if (parsed.is_discarded()) {
        ADD_FAILURE() << "FakeBackendClient: the reply scripted for " << api << " is not JSON: " << resultJson;
        return;
    }
    Push(api, Script{Script::Kind::SuccessJson, {}, std::move(parsed), {}, latencyFrames, times});
}

void FakeBackendClient::Fail(std::string_view api, BackendError error, int latencyFrames, int times) {
    if (!ResultTypes().contains(api)) {
        ADD_FAILURE() << "FakeBackendClient: unknown backend call \"" << api << "\"";
        return;
    }
    Push(api, Script{Script::Kind::Error, {}, {}, std::move(error), latencyFrames, times});
}

// Takes times before latencyFrames, the reverse of Fail. Both are ints, so swapped arguments would
// compile without complaint.
void FakeBackendClient::FailTransport(std::string_view api, int times, int latencyFrames) {
    Fail(api, BackendError::Transport("Could not reach the server"), latencyFrames, times);
}

// Queues a script that makes the call wait instead of answering it. Its latency is 0 because the
// delay is given later, together with the answer.
void FakeBackendClient::Hold(std::string_view api, int times) {
    if (!ResultTypes().contains(api)) {
        ADD_FAILURE() << "FakeBackendClient: unknown backend call \"" << api << "\"";
        return;
    }
    Push(api, Script{Script::Kind::Hold, {}, {}, {}, 0, times});
}

// Counts replies still to be given, not queue entries: one script with 3 times and another with 1
// give 4. A default reply is not included.
size_t FakeBackendClient::ScriptedRemaining(std::string_view api) const {
    auto it = scripts_.find(api);
    if (it == scripts_.end()) return 0;
    size_t n = 0;
    for (const auto& s : it->second) n += static_cast<size_t>(s.times);
    return n;
}

void FakeBackendClient::SetDefaultError(std::string_view api, BackendError error, int latencyFrames) {
    if (!ResultTypes().contains(api)) {
        ADD_FAILURE() << "FakeBackendClient: unknown backend call \"" << api << "\"";
        return;
    }
    // Replaces an earlier default for the same call. The times value of 1 is never used up, since
    // NextScript copies a default without counting it down.
    defaults_[std::string(api)] = Script{Script::Kind::Error, {}, {}, std::move(error), latencyFrames, 1};
}

void FakeBackendClient::ClearDefault(std::string_view api) {
    auto it = defaults_.find(api);
    // Erased through the iterator because the lookup by string_view has already found the entry; a
    // call without a default is left alone.
    if (it != defaults_.end()) defaults_.erase(it);
}

// Also answers calls whose script turned out not to fit the result, so the caller still gets a
// reply rather than waiting for ever.
BackendError FakeBackendClient::NotScriptedError(std::string_view api) {
    return BackendError::Make(-1, "NotScripted", fmt::format("FakeBackendClient: no reply scripted for {}", api), 500);
}

// Picks the reply for one call: the front of its queue first, the default once the queue is empty.
// When neither exists it returns false and leaves out untouched, which Handle relies on.
bool FakeBackendClient::NextScript(std::string_view api, Script& out) {
    auto it = scripts_.find(api);
    if (it != scripts_.end() && !it->second.empty()) {
        Script& front = it->second.front();
        out = front;
        // A script with times 2 drops to 1 on the first call and stays in front; the second call
        // brings it to 0 and removes it. The copy above must come first, as the pop destroys the
        // entry.
        if (--front.times <= 0) it->second.pop_front();
        return true;
    }
    auto def = defaults_.find(api);
    if (def != defaults_.end()) {
        out = def->second;
        return true;
    }
    return false;
}

std::vector<size_t> FakeBackendClient::PendingIndices() const {
    std::vector<size_t> out;
    for (const auto& p : pending_) out.push_back(p.callIndex);
    return out;
}

// The pointer leads into pending_, so it must not be used once MarkAnswered has erased the entry.
FakeBackendClient::Pending* FakeBackendClient::FindPending(size_t callIndex) {
    for (auto& p : pending_) if (p.callIndex == callIndex) return &p;
    return nullptr;
}

// Handle appends held calls as they arrive, so the first match is the oldest. With no match it
// returns the largest size_t, an index no call has, and FailNext then ends in FailCall's "no held
// call" failure.
size_t FakeBackendClient::OldestPending(std::string_view api) const {
    for (const auto& p : pending_) if (p.api == api) return p.callIndex;
    return static_cast<size_t>(-1);
}

// Flags the call in the log and drops it from the held ones. Handle also uses it for calls that
// were never held, for which the loop simply finds nothing.
void FakeBackendClient::MarkAnswered(size_t callIndex) {
    if (callIndex < calls_.size()) calls_[callIndex].answered = true;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->callIndex == callIndex) {
            pending_.erase(it);
            break;
        }
    }
}

void FakeBackendClient::AnswerWith(size_t callIndex, const std::any& result, int latencyFrames) {
    Pending* p = FindPending(callIndex);
    if (!p) {
        ADD_FAILURE() << "FakeBackendClient: no held call with index " << callIndex;
        return;
    }
    // The stored function returns false when the any holds another type. Nothing has been sent
    // then, and the call stays held, so it can still be answered.
    if (!p->succeed(result, latencyFrames)) {
        ADD_FAILURE() << "FakeBackendClient: the answer given for " << p->api << " is a " << result.type().name()
                      << ", the call answers a " << ResultTypes().at(p->api).name();
        return;
    }
    // Goes by index and not through p, so it does not matter whether sending the reply has changed
    // pending_ meanwhile.
    MarkAnswered(callIndex);
}

void FakeBackendClient::AnswerJson(size_t callIndex, std::string_view resultJson, int latencyFrames) {
    Pending* p = FindPending(callIndex);
    if (!p) {
        ADD_FAILURE() << "FakeBackendClient: no held call with index " << callIndex;
        return;
    }
    Json parsed = Json::parse(resultJson.begin(), resultJson.end(), nullptr, false);
    // Text that does not parse never reaches the conversion. Either failure leaves the call held,
    // as in AnswerWith.
    if (parsed.is_discarded() || !p->succeedJson(parsed, latencyFrames)) {
        ADD_FAILURE() << "FakeBackendClient: the answer given for " << p->api
                      << " does not convert to its result: " << resultJson;
        return;
    }
    MarkAnswered(callIndex);
}

void FakeBackendClient::FailCall(size_t callIndex, BackendError error, int latencyFrames) {
    Pending* p = FindPending(callIndex);
    if (!p) {
        ADD_FAILURE() << "FakeBackendClient: no held call with index " << callIndex;
        return;
    }
    // An error carries no result type, so unlike the two answers above this cannot be refused.
    p->fail(error, latencyFrames);
    MarkAnswered(callIndex);
}

void FakeBackendClient::FailNext(std::string_view api, BackendError error, int latencyFrames) {
    FailCall(OldestPending(api), std::move(error), latencyFrames);
}

std::vector<std::string> FakeBackendClient::CallNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls_) names.push_back(c.api);
    return names;
}

// Counts calls made, whatever became of them: held ones and those refused for lack of a sign-in
// are in the log too.
int FakeBackendClient::CallCount(std::string_view api) const {
    int n = 0;
    for (const auto& c : calls_) if (c.api == api) ++n;
    return n;
}

std::vector<Json> FakeBackendClient::Requests(std::string_view api) const {
    std::vector<Json> out;
    for (const auto& c : calls_) if (c.api == api) out.push_back(c.request);
    return out;
}

// Searches from the newest call back. A call that was never made gives a null JSON value, which a
// test can tell from a logged request.
Json FakeBackendClient::LastRequest(std::string_view api) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) if (it->api == api) return it->request;
    return Json();
}

// Sets the session directly, so no login call appears in the log and no login script is used up.
void FakeBackendClient::SignInAs(std::string playFabId, backend::EntityKey entity) {
    SetSession(std::move(playFabId), std::move(entity));
}

// Held calls are dropped here without an answer. Indices start again from 0, so one kept from
// before the reset may name a different call afterwards. The client stays installed.
void FakeBackendClient::Reset() {
    calls_.clear();
    scripts_.clear();
    defaults_.clear();
    pending_.clear();
    unscripted_ = Unscripted::Fail;
    requireSignIn_ = false;
    ForgetAllCredentials();
}

// Goes by prefix, so the three login calls pass while a sign-in is required; without that
// exemption no test could log in under that setting.
bool FakeBackendClient::IsSignIn(std::string_view api) { return api.starts_with("Login"); }

namespace {
// A cloud call's parameter is JSON text; the log shows it as JSON so tests can
// look inside it. Text that does not parse stays text.
void EmbedParameter(Json& rendered, const std::optional<std::string>& parameter) {
    if (!parameter) return;
    Json parsed = Json::parse(*parameter, nullptr, false);
    // For example, the text {"level":3} becomes an object whose level a test can read directly,
    // instead of a quoted string. Only the logged copy changes, not the request.
    if (!parsed.is_discarded()) rendered["functionParameter"] = std::move(parsed);
}
} // namespace

Json FakeBackendClient::Render(const backend::ExecuteFunctionRequest& request) {
    Json j = request;
    EmbedParameter(j, request.functionParameter);
    return j;
}

Json FakeBackendClient::Render(const backend::ExecuteCloudScriptRequest& request) {
    Json j = request;
    EmbedParameter(j, request.functionParameter);
    return j;
}

// The one path each call takes: log it, check the sign-in, choose a script, then reply or hold.
// Result follows from the reply's type, so a scripted value can be checked against it here.
template <class Result, class Request>
void FakeBackendClient::Handle(std::string_view api, const Request& request, backend::Reply<Result> reply) {
    // Taken before the push, so it is the position the new entry gets; the first call has index 0.
    const size_t index = calls_.size();
    calls_.push_back(Call{std::string(api), Render(request), false});

    // Comes after the logging but before NextScript, so a refused call is visible to the test yet
    // uses up none of its scripts.
    if (requireSignIn_ && !IsSignIn(api) && !IsSignedIn()) {
        MarkAnswered(index);
        reply.Fail(BackendError::Make(BackendError::NotSignedIn, "NotSignedIn",
                                      fmt::format("{} needs a signed-in player", api), 401));
        return;
    }

    // Starts out as a hold because NextScript leaves it alone when nothing is scripted. Under
    // Unscripted::Hold the switch below just breaks, and this initial value then leads to the Hold
    // case.
    Script script{Script::Kind::Hold, {}, {}, {}, 0, 1};
    if (!NextScript(api, script)) {
        switch (unscripted_) {
        case Unscripted::Fail:
            engine::Log::Warning(fmt::format("FakeBackendClient: no reply scripted for {}", api));
            MarkAnswered(index);
            reply.Fail(NotScriptedError(api));
            return;
        case Unscripted::SucceedEmpty:
            MarkAnswered(index);
            // Answers with a default-constructed result, so fields have whatever values the type
            // starts with.
            reply.Succeed(Result{});
            return;
        case Unscripted::Hold:
            break;
        }
    }

    switch (script.kind) {
    case Script::Kind::Success: {
        // Marked before replying, so code that the reply sets off would already see this call as
        // answered.
        MarkAnswered(index);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, which
        // allows the failure to be reported and the call still answered.
        const Result* result = std::any_cast<Result>(&script.result);
        if (!result) {
            ADD_FAILURE() << "FakeBackendClient: scripted reply of the wrong type for " << api;
            reply.Fail(NotScriptedError(api));
            return;
        }
        reply.Succeed(*result, script.latencyFrames);
        return;
    }
    case Script::Kind::SuccessJson: {
        MarkAnswered(index);
        Result result{};
        std::string error;
        // Converted anew for each call, because only here is Result known; a script with several
        // times that does not fit fails the test on each use.
        if (!jsonrecord::FromJson(script.resultJson, result, &error)) {
            ADD_FAILURE() << "FakeBackendClient: scripted JSON for " << api << " does not convert: " << error;
            reply.Fail(NotScriptedError(api));
            return;
        }
        reply.Succeed(std::move(result), script.latencyFrames);
        return;
    }
    case Script::Kind::Error:
        MarkAnswered(index);
        reply.Fail(script.error, script.latencyFrames);
        return;
    case Script::Kind::Hold:
        // The three functions hide Result, so calls with different result types can share one
        // list. Each keeps its own copy of reply, since this function returns before the answer
        // comes. The first two return false without replying when the value does not fit, which
        // leaves the call held.
        pending_.push_back(Pending{
            index, std::string(api),
            [reply](const std::any& value, int latency) {
                const Result* result = std::any_cast<Result>(&value);
                if (!result) return false;
                reply.Succeed(*result, latency);
                return true;
            },
            [reply](const Json& value, int latency) {
                Result result{};
                if (!jsonrecord::FromJson(value, result)) return false;
                reply.Succeed(std::move(result), latency);
                return true;
            },
            [reply](const BackendError& error, int latency) { reply.Fail(error, latency); }});
        return;
    }
}

// This and the methods below differ only in types and name. The name must match its key in
// ResultTypes, as scripts, defaults and the log all go by it.
void FakeBackendClient::DoLoginWithCustomID(const backend::LoginWithCustomIDRequest& request, backend::Reply<backend::LoginResult> reply) {
    Handle("LoginWithCustomID", request, std::move(reply));
}

void FakeBackendClient::DoLoginWithGoogleAccount(const backend::LoginWithGoogleAccountRequest& request, backend::Reply<backend::LoginResult> reply) {
    Handle("LoginWithGoogleAccount", request, std::move(reply));
}

void FakeBackendClient::DoLoginWithFacebook(const backend::LoginWithFacebookRequest& request, backend::Reply<backend::LoginResult> reply) {
    Handle("LoginWithFacebook", request, std::move(reply));
}

void FakeBackendClient::DoGetPlayerCombinedInfo(const backend::GetPlayerCombinedInfoRequest& request, backend::Reply<backend::GetPlayerCombinedInfoResult> reply) {
    Handle("GetPlayerCombinedInfo", request, std::move(reply));
}

void FakeBackendClient::DoGetTitleData(const backend::GetTitleDataRequest& request, backend::Reply<backend::GetTitleDataResult> reply) {
    Handle("GetTitleData", request, std::move(reply));
}

void FakeBackendClient::DoGetUserData(const backend::GetUserDataRequest& request, backend::Reply<backend::GetUserDataResult> reply) {
    Handle("GetUserData", request, std::move(reply));
}

// Shares its request and result types with DoGetUserData, so the name alone keeps their scripts
// apart and the compiler would not notice a mix-up.
void FakeBackendClient::DoGetUserReadOnlyData(const backend::GetUserDataRequest& request, backend::Reply<backend::GetUserDataResult> reply) {
    Handle("GetUserReadOnlyData", request, std::move(reply));
}

void FakeBackendClient::DoUpdateUserData(const backend::UpdateUserDataRequest& request, backend::Reply<backend::UpdateUserDataResult> reply) {
    Handle("UpdateUserData", request, std::move(reply));
}

void FakeBackendClient::DoGetCatalogItems(const backend::GetCatalogItemsRequest& request, backend::Reply<backend::GetCatalogItemsResult> reply) {
    Handle("GetCatalogItems", request, std::move(reply));
}

void FakeBackendClient::DoGetUserInventory(const backend::GetUserInventoryRequest& request, backend::Reply<backend::GetUserInventoryResult> reply) {
    Handle("GetUserInventory", request, std::move(reply));
}

void FakeBackendClient::DoPurchaseItem(const backend::PurchaseItemRequest& request, backend::Reply<backend::PurchaseItemResult> reply) {
    Handle("PurchaseItem", request, std::move(reply));
}

void FakeBackendClient::DoConsumeItem(const backend::ConsumeItemRequest& request, backend::Reply<backend::ConsumeItemResult> reply) {
    Handle("ConsumeItem", request, std::move(reply));
}

void FakeBackendClient::DoUnlockContainerInstance(const backend::UnlockContainerInstanceRequest& request, backend::Reply<backend::UnlockContainerItemResult> reply) {
    Handle("UnlockContainerInstance", request, std::move(reply));
}

// Answers the same result type as DoUnlockContainerInstance, but is scripted and counted
// separately under its own name.
void FakeBackendClient::DoUnlockContainerItem(const backend::UnlockContainerItemRequest& request, backend::Reply<backend::UnlockContainerItemResult> reply) {
    Handle("UnlockContainerItem", request, std::move(reply));
}

void FakeBackendClient::DoValidateGooglePlayPurchase(const backend::ValidateGooglePlayPurchaseRequest& request, backend::Reply<backend::ValidateGooglePlayPurchaseResult> reply) {
    Handle("ValidateGooglePlayPurchase", request, std::move(reply));
}

void FakeBackendClient::DoGetPlayerStatistics(const backend::GetPlayerStatisticsRequest& request, backend::Reply<backend::GetPlayerStatisticsResult> reply) {
    Handle("GetPlayerStatistics", request, std::move(reply));
}

void FakeBackendClient::DoGetLeaderboard(const backend::GetLeaderboardRequest& request, backend::Reply<backend::GetLeaderboardResult> reply) {
    Handle("GetLeaderboard", request, std::move(reply));
}

// Shares its result type with DoGetLeaderboard, yet a reply scripted for one never serves the
// other.
void FakeBackendClient::DoGetLeaderboardAroundPlayer(const backend::GetLeaderboardAroundPlayerRequest& request, backend::Reply<backend::GetLeaderboardResult> reply) {
    Handle("GetLeaderboardAroundPlayer", request, std::move(reply));
}

void FakeBackendClient::DoGetAccountInfo(const backend::GetAccountInfoRequest& request, backend::Reply<backend::GetAccountInfoResult> reply) {
    Handle("GetAccountInfo", request, std::move(reply));
}

void FakeBackendClient::DoGetFriendsList(const backend::GetFriendsListRequest& request, backend::Reply<backend::GetFriendsListResult> reply) {
    Handle("GetFriendsList", request, std::move(reply));
}

void FakeBackendClient::DoUpdateUserTitleDisplayName(const backend::UpdateUserTitleDisplayNameRequest& request, backend::Reply<backend::UpdateUserTitleDisplayNameResult> reply) {
    Handle("UpdateUserTitleDisplayName", request, std::move(reply));
}

void FakeBackendClient::DoUpdateAvatarUrl(const backend::UpdateAvatarUrlRequest& request, backend::Reply<backend::UpdateAvatarUrlResult> reply) {
    Handle("UpdateAvatarUrl", request, std::move(reply));
}

void FakeBackendClient::DoAddOrUpdateContactEmail(const backend::AddOrUpdateContactEmailRequest& request, backend::Reply<backend::AddOrUpdateContactEmailResult> reply) {
    Handle("AddOrUpdateContactEmail", request, std::move(reply));
}

void FakeBackendClient::DoAndroidDevicePushNotificationRegistration(const backend::AndroidDevicePushNotificationRegistrationRequest& request, backend::Reply<backend::AndroidDevicePushNotificationRegistrationResult> reply) {
    Handle("AndroidDevicePushNotificationRegistration", request, std::move(reply));
}

void FakeBackendClient::DoGetTime(const backend::GetTimeRequest& request, backend::Reply<backend::GetTimeResult> reply) {
    Handle("GetTime", request, std::move(reply));
}

// The request type selects the Render overload that embeds the parameter, so the log shows it as
// parsed JSON; the same holds for DoExecuteCloudScript.
void FakeBackendClient::DoExecuteFunction(const backend::ExecuteFunctionRequest& request, backend::Reply<backend::ExecuteFunctionResult> reply) {
    Handle("ExecuteFunction", request, std::move(reply));
}

void FakeBackendClient::DoExecuteCloudScript(const backend::ExecuteCloudScriptRequest& request, backend::Reply<backend::ExecuteCloudScriptResult> reply) {
    Handle("ExecuteCloudScript", request, std::move(reply));
}
} // namespace testing_support
