/*
 * Answers the game's backend calls inside the process, from a content folder and a local player
 * store. Open builds the parts in a fixed order: content, optional web server, access key, store,
 * demo players, then the registered functions and endpoints. A Do method hands its body to
 * Impl::Handle; bodies that change a player load a copy, edit it and save it before they answer,
 * so an early error return leaves the stored player as it was. Server functions take the same path
 * through RunHandler, and a scripted answer is used before a registered function.
 */
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/GameFunctions.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/PrivateFolder.hpp"
#include "platform/backend/local/WebEndpoints.hpp"
#include "platform/content/AssetBundleLoader.hpp"
#include "platform/net/HttpRequest.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Time.hpp"

namespace backend {

namespace {

// Reaching this count makes Record drop the older half, so the log swings between about 2000 and
// 4000 entries.
constexpr size_t kRequestLogLimit = 4000;
constexpr const char* kEntityType = "title_player_account";
// Not one of the shared codes: only the local backend raises it.
constexpr int kFunctionNotFound = 1340;

// Stamps and recharge sums in this code take their time from here, so moving the device clock
// moves them all together.
engine::DateTime Now() { return engine::DeviceClock::UtcNow().WithKind(engine::DateTimeKind::Utc); }

// Gives 64 uppercase hex digits. The case matters: account ids and stored credentials are built
// from this text and looked up as text, so lowercase output would no longer match the accounts
// already in a store.
std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (unsigned char b : digest) hex += fmt::format("{:02X}", b);
    return hex;
}

// Stable account ids: the same credential always names the same account.
std::string DeriveId(std::string_view kind, std::string_view credential) {
    // The kind goes in front of the credential, so "custom:abc" and "google:abc" name two
    // different accounts. The first 16 hex digits are kept, which is 64 bits of the hash.
    return Sha256Hex(std::string(kind) + ":" + std::string(credential)).substr(0, 16);
}

// Any kind other than the two tested ones counts as a custom sign-in.
const char* PlatformName(const std::string& kind) {
    if (kind == "google") return "Google";
    if (kind == "facebook") return "Facebook";
    return "Custom";
}

// No key list means everything, while an empty list means nothing. Keys that are asked for but
// absent are skipped without an error, so the result may hold fewer entries than the list.
template <class T>
OrderedMap<T> Filter(const OrderedMap<T>& all, const std::optional<std::vector<std::string>>& keys) {
    if (!keys) return all;
    OrderedMap<T> picked;
    for (const auto& key : *keys)
        if (const T* value = all.Find(key)) picked.Set(key, *value);
    return picked;
}

// The player and title ids are filled in whatever the constraints say; the other fields stay unset
// unless their flag is on.
PlayerProfileModel ProfileView(const LocalPlayerState& player, const std::optional<PlayerProfileViewConstraints>& asked) {
    // Without constraints the backend shows the display name only.
    PlayerProfileViewConstraints show = asked.value_or(PlayerProfileViewConstraints{.showDisplayName = true});
    PlayerProfileModel view;
    view.playerId = player.playFabId;
    view.titleId = player.profile.titleId;
    if (show.showDisplayName) view.displayName = player.profile.displayName;
    if (show.showAvatarUrl) view.avatarUrl = player.profile.avatarUrl;
    if (show.showCreated) view.created = player.profile.created;
    if (show.showLastLogin) view.lastLogin = player.profile.lastLogin;
    // A list that was asked for but never stored is returned empty, not unset, so the client can
    // tell "none" from "not asked".
    if (show.showContactEmailAddresses)
        view.contactEmailAddresses = player.profile.contactEmailAddresses.value_or(std::vector<ContactEmailInfoModel>{});
    if (show.showLinkedAccounts)
        view.linkedAccounts = player.profile.linkedAccounts.value_or(std::vector<LinkedPlatformAccountModel>{});
    return view;
}

UserAccountInfo AccountInfo(const LocalPlayerState& player) {
    UserTitleInfo title{player.profile.displayName, player.profile.avatarUrl, player.profile.created,
                        player.profile.lastLogin, false};
    return UserAccountInfo{player.playFabId, player.profile.created, title};
}

// Fills in only the sections whose flag is set. The title data comes in ready made, with its views
// already applied by TitleDataAt for the same moment.
GetPlayerCombinedInfoResultPayload CombinedInfo(const LocalPlayerState& player, const OrderedMap<std::string>& titleData,
                                                const GetPlayerCombinedInfoRequestParams& p, engine::DateTime now) {
    GetPlayerCombinedInfoResultPayload out;
    if (p.getPlayerProfile) out.playerProfile = ProfileView(player, p.profileConstraints);
    if (p.getUserAccountInfo) out.accountInfo = AccountInfo(player);
    if (p.getTitleData) out.titleData = Filter(titleData, p.titleDataKeys);
    // The version goes out with the data, so the client can send it back later as
    // ifChangedFromDataVersion.
    if (p.getUserData) {
        out.userData = Filter(player.userData, p.userDataKeys);
        out.userDataVersion = player.userDataVersion;
    }
    if (p.getUserReadOnlyData) {
        out.userReadOnlyData = Filter(player.readOnlyData, p.userReadOnlyDataKeys);
        out.userReadOnlyDataVersion = player.readOnlyDataVersion;
    }
    if (p.getUserVirtualCurrency) {
        out.userVirtualCurrency = player.virtualCurrency;
        out.userVirtualCurrencyRechargeTimes = RechargeTimes(player, now);
    }
    if (p.getUserInventory) out.userInventory = player.inventory;
    // Without a name list every statistic is returned. With one, the player's stored order is
    // kept, not the order of the names.
    if (p.getPlayerStatistics) {
        std::vector<StatisticValue> stats;
        for (const auto& s : player.statistics)
            if (!p.playerStatisticNames || std::ranges::count(*p.playerStatisticNames, s.statisticName))
                stats.push_back(s);
        out.playerStatistics = std::move(stats);
    }
    return out;
}

// Missing or empty text is valid and becomes JSON null. Malformed text sets ok to false and
// returns nothing, so a caller may dereference the result only after it has checked ok.
std::optional<Json> ParseParameter(const std::optional<std::string>& text, bool& ok) {
    ok = true;
    if (!text || text->empty()) return Json();
    Json parsed = jsonrecord::ParseJson(*text);
    if (parsed.is_discarded()) {
        ok = false;
        return std::nullopt;
    }
    return parsed;
}

} // namespace

