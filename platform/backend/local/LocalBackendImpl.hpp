#pragma once
// Internal to the local backend: its state and the call pipeline shared by
// its sources (request log, scripted answers, latency).
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalPlayerStore.hpp"

namespace backend {

template <class T>
using LocalOutcome = std::variant<T, BackendError>;

struct LocalBackend::Impl {
    struct Script {
        std::optional<BackendError> error;
        std::string replyJson;
        int times = 1;
    };

    LocalBackendContent content;
    LocalPlayerStore store;
    std::string databasePath;
    std::map<std::string, LocalCloudHandler, std::less<>> functions;
    std::vector<std::pair<LocalScriptPredicate, LocalCloudHandler>> scripts;
    std::map<std::string, LocalTitleDataView, std::less<>> titleDataViews;
    std::map<std::string, std::deque<Script>, std::less<>> scripted;
    std::vector<Request> requests;
    int latencyFrames = 0;
    bool maintenance = false;
    std::function<void(const std::string&, const std::string&)> realtimeWriter;
    LocalMatchSettings matchSettings;
    /// Dropped with the backend: a delayed write still queued then is dropped too.
    std::shared_ptr<char> alive = std::make_shared<char>();
    std::string contentDir;
    /// Held by every call and by every web handler: the web server's threads
    /// reach the state only under it.
    mutable std::recursive_mutex stateMutex;
    std::vector<std::string> assetErrorLogs;
    /// Bodies of the finished store purchases reported to URL_IAPHistory.
    std::vector<std::string> iapHistoryReports;
    /// Bodies of the survey answers accepted at URL_SendingSurvey.
    std::vector<std::string> surveyAnswers;
    /// Phone numbers reserved at URL_UpdateNoHP: number -> player id.
    std::map<std::string, std::string, std::less<>> phoneReservations;
    /// The value URL_UPLOADPROFILE's "AccessKey" header must carry: configured,
    /// or made at start. A credential: never logged.
    std::string uploadAccessKey;
    /// The player of the client's session (empty when none is signed in);
    /// safe to call from the web server's threads.
    std::function<std::string()> sessionPlayer;
    /// Last: stopped first, while the state it serves still exists.
    std::unique_ptr<LocalWebServer> web;

    void Record(std::string_view api, const Json& request);
    /// Hands the value to the realtime writer now, or once its delay has
    /// passed on the engine's clock (checked at each delivery of the main-thread queue).
    void WriteRealtime(LocalRealtimeWrite write);
    std::optional<Script> TakeScript(std::string_view api);
    /// The title data as a read at `now` sees it: the stored texts, with the
    /// keys that have a view given as their view shows them then.
    OrderedMap<std::string> TitleDataAt(engine::DateTime now) const;

    /// Records the request, then answers from a script or from `run`.
    template <class Result, class Request, class Fn>
    void Handle(std::string_view api, const Request& request, const Reply<Result>& reply, Fn&& run) {
        std::lock_guard lock(stateMutex);
        Record(api, Render(request));
        if (auto script = TakeScript(api)) {
            if (script->error) {
                reply.Fail(*script->error, latencyFrames);
                return;
            }
            Result result{};
            std::string why;
            if (jsonrecord::ParseRecord(script->replyJson, result, &why)) reply.Succeed(std::move(result), latencyFrames);
            else reply.Fail(BackendError::Make(BackendError::InvalidParams, "InvalidParams",
                                               "The reply scripted for " + std::string(api) + " is not valid: " + why),
                            latencyFrames);
            return;
        }
        LocalOutcome<Result> outcome = run();
        if (auto* result = std::get_if<Result>(&outcome)) reply.Succeed(std::move(*result), latencyFrames);
        else reply.Fail(std::get<BackendError>(std::move(outcome)), latencyFrames);
    }

    template <class Request>
    static Json Render(const Request& request) { return Json(request); }
    static Json Render(const ExecuteFunctionRequest& request);
    static Json Render(const ExecuteCloudScriptRequest& request);

    /// The signed-in player, recharged to now; NotSignedIn before any sign-in.
    LocalOutcome<LocalPlayerState> Player(const std::string& playFabId) const;
    /// Stores the player; the failure is the error to answer.
    std::optional<BackendError> Save(const LocalPlayerState& player, const std::string& usedReceiptId = {});
    /// Stores the player with the other players a cloud function changed, in one transaction.
    std::optional<BackendError> SaveAll(const LocalPlayerState& player, const std::vector<LocalPlayerState>& others);
    /// A new instance of a catalogue item, not yet added to the player.
    ItemInstance NewInstance(const CatalogItem& item, engine::DateTime now);
    /// Grants an item (stacking stackable ones) and, for bundles, their contents.
    std::vector<ItemInstance> Grant(LocalPlayerState& player, const CatalogItem& item, engine::DateTime now,
                                    const std::string& bundleParent = {});
};

BackendError LocalError(int code, std::string name, std::string message);
/// `bytes` random bytes from the system's secure source, as lower-case hex; empty when it fails.
std::string RandomHex(size_t bytes);
/// How a credential is kept: custom ids are account names, every other kind
/// is a secret and kept only as its digest.
std::string CredentialValue(const std::string& kind, const std::string& value);
/// Recharge state of each recharging currency, as the inventory reads report it.
OrderedMap<VirtualCurrencyRechargeTime> RechargeTimes(const LocalPlayerState& player, engine::DateTime now);

} // namespace backend
