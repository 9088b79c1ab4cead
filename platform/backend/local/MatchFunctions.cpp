// The match server: gameplay tokens, match registration with the outcome
// pushed later through the realtime database, and the friend lists the result
// screen checks the opponent against.
//
// A token names one paid entry: player, event, tier, mode and the ticket kind
// with its price. A player holds at most one unused token (a new one replaces
// it), so one balance check cannot buy several matches. Registration spends
// the ticket, decides the match against simulated opponents (demo players with
// a profile, their scores drawn from the event's recent scores) and credits the
// prize; the outcome reaches the client `resultDelaySeconds` later under
// "client/result/<player id>", as a server that waits for its opponents.
#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/Log.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRumbleCapacity = 10;
constexpr size_t kRecentScoreLimit = 50;
constexpr const char* kPrizeCurrency = "MC";
constexpr const char* kLotteryKeyStatistic = "lotteryKey";

// One paid entry, bound when the token is issued.
struct Ticket {
    std::string playerId;
    std::string eventId;
    std::string propertyId;
    std::string mode;
    std::string currency;
    int price = 0;
    int prizePool = 0;
    int lotteryKey = 0;
    bool rumble = false;
};

struct MatchServer {
    std::map<std::string, Ticket> tokens;          // unused tokens
    std::map<std::string, std::string> tokenOf;    // player id -> his unused token
    std::map<std::string, std::deque<int>> recent; // event id -> recent scores, newest last
    std::mt19937 random{std::random_device{}()};
};

int Integer(const Json& object, const char* member) {
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::optional<Json> TitleJson(const LocalBackendContent& content, const std::string& key) {
    const std::string* text = content.titleData.Find(key);
    if (!text) return std::nullopt;
    Json parsed = jsonrecord::ParseJson(*text);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// The event of the schedule; its id is written "eventID" or "eventId".
std::optional<Json> FindEvent(const LocalBackendContent& content, const std::string& eventId) {
    auto schedule = TitleJson(content, "eventScheduleContent");
    if (!schedule || !schedule->is_object()) return std::nullopt;
    auto list = schedule->find("allEventList");
    if (list == schedule->end() || !list->is_array()) return std::nullopt;
    for (const Json& event : *list) {
        if (!event.is_object()) continue;
        if (Text(event, "eventID") == eventId || Text(event, "eventId") == eventId) return event;
    }
    return std::nullopt;
}

std::optional<Json> FindTier(const LocalBackendContent& content, const Json& event, const std::string& propertyId) {
    auto tiers = TitleJson(content, Text(event, "eventPropertyRefId"));
    if (!tiers || !tiers->is_object()) return std::nullopt;
    auto list = tiers->find("propertyData");
    if (list == tiers->end() || !list->is_array()) return std::nullopt;
    for (const Json& tier : *list)
        if (tier.is_object() && Text(tier, "propertyId") == propertyId) return tier;
    return std::nullopt;
}

std::string NewToken() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    std::string token;
    for (unsigned char b : bytes) token += fmt::format("{:02x}", b);
    return token;
}

Json ProfileOf(const LocalPlayerState& player) {
    return Json{{"AvatarUrl", player.profile.avatarUrl},
                {"DisplayName", player.profile.displayName},
                {"PlayerId", player.playFabId}};
}

// Demo players other than the caller who show a name and an avatar.
std::vector<LocalPlayerState> Opponents(LocalCloudContext& context) {
    std::vector<LocalPlayerState> found;
    for (const auto& demo : context.content.demoPlayers) {
        if (demo.playFabId == context.player.playFabId) continue;
        auto stored = context.findPlayer ? context.findPlayer(demo.playFabId) : std::nullopt;
        if (stored && !stored->profile.displayName.empty() && !stored->profile.avatarUrl.empty())
            found.push_back(std::move(*stored));
    }
    return found;
}

std::deque<int>& RecentScores(MatchServer& server, const LocalBackendContent& content, const std::string& eventId) {
    auto [it, added] = server.recent.try_emplace(eventId);
    if (added) {
        const std::vector<int>* seed = content.recentScores.Find(eventId);
        if (!seed || seed->empty()) seed = &content.defaultRecentScores;
        it->second.assign(seed->begin(), seed->end());
    }
    return it->second;
}

int DrawScore(MatchServer& server, const std::deque<int>& recent, const LocalMatchSettings& settings) {
    if (settings.opponentScore) return *settings.opponentScore;
    if (recent.empty()) return 0;
    std::uniform_int_distribution<size_t> pick(0, recent.size() - 1);
    return recent[pick(server.random)];
}

struct Row {
    Json profile;
    int score = 0;
    int rank = 0;
    int reward = 0;
    std::string status;
    bool self = false;
};

// Ranks by score, equal scores sharing a rank. The prize pool goes to the top:
// one player alone wins it, players level at the top share it as a draw.
void Decide(std::vector<Row>& rows, int prizePool) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    int top = 0;
    for (Row& row : rows) {
        row.rank = 1 + static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                                      [&](const Row& other) { return other.score > row.score; }));
        if (row.rank == 1) ++top;
    }
    for (Row& row : rows) {
        if (row.rank != 1) {
            row.status = "lose";
            continue;
        }
        row.status = top == 1 ? "win" : "draw";
        row.reward = std::max(0, prizePool) / top;
    }
}