// Custom ids are kept as they are, while other credentials are hashed so that the token itself is
// not stored. Storing and looking up must both go through this function, or FindAccount would not
// match the two forms.
std::string CredentialValue(const std::string& kind, const std::string& value) {
    return kind == "custom" ? value : Sha256Hex(value);
}

// Errors made here carry HTTP status 400, for requests that are refused. Save and SaveAll build
// their own with 503, because there the store failed and not the request.
BackendError LocalError(int code, std::string name, std::string message) {
    return BackendError::Make(code, std::move(name), std::move(message), 400);
}

// Each byte becomes two digits, so 32 bytes give 64 characters. The result is empty for zero bytes
// and when the random source fails, so callers have to test for an empty string before they use
// it.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (bytes == 0 || RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return {};
    std::string hex;
    for (unsigned char b : random) hex += fmt::format("{:02x}", b);
    return hex;
}

// Works from balances that are already up to date, so the player should have been through
// ApplyRecharge, as Player() does, or have fresh anchors, as in a new sign-in.
OrderedMap<VirtualCurrencyRechargeTime> RechargeTimes(const LocalPlayerState& player, engine::DateTime now) {
    OrderedMap<VirtualCurrencyRechargeTime> times;
    for (const auto& [code, rule] : player.recharge) {
        // This is the answer for a full balance or a rule without a period: nothing to wait for,
        // so the time is now and the seconds are 0.
        VirtualCurrencyRechargeTime t{rule.rechargeMax, now, 0};
        if (player.Balance(code) < rule.rechargeMax && rule.rechargePeriodSeconds > 0) {
            // The next unit is due one period after the anchor. With an anchor of 12:00:00, a
            // period of 300 seconds and now at 12:03:20, that is 12:05:00 with 100 seconds left.
            // Fractions are cut off, and a moment already past gives 0 rather than a negative
            // number.
            t.rechargeTime = rule.anchor.AddSeconds(rule.rechargePeriodSeconds);
            t.secondsToRecharge = std::max(0, int((t.rechargeTime - now).TotalSeconds()));
        }
        times.Set(code, t);
    }
    return times;
}

// ---- pipeline ----

void LocalBackend::Impl::Record(std::string_view api, const Json& request) {
    // At 4000 entries the oldest 2000 go and the new one makes 2001. Erasing at the front moves
    // all the entries behind it, so doing it in bulk spreads that cost over some 2000 calls.
    if (requests.size() >= kRequestLogLimit) requests.erase(requests.begin(), requests.begin() + kRequestLogLimit / 2);
    requests.push_back(Request{std::string(api), request.dump()});
}

namespace {

// Waits on the engine's clock, so a virtual clock moves it in tests; without a
// running engine there is no clock to wait on and the write goes at once.
void PostWhenDue(double due, std::function<void()> write) {
    // Polls instead of sleeping: while the time is not reached, the function posts itself to the
    // main queue again, so the main thread is never blocked by a delayed write.
    if (!engine::Engine::Current() || engine::Time::realtimeSinceStartup() >= due) {
        write();
        return;
    }
    // The lambda is mutable because it moves the write on into the next round; a const capture
    // would be copied every time.
    engine::MainThreadQueue::Main().Post([due, write = std::move(write)]() mutable { PostWhenDue(due, std::move(write)); });
}

} // namespace

void LocalBackend::Impl::WriteRealtime(LocalRealtimeWrite write) {
    // Without a writer, realtime writes are dropped silently and the function that asked for them
    // still succeeds.
    if (!realtimeWriter) return;
    // A write without delay runs right here, before the caller goes on, so such writes keep the
    // order in which they were requested.
    if (write.delaySeconds <= 0.0) {
        realtimeWriter(write.path, write.rawJson);
        return;
    }
    // The due time is fixed now, so time spent waiting in the queue counts towards the delay.
    const double due = engine::Time::realtimeSinceStartup() + write.delaySeconds;
    engine::MainThreadQueue::Main().Post(
        [due, writer = realtimeWriter, alive = std::weak_ptr<char>(alive), write = std::move(write)]() mutable {
            // The queue may outlive this backend, so the closure holds its own copy of the writer
            // and only a weak reference to the alive token. Once the token is gone, the pending
            // write is dropped instead of reaching a target that may have been torn down.
            PostWhenDue(due, [writer = std::move(writer), alive = std::move(alive), write = std::move(write)] {
                if (!alive.expired()) writer(write.path, write.rawJson);
            });
        });
}

// Hands out scripted answers first in, first out. The caller gets a copy, because the entry itself
// may be removed by the countdown.
std::optional<LocalBackend::Impl::Script> LocalBackend::Impl::TakeScript(std::string_view api) {
    auto it = scripted.find(api);
    if (it == scripted.end() || it->second.empty()) return std::nullopt;
    Script script = it->second.front();
    // An entry queued with times = 2 drops to 1 on the first call and stays; the second call takes
    // it to 0 and removes it, so the next entry moves up.
    if (--it->second.front().times <= 0) it->second.pop_front();
    return script;
}

// Replaces the parameter's JSON text with the parsed value, so it reads as nested JSON and not as
// an escaped string. Text that does not parse stays a string, and the test for a present parameter
// keeps a null from being written where none was sent.
Json LocalBackend::Impl::Render(const ExecuteFunctionRequest& request) {
    Json j = request;
    bool ok = true;
    if (auto parameter = ParseParameter(request.functionParameter, ok); ok && request.functionParameter)
        j["functionParameter"] = *parameter;
    return j;
}

Json LocalBackend::Impl::Render(const ExecuteCloudScriptRequest& request) {
    Json j = request;
    bool ok = true;
    if (auto parameter = ParseParameter(request.functionParameter, ok); ok && request.functionParameter)
        j["functionParameter"] = *parameter;
    return j;
}

// Returns a private copy of the stored player. Recharged currency is added to that copy only and
// reaches the store when the caller saves it.
LocalOutcome<LocalPlayerState> LocalBackend::Impl::Player(const std::string& playFabId) const {
    // Methods that pass PlayFabId() straight in rely on this: an empty id is reported as not
    // signed in, so they need no check of their own.
    if (playFabId.empty()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
    auto player = store.Load(playFabId);
    if (!player) return LocalError(BackendError::AccountNotFound, "AccountNotFound", "User not found");
    player->ApplyRecharge(Now());
    return std::move(*player);
}

// The result is the error, so an empty optional means success. The store's own reason goes to the
// log, and the client gets a general 503 message.
std::optional<BackendError> LocalBackend::Impl::Save(const LocalPlayerState& player, const std::string& usedReceiptId) {
    std::string why;
    if (store.Save(player, &why, usedReceiptId)) return std::nullopt;
    engine::Log::Error(fmt::format("Local backend: storing player {} failed: {}", player.playFabId, why));
    return BackendError::Make(BackendError::ServiceUnavailable, "ServiceUnavailable", "The player could not be stored", 503);
}

std::optional<BackendError> LocalBackend::Impl::SaveAll(const LocalPlayerState& player, const std::vector<LocalPlayerState>& others) {
    // With nobody else changed this is an ordinary save. Otherwise the caller and the others go to
    // the store in one call, so there is a single success or failure to report.
    if (others.empty()) return Save(player);
    std::string why;
    if (store.SaveAll(player, others, &why)) return std::nullopt;
    engine::Log::Error(fmt::format("Local backend: storing player {} with {} others failed: {}", player.playFabId, others.size(), why));
    return BackendError::Make(BackendError::ServiceUnavailable, "ServiceUnavailable", "The players could not be stored", 503);
}

// ---- set-up, scripting ----

LocalBackend::LocalBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Undoes Install, but only where this backend is still the one in use. If another client or asset
// host has been set since, it is left alone.
LocalBackend::~LocalBackend() {
    if (HasClient() && &Client() == this) SetClient(nullptr);
    auto& loader = content::AssetBundleLoader::Main();
    if (impl_->web && loader.host() == impl_->web->BaseUrl()) loader.SetHost(std::string(loader.kDefaultHost));
}

// Returns null on any failure and writes the reason to error, which may itself be null. The
// backend object is created only after the store is open and the demo players are in it, so a
// caller never receives a half-built one.
std::unique_ptr<LocalBackend> LocalBackend::Open(const LocalBackendOptions& options, std::string* error) {
    auto dir = LocalBackendContent::FindContentDir(options.contentDir);
    if (!dir) {
        if (error) *error = options.contentDir.empty()
            ? "No content folder with backend/title-data.json was found (set ZELTO_CONTENT_DIR)"
            : options.contentDir + "/backend/title-data.json: not found";
        return nullptr;
    }
    auto content = LocalBackendContent::Load(*dir, error);
    if (!content) return nullptr;

    // The server expects the version of the app it runs with.
    if (std::string* config = content->titleData.Find("constantVariable")) {
        Json j = jsonrecord::ParseJson(*config);
        // Text that is not a JSON object is left as it stands; writing a member into an array or a
        // plain value would throw.
        if (j.is_object()) {
            j["versiKlien"] = engine::Application::version();
            *config = j.dump();
        }
    }
    auto impl = std::make_unique<Impl>();
    impl->content = std::move(*content);
    impl->realtimeWriter = options.realtimeWriter;
    impl->contentDir = *dir;
    if (options.webServer) {
        // The server works under the same mutex that CreditCurrency and the report getters lock,
        // so both sides see the shared state in turn.
        impl->web = std::make_unique<LocalWebServer>(impl->stateMutex);
        if (!impl->web->Start(error)) return nullptr;
    }
    // Needs the server's base URL, so it comes after Start. Without a web server an empty base is
    // passed, while the bundles are addressed as files in the content folder either way.
    impl->content.PointAtLocalHosts(impl->web ? impl->web->BaseUrl() : std::string(),
                                    net::FileUrl((std::filesystem::path(*dir) / "bundles").string()));
    // The key is chosen in this order: the option, then the content's own definition, then 64
    // random hex digits.
    impl->uploadAccessKey = !options.uploadAccessKey.empty() ? options.uploadAccessKey
                                                              : impl->content.UrlDefinition("URL_ACCESSKEY");
    if (impl->uploadAccessKey.empty()) impl->uploadAccessKey = RandomHex(32);
    if (impl->uploadAccessKey.empty()) {
        if (error) *error = "no random bytes for the photo upload's access key";
        return nullptr;
    }
    // Writing the chosen key back keeps the content in step with uploadAccessKey, whichever of the
    // three sources it came from.
    impl->content.SetUrlDefinition("URL_ACCESSKEY", impl->uploadAccessKey);
    // SQLite keeps a ":memory:" database only while it is open, so without a data folder every run
    // starts with fresh players.
    if (options.dataDir.empty() || options.dataDir == ":memory:") {
        impl->databasePath = ":memory:";
    } else {
        // SQLite creates a missing database file but not the folders above it, so they have to
        // exist before the store is opened.
        engine::CreatePrivateFolders(options.dataDir);
        impl->databasePath = (std::filesystem::path(options.dataDir) / "local-backend.sqlite").string();
    }
    if (!impl->store.Open(impl->databasePath, error)) return nullptr;

    // Demo players are added once; after that their stored state is theirs.
    const engine::DateTime now = Now();
    for (const auto& demo : impl->content.demoPlayers) {
        if (impl->store.Exists(demo.playFabId)) continue;
        LocalPlayerState player = demo;
        // The entity id is derived the same way as in SignIn, so demo players and new accounts
        // follow one scheme.
        player.entity = EntityKey{DeriveId("entity", player.playFabId), kEntityType};
        // The content lists credentials in plain form. They have to take their stored form here,
        // since SignIn searches with the converted value and would otherwise not find the demo
        // account.
        for (auto& c : player.credentials) c.value = CredentialValue(c.kind, c.value);
        if (!player.profile.created) player.profile.created = now;
        // Instance ids come from the store at insertion, as they do for items that server
        // functions create, so both draw on one source.
        for (auto& item : player.inventory) {
            item.itemInstanceId = impl->store.NewInstanceId();
            item.purchaseDate = now;
        }
        for (auto* data : {&player.userData, &player.readOnlyData})
            for (auto& [key, record] : *data) record.lastUpdated = now;
        // Recharging starts at the moment the player is added; an older anchor would count time
        // from before the player existed.
        for (auto& [code, rule] : player.recharge) rule.anchor = now;
        std::string why;
        if (!impl->store.Save(player, &why)) {
            if (error) *error = fmt::format("{}: demo player {} could not be stored: {}", impl->databasePath, player.playFabId, why);
            return nullptr;
        }
    }
    engine::Log::Info(fmt::format("Local backend: content {}, store {}", *dir, impl->databasePath));
    std::unique_ptr<LocalBackend> backend(new LocalBackend(std::move(impl)));
    // The raw pointer is sound because the backend owns the Impl that holds this closure. It can
    // only be set now, as the id comes from the finished client object.
    backend->impl_->sessionPlayer = [client = backend.get()] { return client->PlayFabId(); };
    // Registration comes last because it works through the public methods of a complete backend.
    // RegisterWebEndpoint also needs the web server in place, since without one it does nothing.
    RegisterGameFunctions(*backend);
    RegisterWebEndpoints(*backend);
    return backend;
}

// Makes this object the client the game talks to and, if a web server runs, sends asset bundle
// requests there. The destructor takes both back.
void LocalBackend::Install() {
    SetClient(this);
    if (impl_->web) content::AssetBundleLoader::Main().SetHost(impl_->web->BaseUrl());
}

const std::string& LocalBackend::ContentDir() const { return impl_->contentDir; }

// Registering a name a second time replaces the earlier handler.
void LocalBackend::RegisterFunction(std::string functionName, LocalCloudHandler handler) {
    impl_->functions[std::move(functionName)] = std::move(handler);
}

// A view rewrites a stored title data value at the time it is read. It has an effect only for keys
// that the content holds; it cannot add new ones.
void LocalBackend::RegisterTitleDataView(std::string key, LocalTitleDataView view) {
    impl_->titleDataViews[std::move(key)] = std::move(view);
}

// Builds a fresh copy for the given moment and leaves the content unchanged. Each view gets the
// stored text, not another view's output, so the order of the views does not matter.
OrderedMap<std::string> LocalBackend::Impl::TitleDataAt(engine::DateTime now) const {
    OrderedMap<std::string> data = content.titleData;
    for (const auto& [key, view] : titleDataViews)
        if (const std::string* stored = content.titleData.Find(key)) data.Set(key, view(*stored, now));
    return data;
}

// DoExecuteCloudScript takes the first predicate that matches, so narrow predicates must be
// registered before broad ones.
void LocalBackend::RegisterScript(LocalScriptPredicate predicate, LocalCloudHandler handler) {
    impl_->scripts.emplace_back(std::move(predicate), std::move(handler));
}

// Adds to the end of the queue for this name, which may also be the name of a server function. A
// count below 1 is raised to 1, so the entry is used at least once.
void LocalBackend::ScriptFailure(std::string_view api, BackendError error, int times) {
    impl_->scripted[std::string(api)].push_back(Impl::Script{std::move(error), {}, std::max(1, times)});
}

void LocalBackend::ScriptReply(std::string_view api, const Json& result, int times) {
    impl_->scripted[std::string(api)].push_back(Impl::Script{std::nullopt, result.dump(), std::max(1, times)});
}

// The closure holds the Impl and not the backend. The Impl owns the web server, so the pointer
// lasts as long as the endpoints that use it.
void LocalBackend::RegisterWebEndpoint(std::string method, std::string path, WebHandler handler, LocalWebMatch match) {
    if (!impl_->web) return;
    Impl* state = impl_.get();
    impl_->web->Register(std::move(method), std::move(path),
                         [state, handler = std::move(handler)](const LocalWebRequest& request) {
                             return handler(*state, request);
                         },
                         match);
}

void LocalBackend::ScriptWebAnswer(std::string method, std::string path, LocalWebResponse answer, int times) {
    if (impl_->web) impl_->web->ScriptAnswer(std::move(method), std::move(path), std::move(answer), times);
}

std::string LocalBackend::WebBaseUrl() const { return impl_->web ? impl_->web->BaseUrl() : std::string(); }

// Returns a copy made under the lock. A reference would be read after the lock is released, while
// a web request could be adding to the list. The two getters below follow the same rule.
std::vector<std::string> LocalBackend::IAPHistoryReports() const {
    std::lock_guard lock(impl_->stateMutex);
    return impl_->iapHistoryReports;
}

std::vector<std::string> LocalBackend::SurveyAnswers() const {
    std::lock_guard lock(impl_->stateMutex);
    return impl_->surveyAnswers;
}

std::vector<std::string> LocalBackend::AssetErrorLogs() const {
    std::lock_guard lock(impl_->stateMutex);
    return impl_->assetErrorLogs;
}

// Clears the queued failures and replies only. Handlers added with RegisterScript or
// RegisterFunction stay, and so do scripted web answers.
void LocalBackend::ClearScripts() { impl_->scripted.clear(); }
void LocalBackend::SetLatencyFrames(int frames) { impl_->latencyFrames = std::max(0, frames); }
void LocalBackend::SetMaintenance(bool on) { impl_->maintenance = on; }

// Works on any stored player, signed in or not. It returns false when the id is empty or unknown
// and when saving fails; in each case the stored balance is unchanged.
bool LocalBackend::CreditCurrency(const std::string& playFabId, const std::string& code, int amount) {
    std::lock_guard lock(impl_->stateMutex);
    auto loaded = impl_->Player(playFabId);
    auto* player = std::get_if<LocalPlayerState>(&loaded);
    if (!player) return false;
    player->AddCurrency(code, amount);
    return !impl_->Save(*player);
}
LocalMatchSettings& LocalBackend::MatchSettings() { return impl_->matchSettings; }
// Refers to the live log, so entries held from it become invalid when a later call adds to the log
// or trims it. RequestNames returns copies instead.
const std::vector<LocalBackend::Request>& LocalBackend::Requests() const { return impl_->requests; }
void LocalBackend::ClearRequests() { impl_->requests.clear(); }
const LocalBackendContent& LocalBackend::Content() const { return impl_->content; }
const std::string& LocalBackend::DatabasePath() const { return impl_->databasePath; }

std::vector<std::string> LocalBackend::RequestNames() const {
    std::vector<std::string> names;
    for (const auto& r : impl_->requests) names.push_back(r.api);
    return names;
}

// ---- sign-in ----

namespace {

// Finds or creates the account for a credential, records the login and builds the reply. Nothing
// is stored until the single save near the end, so a refused sign-in leaves no partial account
// behind.
LocalOutcome<LoginResult> SignIn(LocalBackend::Impl& impl, const std::string& kind, const std::string& credential,
                                 bool createAccount, const std::optional<GetPlayerCombinedInfoRequestParams>& params) {
    if (impl.maintenance)
        return LocalError(BackendError::UnderMaintenance, "ServiceUnavailable", "The game is under maintenance");
    if (credential.empty()) return LocalError(BackendError::InvalidParams, "InvalidParams", "The sign-in credential is empty");
    const engine::DateTime now = Now();
    const std::string stored = CredentialValue(kind, credential);
    LocalPlayerState player;
    bool created = false;
    if (auto id = impl.store.FindAccount(kind, stored)) {
        // A returning player goes through Player(), so currency recharged while he was away is
        // added here and stored with the login.
        auto loaded = impl.Player(*id);
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        player = std::get<LocalPlayerState>(std::move(loaded));
    } else {
        if (!createAccount) return LocalError(BackendError::AccountNotFound, "AccountNotFound", "User not found");
        // A new account starts from the content's template. Its id is derived from the
        // credential's stored form, so the same credential gets the same id again even in an empty
        // store.
        player = impl.content.newPlayer;
        player.playFabId = DeriveId(kind, stored);
        player.entity = EntityKey{DeriveId("entity", player.playFabId), kEntityType};
        player.credentials = {LocalCredential{kind, stored}};
        player.profile = PlayerProfileModel{};
        player.profile.created = now;
        player.profile.contactEmailAddresses = std::vector<ContactEmailInfoModel>{};
        // The linked account shows the custom id, never a token.
        player.profile.linkedAccounts = std::vector<LinkedPlatformAccountModel>{
            {PlatformName(kind), kind == "custom" ? credential : player.playFabId, "", ""}};
        for (auto& [code, rule] : player.recharge) rule.anchor = now;
        created = true;
    }
    LoginResult result;
    // Has to be read before the next line overwrites it: the reply reports the previous login,
    // while the profile in the combined info below already shows this one.
    result.lastLoginTime = player.profile.lastLogin;
    player.profile.lastLogin = now;
    if (auto error = impl.Save(player)) return *error;
    result.playFabId = player.playFabId;
    result.entity = player.entity;
    result.newlyCreated = created;
    if (params) result.infoResultPayload = CombinedInfo(player, impl.TitleDataAt(now), *params, now);
    return result;
}

} // namespace

// A request that leaves createAccount out counts as false, so an unknown id then gives
// AccountNotFound instead of a new account. The other two sign-in routes do the same.
void LocalBackend::DoLoginWithCustomID(const LoginWithCustomIDRequest& request, Reply<LoginResult> reply) {
    impl_->Handle("LoginWithCustomID", request, reply, [&] {
        return SignIn(*impl_, "custom", request.customId, request.createAccount.value_or(false), request.infoRequestParameters);
    });
}

void LocalBackend::DoLoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, Reply<LoginResult> reply) {
    impl_->Handle("LoginWithGoogleAccount", request, reply, [&] {
        // The browser route sends an access token and no auth code.
        const std::string& credential = !request.serverAuthCode.empty() ? request.serverAuthCode : request.accessToken.value_or("");
        return SignIn(*impl_, "google", credential, request.createAccount.value_or(false), request.infoRequestParameters);
    });
}