Json ResultJson(const std::vector<Row>& rows, int capacity, const std::string& token) {
    Json result = Json::array();
    for (const Row& row : rows)
        result.push_back(Json{{"profile", row.profile}, {"rank", row.rank}, {"reward", row.reward},
                              {"score", row.score}, {"mmr", 0}, {"streak", 0}, {"status", row.status}});
    return Json{{"result", std::move(result)}, {"capacity", capacity}, {"match", true},
                {"participant", static_cast<int>(rows.size())}, {"token", token}};
}

void AddLotteryKeys(LocalCloudContext& context, int keys) {
    if (keys <= 0) return;
    int limit = 0;
    if (auto config = TitleJson(context.content, "lotteryConfig"); config && config->is_object())
        limit = Integer(*config, "holdLimit");
    int value = context.player.Statistic(kLotteryKeyStatistic) + keys;
    if (limit > 0) value = std::clamp(value, 0, limit);
    context.player.SetStatistic(kLotteryKeyStatistic, value);
}

// A leaderboard match counts the player's best score in the event's statistic.
void RaiseLeaderboard(LocalCloudContext& context, const Ticket& ticket, int score) {
    if (ticket.mode != "leaderboard") return;
    auto event = FindEvent(context.content, ticket.eventId);
    const std::string statistic = event ? Text(*event, "leaderboardID") : std::string();
    if (statistic.empty()) return;
    if (score > context.player.Statistic(statistic)) context.player.SetStatistic(statistic, score);
}

LocalCloudOutcome GenerateGameplayToken(MatchServer& server, LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak lengkap");
    const std::string eventId = Text(parameter, "titleId");
    const std::string propertyId = Text(parameter, "propertyId");
    const std::string currency = Text(parameter, "currencyId");
    const std::string mode = Text(parameter, "mode");
    if (eventId.empty() || propertyId.empty() || currency.empty() || mode.empty())
        return Envelope(kBadRequest, "Parameter tidak lengkap");
    if (mode != "matchmaking" && mode != "leaderboard" && mode != "challenge")
        return Envelope(kBadRequest, "Mode permainan tidak valid");
    if (currency != "TG" && currency != "TP") return Envelope(kBadRequest, "Jenis tiket tidak valid");
    auto event = FindEvent(context.content, eventId);
    if (!event) return Envelope(kNotFound, "Event tidak ditemukan");
    auto tier = FindTier(context.content, *event, propertyId);
    if (!tier) return Envelope(kNotFound, "Pertandingan tidak ditemukan");
    if (!tier->value("isActive", false)) return Envelope(kBadRequest, "Pertandingan belum dibuka");
    int price = 0;
    if (auto cost = tier->find("ticketCost"); cost != tier->end() && cost->is_object()) price = Integer(*cost, currency.c_str());
    if (context.player.Balance(currency) < price) return Envelope(kBadRequest, "Tiket kamu tidak cukup");

    std::string token = NewToken();
    if (token.empty()) return Envelope(500, "Token tidak dapat dibuat");
    const std::string& playerId = context.player.playFabId;
    if (auto old = server.tokenOf.find(playerId); old != server.tokenOf.end()) server.tokens.erase(old->second);
    server.tokenOf[playerId] = token;
    server.tokens[token] = Ticket{playerId, eventId, propertyId, mode, currency, price, Integer(*tier, "prizePool"),
                                  Integer(*tier, "lotteryKey"), Text(*tier, "propertyType") == "RUMBLE"};
    return Envelope(kOk, "", Json{{"token", token}});
}