void LocalBackend::DoLoginWithFacebook(const LoginWithFacebookRequest& request, Reply<LoginResult> reply) {
    impl_->Handle("LoginWithFacebook", request, reply, [&] {
        return SignIn(*impl_, "facebook", request.accessToken, request.createAccount.value_or(false), request.infoRequestParameters);
    });
}

// ---- player information and data ----

void LocalBackend::DoGetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request, Reply<GetPlayerCombinedInfoResult> reply) {
    impl_->Handle("GetPlayerCombinedInfo", request, reply, [&]() -> LocalOutcome<GetPlayerCombinedInfoResult> {
        // Needed here because the request may name another player. Player() would load him without
        // complaint even though nobody is signed in.
        if (!IsSignedIn()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
        auto loaded = impl_->Player(request.playFabId.value_or(PlayFabId()));
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        const auto& player = std::get<LocalPlayerState>(loaded);
        return GetPlayerCombinedInfoResult{player.playFabId, CombinedInfo(player, impl_->TitleDataAt(Now()), request.infoRequestParameters, Now())};
    });
}

void LocalBackend::DoGetTitleData(const GetTitleDataRequest& request, Reply<GetTitleDataResult> reply) {
    // Does not look at the session, so title data can be read before sign-in.
    impl_->Handle("GetTitleData", request, reply, [&]() -> LocalOutcome<GetTitleDataResult> {
        return GetTitleDataResult{Filter(impl_->TitleDataAt(Now()), request.keys)};
    });
}

namespace {

// One body serves both stores: the flag chooses the data map and the version that belongs to it,
// which must be chosen together.
template <bool ReadOnly>
LocalOutcome<GetUserDataResult> ReadData(LocalBackend::Impl& impl, const LocalBackend& self, const GetUserDataRequest& request) {
    if (!self.IsSignedIn()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
    const std::string id = request.playFabId.value_or(self.PlayFabId());
    auto loaded = impl.Player(id);
    if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
    const auto& player = std::get<LocalPlayerState>(loaded);
    const auto& all = ReadOnly ? player.readOnlyData : player.userData;
    const uint32_t version = ReadOnly ? player.readOnlyDataVersion : player.userDataVersion;
    OrderedMap<UserDataRecord> data;
    // A hidden key is simply left out, so to the caller it looks the same as a key that does not
    // exist.
    for (const auto& [key, record] : Filter(all, request.keys))
        // Another player's private keys stay hidden.
        if (id == self.PlayFabId() || record.permission == "Public") data.Set(key, record);
    // A client that is up to date gets no records, only the version. With version 7 stored,
    // sending 7 returns an empty map and sending 6 returns the data, so an empty map alone does
    // not mean that the player has none.
    if (request.ifChangedFromDataVersion && *request.ifChangedFromDataVersion >= version) data.clear();
    return GetUserDataResult{std::move(data), version};
}

} // namespace

void LocalBackend::DoGetUserData(const GetUserDataRequest& request, Reply<GetUserDataResult> reply) {
    impl_->Handle("GetUserData", request, reply, [&] { return ReadData<false>(*impl_, *this, request); });
}

void LocalBackend::DoGetUserReadOnlyData(const GetUserDataRequest& request, Reply<GetUserDataResult> reply) {
    impl_->Handle("GetUserReadOnlyData", request, reply, [&] { return ReadData<true>(*impl_, *this, request); });
}

void LocalBackend::DoUpdateUserData(const UpdateUserDataRequest& request, Reply<UpdateUserDataResult> reply) {
    impl_->Handle("UpdateUserData", request, reply, [&]() -> LocalOutcome<UpdateUserDataResult> {
        // The comparison is exact, so "public" in lowercase is refused. ReadData tests for
        // "Public" the same way.
        if (request.permission && *request.permission != "Private" && *request.permission != "Public")
            return LocalError(BackendError::InvalidParams, "InvalidParams", "Permission must be Private or Public");
        if (request.data.empty() && (!request.keysToRemove || request.keysToRemove->empty()))
            return LocalError(BackendError::InvalidParams, "InvalidParams", "Nothing to update");
        auto loaded = impl_->Player(PlayFabId());
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        auto player = std::get<LocalPlayerState>(std::move(loaded));
        const engine::DateTime now = Now();
        for (const auto& [key, value] : request.data) {
            // The old permission must be read before Set replaces the record. An update without a
            // permission keeps what the key had, and a key that is new becomes Private.
            const UserDataRecord* old = player.userData.Find(key);
            std::string permission = request.permission.value_or(old ? old->permission : std::string("Private"));
            player.userData.Set(key, UserDataRecord{value, now, std::move(permission)});
        }
        // Removal runs after the writes, so a key that appears in both lists ends up removed.
        if (request.keysToRemove)
            for (const auto& key : *request.keysToRemove) player.userData.Remove(key);
        // Goes up by one for each call, not for each key: three keys written at version 7 give
        // version 8. ReadData compares against this number, so a change without the increment
        // would be missed by clients that ask for changes only.
        ++player.userDataVersion;
        if (auto error = impl_->Save(player)) return *error;
        return UpdateUserDataResult{player.userDataVersion};
    });
}

// ---- account, profile, friends, push and time ----

void LocalBackend::DoGetAccountInfo(const GetAccountInfoRequest& request, Reply<GetAccountInfoResult> reply) {
    impl_->Handle("GetAccountInfo", request, reply, [&]() -> LocalOutcome<GetAccountInfoResult> {
        if (!IsSignedIn()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
        std::optional<std::string> id = PlayFabId();
        // The first field present decides: player id, then display name, then e-mail or user name.
        // With none of them the caller's own account is returned.
        if (request.playFabId) id = *request.playFabId;
        else if (request.titleDisplayName) id = impl_->store.FindByDisplayName(*request.titleDisplayName);
        else if (request.email || request.username) id.reset();   // no e-mail or user-name accounts here
        // Without this test an empty id would come back from Player() as "not signed in", which
        // would be the wrong answer for a lookup that found nobody.
        if (!id || !impl_->store.Exists(*id)) return LocalError(BackendError::AccountNotFound, "AccountNotFound", "User not found");
        auto loaded = impl_->Player(*id);
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        return GetAccountInfoResult{AccountInfo(std::get<LocalPlayerState>(loaded))};
    });
}

void LocalBackend::DoGetFriendsList(const GetFriendsListRequest& request, Reply<GetFriendsListResult> reply) {
    impl_->Handle("GetFriendsList", request, reply, [&]() -> LocalOutcome<GetFriendsListResult> {
        auto loaded = impl_->Player(PlayFabId());
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        std::vector<FriendListEntry> friends;
        for (const auto& friendId : std::get<LocalPlayerState>(loaded).friends) {
            // Friends are read straight from the store, since no balances are shown and no
            // recharge is needed. One who is no longer stored is skipped, so the list can be
            // shorter than the saved one.
            auto other = impl_->store.Load(friendId);
            if (!other) continue;
            FriendListEntry entry{friendId, other->profile.displayName, {}, std::nullopt};
            // Without constraints the profile stays unset; the default of ProfileView is not used
            // here.
            if (request.profileConstraints) entry.profile = ProfileView(*other, request.profileConstraints);
            friends.push_back(std::move(entry));
        }
        return GetFriendsListResult{std::move(friends)};
    });
}

void LocalBackend::DoUpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, Reply<UpdateUserTitleDisplayNameResult> reply) {
    impl_->Handle("UpdateUserTitleDisplayName", request, reply, [&]() -> LocalOutcome<UpdateUserTitleDisplayNameResult> {
        const size_t length = request.displayName.size();
        // Both limits are allowed: lengths 3 and 25 pass, 2 and 26 do not.
        if (length < 3 || length > 25)
            return LocalError(BackendError::InvalidParams, "InvalidParams", "The display name must be 3 to 25 characters long");
        auto loaded = impl_->Player(PlayFabId());
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        auto player = std::get<LocalPlayerState>(std::move(loaded));
        // A name found on the player himself is no conflict, so sending the current name again
        // succeeds.
        if (auto owner = impl_->store.FindByDisplayName(request.displayName); owner && *owner != player.playFabId)
            return LocalError(BackendError::NameNotAvailable, "NameNotAvailable", "Name not available");
        player.profile.displayName = request.displayName;
        if (auto error = impl_->Save(player)) return *error;
        return UpdateUserTitleDisplayNameResult{request.displayName};
    });
}

void LocalBackend::DoUpdateAvatarUrl(const UpdateAvatarUrlRequest& request, Reply<UpdateAvatarUrlResult> reply) {
    impl_->Handle("UpdateAvatarUrl", request, reply, [&]() -> LocalOutcome<UpdateAvatarUrlResult> {
        auto loaded = impl_->Player(PlayFabId());
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        auto player = std::get<LocalPlayerState>(std::move(loaded));
        player.profile.avatarUrl = request.imageUrl;
        if (auto error = impl_->Save(player)) return *error;
        return UpdateAvatarUrlResult{};
    });
}

void LocalBackend::DoAddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, Reply<AddOrUpdateContactEmailResult> reply) {
    impl_->Handle("AddOrUpdateContactEmail", request, reply, [&]() -> LocalOutcome<AddOrUpdateContactEmailResult> {
        const auto& address = request.emailAddress;
        const auto at = address.find('@');
        if (at == std::string::npos || at == 0 || address.find('.', at) == std::string::npos || address.back() == '.')
            return LocalError(BackendError::InvalidParams, "InvalidEmailAddress", "Invalid email address");
        auto loaded = impl_->Player(PlayFabId());
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        auto player = std::get<LocalPlayerState>(std::move(loaded));
        // One contact address per player: a new one replaces the old.
        player.profile.contactEmailAddresses = std::vector<ContactEmailInfoModel>{{address, "email_0", "Unverified"}};
        if (auto error = impl_->Save(player)) return *error;
        return AddOrUpdateContactEmailResult{};
    });
}

void LocalBackend::DoAndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, Reply<AndroidDevicePushNotificationRegistrationResult> reply) {
    impl_->Handle("AndroidDevicePushNotificationRegistration", request, reply, [&]() -> LocalOutcome<AndroidDevicePushNotificationRegistrationResult> {
        if (request.deviceToken.empty()) return LocalError(BackendError::InvalidParams, "InvalidParams", "The device token is empty");
        auto loaded = impl_->Player(PlayFabId());
        if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
        auto player = std::get<LocalPlayerState>(std::move(loaded));
        // One token is kept per player, so registering another device replaces the earlier one.
        player.pushToken = request.deviceToken;
        if (auto error = impl_->Save(player)) return *error;
        return AndroidDevicePushNotificationRegistrationResult{};
    });
}

// Uses the clock that also stamps the stored data, so a client can compare this time with
// purchase, login and recharge times.
void LocalBackend::DoGetTime(const GetTimeRequest& request, Reply<GetTimeResult> reply) {
    impl_->Handle("GetTime", request, reply, [&]() -> LocalOutcome<GetTimeResult> { return GetTimeResult{Now()}; });
}

// ---- server code ----

namespace {

// Runs `handler` on a copy of the player and stores the copy only on success.
LocalOutcome<std::optional<Json>> RunHandler(LocalBackend::Impl& impl, const std::string& playFabId,
                                             const LocalCloudHandler& handler, const Json& parameter) {
    auto loaded = impl.Player(playFabId);
    if (auto* error = std::get_if<BackendError>(&loaded)) return *error;
    auto player = std::get<LocalPlayerState>(std::move(loaded));
    // The time is taken once, so a handler sees the same moment from start to end however long it
    // runs.
    LocalCloudContext context{player, impl.content, Now(), [&impl] { return impl.store.NewInstanceId(); }};
    // Looks up the stored state, so it does not show the changes the running handler has made so
    // far, and recharge has not been applied to what it returns.
    context.findPlayer = [&impl](const std::string& id) { return impl.store.Load(id); };
    context.receiptOwner = [&impl](const std::string& id) { return impl.store.ReceiptOwner(id); };
    LocalCloudOutcome outcome = handler(context, parameter);
    // Leaving here drops the edited copy, the other players' changes and the queued realtime
    // writes together.
    if (auto* error = std::get_if<BackendError>(&outcome)) return *error;
    // The caller's own state is the one the handler changed; a copy of him among the others is stale.
    std::erase_if(context.otherPlayers, [&player](const LocalPlayerState& other) { return other.playFabId == player.playFabId; });
    if (auto error = impl.SaveAll(player, context.otherPlayers)) return *error;
    // Sent only after the save succeeded, so listeners do not hear of a change that was never
    // stored.
    for (auto& write : context.realtimeWrites) impl.WriteRealtime(std::move(write));
    return std::get<std::optional<Json>>(std::move(outcome));
}

} // namespace