LocalCloudOutcome RegisterMatch(MatchServer& server, const LocalMatchSettings& settings, LocalCloudContext& context,
                                const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak lengkap");
    const std::string token = Text(parameter, "token");
    auto score = parameter.find("score");
    if (token.empty() || score == parameter.end() || !score->is_number_integer())
        return Envelope(kBadRequest, "Parameter tidak lengkap");
    if (score->get<long long>() < 0 || score->get<long long>() > std::numeric_limits<int>::max())
        return Envelope(kBadRequest, "Skor tidak valid");
    auto found = server.tokens.find(token);
    if (found == server.tokens.end() || found->second.playerId != context.player.playFabId)
        return Envelope(kBadRequest, "Token pertandingan tidak dikenal atau sudah dipakai");
    const Ticket ticket = found->second;
    if (context.player.Balance(ticket.currency) < ticket.price) return Envelope(kBadRequest, "Tiket kamu tidak cukup");
    server.tokens.erase(found);
    server.tokenOf.erase(ticket.playerId);

    const int own = score->get<int>();
    context.player.AddCurrency(ticket.currency, -ticket.price);
    AddLotteryKeys(context, ticket.lotteryKey);
    RaiseLeaderboard(context, ticket, own);

    std::deque<int>& recent = RecentScores(server, context.content, ticket.eventId);
    std::vector<Row> rows{Row{ProfileOf(context.player), own, 0, 0, {}, true}};
    std::vector<LocalPlayerState> opponents = Opponents(context);
    std::shuffle(opponents.begin(), opponents.end(), server.random);
    if (!settings.opponentIds.empty()) {
        std::vector<LocalPlayerState> chosen;
        for (const std::string& id : settings.opponentIds)
            for (const LocalPlayerState& candidate : opponents)
                if (candidate.playFabId == id) chosen.push_back(candidate);
        opponents = std::move(chosen);
    }
    const size_t wanted = ticket.rumble ? static_cast<size_t>(kRumbleCapacity - 1) : 1u;
    for (size_t i = 0; i < opponents.size() && i < wanted; ++i)
        rows.push_back(Row{ProfileOf(opponents[i]), DrawScore(server, recent, settings), 0, 0, {}, false});
    recent.push_back(own);
    if (recent.size() > kRecentScoreLimit) recent.pop_front();

    if (rows.size() < 2) {
        // Nobody to play against: the outcome stays pending and nothing is paid.
        engine::Log::Warning("Local backend: no demo player can be a match opponent");
        Json pending{{"result", Json::array()}, {"capacity", ticket.rumble ? kRumbleCapacity : 2}, {"match", false},
                     {"participant", 1}, {"token", token}};
        context.WriteRealtimeLater(settings.resultDelaySeconds, "client/result/" + context.player.playFabId, pending.dump());
        return Envelope(kOk, "", Json{{"score", own}});
    }
    Decide(rows, ticket.prizePool);
    for (const Row& row : rows)
        if (row.self && row.reward > 0) context.player.AddCurrency(kPrizeCurrency, row.reward);
    const int capacity = ticket.rumble ? kRumbleCapacity : 2;
    context.WriteRealtimeLater(settings.resultDelaySeconds, "client/result/" + context.player.playFabId,
                               ResultJson(rows, capacity, token).dump());
    return Envelope(kOk, "", Json{{"score", own}});
}

// The demo friends; requests sent and received come with the friends feature.
LocalCloudOutcome GetFriendsList(LocalCloudContext& context, const Json& parameter) {
    std::vector<std::string> asked{"friend", "pending", "request"};
    if (parameter.is_object() && parameter.contains("state")) {
        const Json& states = parameter["state"];
        if (!states.is_array()) return Envelope(kBadRequest, "Parameter tidak valid");
        asked.clear();
        for (const Json& state : states)
            if (state.is_string()) asked.push_back(state.get<std::string>());
    }
    Json lists = Json::object();
    for (const std::string& state : asked) {
        if (state != "friend" && state != "pending" && state != "request") continue;
        Json list = Json::array();
        if (state == "friend") {
            for (const std::string& id : context.player.friends) {
                auto other = context.findPlayer ? context.findPlayer(id) : std::nullopt;
                if (other) list.push_back(Json{{"name", other->profile.displayName}, {"playfabId", id}, {"state", "friend"}});
            }
        }
        lists[state] = std::move(list);
    }
    return Envelope(kOk, "", Json{{"friendsList", std::move(lists)}});
}

} // namespace

void RegisterMatchFunctions(LocalBackend& backend) {
    auto server = std::make_shared<MatchServer>();
    backend.RegisterFunction("GenerateGameplayToken", [server](LocalCloudContext& context, const Json& parameter) {
        return GenerateGameplayToken(*server, context, parameter);
    });
    // The backend owns its handlers, so the reference outlives them.
    backend.RegisterFunction("RegisterMatch", [server, &backend](LocalCloudContext& context, const Json& parameter) {
        return RegisterMatch(*server, backend.MatchSettings(), context, parameter);
    });
    backend.RegisterFunction("GetFriendsList", [](LocalCloudContext& context, const Json& parameter) {
        return GetFriendsList(context, parameter);
    });
}

} // namespace backend