void LocalBackend::DoExecuteFunction(const ExecuteFunctionRequest& request, Reply<ExecuteFunctionResult> reply) {
    impl_->Handle("ExecuteFunction", request, reply, [&]() -> LocalOutcome<ExecuteFunctionResult> {
        if (request.functionName.empty()) return LocalError(BackendError::InvalidParams, "InvalidParams", "No function name given");
        // Scripted by the function's own name: the reply is the function's result.
        if (auto script = impl_->TakeScript(request.functionName)) {
            if (script->error) return *script->error;
            ExecuteFunctionResult scripted;
            scripted.functionName = request.functionName;
            scripted.functionResult = script->replyJson;
            return scripted;
        }
        auto it = impl_->functions.find(request.functionName);
        if (it == impl_->functions.end())
            return LocalError(kFunctionNotFound, "FunctionNotFound", "Function " + request.functionName + " not found");
        bool ok = true;
        auto parameter = ParseParameter(request.functionParameter, ok);
        if (!ok) return LocalError(BackendError::InvalidParams, "InvalidParams", "The function parameter is not JSON");
        // Signed-out callers are turned away inside, by Player(). A function called without a
        // parameter gets JSON null.
        auto outcome = RunHandler(*impl_, PlayFabId(), it->second, *parameter);
        if (auto* error = std::get_if<BackendError>(&outcome)) return *error;
        ExecuteFunctionResult result;
        result.functionName = request.functionName;
        // A handler that returns no value leaves the result unset, while one that returns JSON
        // null yields the text "null".
        if (const auto& value = std::get<std::optional<Json>>(outcome)) result.functionResult = value->dump();
        return result;
    });
}

void LocalBackend::DoExecuteCloudScript(const ExecuteCloudScriptRequest& request, Reply<ExecuteCloudScriptResult> reply) {
    impl_->Handle("ExecuteCloudScript", request, reply, [&]() -> LocalOutcome<ExecuteCloudScriptResult> {
        // Checked up front because the "no script" answer below is a successful reply, which a
        // signed-out caller would otherwise receive.
        if (!IsSignedIn()) return LocalError(BackendError::NotSignedIn, "NotAuthenticated", "No player is signed in");
        ExecuteCloudScriptResult result;
        result.revision = request.specificRevision.value_or(0);
        bool ok = true;
        auto parameter = ParseParameter(request.functionParameter, ok);
        if (!ok) return LocalError(BackendError::InvalidParams, "InvalidParams", "The script parameter is not JSON");
        // The handler is chosen by what the parameter contains, not by a function name. Predicates
        // are also called with JSON null when no parameter was sent, so they have to cope with it.
        const LocalCloudHandler* handler = nullptr;
        for (const auto& [matches, candidate] : impl_->scripts)
            if (matches(*parameter)) { handler = &candidate; break; }
        if (!handler) {
            // The script service reports its own failures inside a successful call.
            result.error = ScriptExecutionError{"CloudScriptNotFound", "No script handles this parameter: " + parameter->dump(), ""};
            return result;
        }
        auto outcome = RunHandler(*impl_, PlayFabId(), *handler, *parameter);
        if (auto* error = std::get_if<BackendError>(&outcome)) {
            // A missing session or a failed save makes the call itself fail. Any other handler
            // error is placed in the result of a successful call: InvalidParams, for example,
            // arrives in result.error. ExecuteFunction differs here, as it returns each handler
            // error as a failed call.
            if (error->errorCode == BackendError::NotSignedIn || error->errorCode == BackendError::ServiceUnavailable) return *error;
            result.error = ScriptExecutionError{error->errorCodeName, error->errorMessage, ""};
            return result;
        }
        if (const auto& value = std::get<std::optional<Json>>(outcome)) result.functionResult = value->dump();
        return result;
    });
}

} // namespace backend
