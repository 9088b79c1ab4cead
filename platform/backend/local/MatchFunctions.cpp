// The match server: gameplay tokens and match registration with the outcome
// pushed later through the realtime database.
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

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/LocalChallenge.hpp"
#include "platform/backend/local/LocalEventLookup.hpp"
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
    std::string lobbyId;  // a friend challenge's
};

// Shared by the token and registration handlers and kept in memory alone. tokens and tokenOf
// mirror each other, so code that adds or removes an entry in one has to do the same in the other.
// Unused tokens vanish with the program, at no cost to the player, since the ticket is charged at
// registration.
struct MatchServer {
    std::map<std::string, Ticket> tokens;          // unused tokens
    std::map<std::string, std::string> tokenOf;    // player id -> his unused token
    std::map<std::string, std::deque<int>> recent; // event id -> recent scores, newest last
    std::mt19937 random{std::random_device{}()};
};

int Integer(const Json& object, const char* member) {
    // A missing member, a text and a fraction all count as 0, so callers need no check of their
    // own.
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string NewToken() { return RandomHex(16); }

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
        // findPlayer may be unset, which leaves no opponents. The name and avatar are checked on
        // the stored player, not on the content's entry.
        auto stored = context.findPlayer ? context.findPlayer(demo.playFabId) : std::nullopt;
        if (stored && !stored->profile.displayName.empty() && !stored->profile.avatarUrl.empty())
            found.push_back(std::move(*stored));
    }
    return found;
}

std::deque<int>& RecentScores(MatchServer& server, const LocalBackendContent& content, const std::string& eventId) {
    auto [it, added] = server.recent.try_emplace(eventId);
    // The first use for an event copies its scores from the content, or the default list when the
    // event has none; later calls return the same queue, with the scores RegisterMatch has added.
    // The reference stays valid when other events are added, as std::map does not move its
    // entries.
    if (added) {
        const std::vector<int>* seed = content.recentScores.Find(eventId);
        if (!seed || seed->empty()) seed = &content.defaultRecentScores;
        it->second.assign(seed->begin(), seed->end());
    }
    return it->second;
}

int DrawScore(MatchServer& server, const std::deque<int>& recent, const LocalMatchSettings& settings) {
    if (settings.opponentScore) return *settings.opponentScore;
    // Without this test size() - 1 would wrap around on an empty queue and the pick would read
    // outside it.
    if (recent.empty()) return 0;
    std::uniform_int_distribution<size_t> pick(0, recent.size() - 1);
    return recent[pick(server.random)];
}

// rank, reward and status start blank and are filled in by Decide. That call reorders the rows, so
// self, not the position, tells which one is the caller's.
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
        // The rank is one more than the number of better scores: 90, 90 and 70 get ranks 1, 1 and
        // 3. top counts the leaders, and is at least 1 whenever a row reaches the division below.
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
        // Prizes are whole units: a pool of 100 gives 50 each to two leaders and 33 each to three,
        // with the remaining 1 paid to nobody. A negative pool counts as 0.
        row.reward = std::max(0, prizePool) / top;
    }
}

Json ResultJson(const std::vector<Row>& rows, int capacity, const std::string& token) {
    Json result = Json::array();
    for (const Row& row : rows)
        result.push_back(Json{{"profile", row.profile}, {"rank", row.rank}, {"reward", row.reward},
                              {"score", row.score}, {"mmr", 0}, {"streak", 0}, {"status", row.status}});
    // match is true for a decided outcome; the register functions build pending ones themselves,
    // with match false and an empty result.
    return Json{{"result", std::move(result)}, {"capacity", capacity}, {"match", true},
                {"participant", static_cast<int>(rows.size())}, {"token", token}};
}

void AddLotteryKeys(LocalCloudContext& context, int keys) {
    if (keys <= 0) return;
    int limit = 0;
    if (auto config = TitleJson(context.content, "lotteryConfig"); config && config->is_object())
        limit = Integer(*config, "holdLimit");
    int value = context.player.Statistic(kLotteryKeyStatistic) + keys;
    // A limit of 0, also the result of a missing configuration, means no cap. With a limit of 5, a
    // player holding 4 who gains 3 ends at 5.
    if (limit > 0) value = std::clamp(value, 0, limit);
    context.player.SetStatistic(kLotteryKeyStatistic, value);
}

// A leaderboard match counts the player's best score in the event's statistic.
void RaiseLeaderboard(LocalCloudContext& context, const Ticket& ticket, int score) {
    if (ticket.mode != "leaderboard") return;
    auto event = FindEvent(context.content, ticket.eventId);
    const std::string statistic = event ? Text(*event, "leaderboardID") : std::string();
    if (statistic.empty()) return;
    // An absent statistic reads as 0, so a score of 0 creates no entry.
    if (score > context.player.Statistic(statistic)) context.player.SetStatistic(statistic, score);
}

constexpr const char* kHistoryKey = "matchHistory";
constexpr size_t kHistoryLimit = 500;  // fifty pages of ten

Json ReadHistory(const LocalPlayerState& player) {
    const UserDataRecord* record = player.readOnlyData.Find(kHistoryKey);
    Json history = record ? jsonrecord::ParseJson(record->value) : Json::array();
    return history.is_array() ? history : Json::array();
}

// Keeps the match at the front of the player's history (newest first).
void AddHistory(LocalCloudContext& context, const Ticket& ticket, const std::vector<Row>& rows, int capacity, bool decided) {
    auto event = FindEvent(context.content, ticket.eventId);
    const Row* self = nullptr;
    Json members = Json::array();
    for (const Row& row : rows) {
        if (row.self) self = &row;
        members.push_back(Json{{"profile", row.profile}, {"rank", row.rank}, {"reward", row.reward}, {"score", row.score},
                               {"mmr", 0}, {"streak", 0}, {"status", row.status}});
    }
    if (!self) return;
    const int64_t nowMs = context.now.ToUnixMilliseconds();
    Json entry{{"title", event ? GameName(context.content, *event) : std::string()},
               {"mode", ticket.rumble ? "one-vs-many" : "one-vs-one"},
               {"rewardPools", ticket.prizePool},
               {"participant", static_cast<int>(rows.size())},
               {"capacity", capacity},
               {"status", decided ? self->status : std::string("pending")},
               {"score", self->score},
               // A rumble still waiting for players ends an hour after it was played.
               {"timestamp", decided ? nowMs : nowMs + 3600 * 1000},
               {"rank", self->rank},
               {"reward", self->reward},
               {"members", std::move(members)}};
    Json history = ReadHistory(context.player);
    history.insert(history.begin(), std::move(entry));
    // New entries go in at the front, so what exceeds the limit at the end is the oldest.
    if (history.size() > kHistoryLimit) history.erase(history.begin() + kHistoryLimit, history.end());
    context.player.SetReadOnlyData(kHistoryKey, history.dump(), context.now);
}

LocalCloudOutcome GetMatchHistory(LocalCloudContext& context, const Json& parameter) {
    // A missing or non-integer value becomes -1, which fails both range checks below.
    auto number = [&](const char* member) {
        auto it = parameter.is_object() ? parameter.find(member) : parameter.end();
        return parameter.is_object() && it != parameter.end() && it->is_number_integer() ? it->get<long long>() : -1LL;
    };
    const long long limit = number("limit");
    const long long offset = number("offset");
    if (limit < 1 || limit > 50 || offset < 0) return Envelope(kBadRequest, "Parameter tidak valid");
    const Json history = ReadHistory(context.player);
    Json page = Json::array();
    // offset counts from the newest match. With 12 stored, offset 10 and limit 10 give the last
    // two; an offset past the end gives an empty page.
    for (long long i = offset; i < offset + limit && i < static_cast<long long>(history.size()); ++i) page.push_back(history[i]);
    return Envelope(kOk, "", Json{{"profile", ProfileOf(context.player)}, {"histories", std::move(page)}});
}

// Checks the request from its form down to the player's balance, and changes nothing until each
// check has passed. The ticket is not charged here: RegisterMatch does that when the token comes
// back with a score.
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
    std::string lobbyId;
    if (mode == "challenge") {
        auto gameContext = parameter.find("context");
        lobbyId = gameContext != parameter.end() && gameContext->is_object() ? Text(*gameContext, "lobbyId") : std::string();
        // FindChallenge's result points into this vector, which has to outlive it. The challenge
        // must name the same event and tier as the request, or a token for one tier could be
        // played in another's challenge.
        std::vector<LocalChallenge> challenges = ReadChallenges(context.player);
        const LocalChallenge* challenge = FindChallenge(challenges, lobbyId);
        if (!challenge || challenge->titleId != eventId || challenge->propertyId != propertyId)
            return Envelope(kNotFound, "Tantangan tidak ditemukan");
        // played is tested as well as the status, since registering the player's own round sets
        // played but leaves the status alone until the other side has finished.
        if (challenge->status != "ready" || challenge->played) return Envelope(kBadRequest, "Tantangan tidak dapat dimainkan");
    }

    std::string token = NewToken();
    if (token.empty()) return Envelope(500, "Token tidak dapat dibuat");
    const std::string& playerId = context.player.playFabId;
    // The old token is looked up before tokenOf is overwritten; afterwards nothing would lead to
    // its entry in tokens.
    if (auto old = server.tokenOf.find(playerId); old != server.tokenOf.end()) server.tokens.erase(old->second);
    server.tokenOf[playerId] = token;
    // Filled by position, so the order has to follow the fields of Ticket. Price and prize are
    // copied, so a later change of the content does not touch a token already issued.
    server.tokens[token] = Ticket{playerId, eventId, propertyId, mode, currency, price, Integer(*tier, "prizePool"),
                                  Integer(*tier, "lotteryKey"), Text(*tier, "propertyType") == "RUMBLE", lobbyId};
    return Envelope(kOk, "", Json{{"token", token}});
}

// A friend challenge is decided against the other side's round once both have
// played; until then the outcome stays pending. Both copies keep the outcome.
LocalCloudOutcome RegisterChallenge(const LocalMatchSettings& settings, LocalCloudContext& context, const Ticket& ticket,
                                    int own, const std::string& token) {
    std::vector<LocalChallenge> challenges = ReadChallenges(context.player);
    // Points into challenges, so the changes made through it are stored when that vector is
    // written back.
    LocalChallenge* mine = FindChallenge(challenges, ticket.lobbyId);
    if (!mine) return Envelope(kNotFound, "Tantangan tidak ditemukan");
    mine->played = true;
    mine->score = own;
    auto other = context.OtherPlayer(mine->otherId);
    std::vector<LocalChallenge> otherChallenges = other ? ReadChallenges(*other) : std::vector<LocalChallenge>{};
    LocalChallenge* theirs = FindChallenge(otherChallenges, ticket.lobbyId);
    const std::string path = "client/result/" + context.player.playFabId;
    // The first side to finish ends here: the score is kept in that player's own copy of the
    // challenge, where the other side's registration finds it. No prize or history entry is made
    // yet.
    if (!other || !theirs || !theirs->played) {
        WriteChallenges(context.player, challenges, context.now);
        Json pending{{"result", Json::array()}, {"capacity", 2}, {"match", false}, {"participant", 1}, {"token", token}};
        context.WriteRealtimeLater(settings.resultDelaySeconds, path, pending.dump());
        return Envelope(kOk, "", Json{{"score", own}});
    }
    std::vector<Row> rows{Row{ProfileOf(context.player), own, 0, 0, {}, true},
                          Row{ProfileOf(*other), theirs->score, 0, 0, {}, false}};
    // The prize comes from the challenge itself, not from the ticket's prize pool.
    Decide(rows, mine->reward);
    for (const Row& row : rows) {
        // Decide may have swapped the rows, so self picks the copy and the account to credit. The
        // other player can win here without being the one who calls.
        LocalChallenge& copy = row.self ? *mine : *theirs;
        copy.status = row.status;
        if (row.reward > 0) (row.self ? context.player : *other).AddCurrency(kPrizeCurrency, row.reward);
    }
    WriteChallenges(context.player, challenges, context.now);
    WriteChallenges(*other, otherChallenges, context.now);
    // Comes after the credit and WriteChallenges, since the other player's state is moved away and
    // must not be used afterwards. rows holds its own copy of the profile.
    context.SaveOtherPlayer(std::move(*other));
    AddHistory(context, ticket, rows, 2, true);
    context.WriteRealtimeLater(settings.resultDelaySeconds, path, ResultJson(rows, 2, token).dump());
    return Envelope(kOk, "", Json{{"score", own}});
}

LocalCloudOutcome RegisterMatch(MatchServer& server, const LocalMatchSettings& settings, LocalCloudContext& context,
                                const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak lengkap");
    const std::string token = Text(parameter, "token");
    auto score = parameter.find("score");
    if (token.empty() || score == parameter.end() || !score->is_number_integer())
        return Envelope(kBadRequest, "Parameter tidak lengkap");
    // The range is tested in a wider type first, because the later get<int> would not report a
    // number that does not fit. 0 and 2147483647 are both accepted.
    if (score->get<long long>() < 0 || score->get<long long>() > std::numeric_limits<int>::max())
        return Envelope(kBadRequest, "Skor tidak valid");
    auto found = server.tokens.find(token);
    // A token of another player gets the same answer as an unknown one and stays unused for its
    // owner.
    if (found == server.tokens.end() || found->second.playerId != context.player.playFabId)
        return Envelope(kBadRequest, "Token pertandingan tidak dikenal atau sudah dipakai");
    // A copy, because erasing the token destroys the entry that found points to.
    const Ticket ticket = found->second;
    // The balance may have dropped since the token was issued. A refusal here leaves the token in
    // place, so it can be sent again.
    if (context.player.Balance(ticket.currency) < ticket.price) return Envelope(kBadRequest, "Tiket kamu tidak cukup");
    // From here the token is spent: a repeated request with it is refused, so one ticket buys one
    // result.
    server.tokens.erase(found);
    server.tokenOf.erase(ticket.playerId);

    const int own = score->get<int>();
    // Charge, keys and leaderboard come before the branches, so they apply to challenges and
    // pending matches as well.
    context.player.AddCurrency(ticket.currency, -ticket.price);
    AddLotteryKeys(context, ticket.lotteryKey);
    RaiseLeaderboard(context, ticket, own);

    if (!ticket.lobbyId.empty()) return RegisterChallenge(settings, context, ticket, own, token);

    std::deque<int>& recent = RecentScores(server, context.content, ticket.eventId);
    std::vector<Row> rows{Row{ProfileOf(context.player), own, 0, 0, {}, true}};
    std::vector<LocalPlayerState> opponents = Opponents(context);
    std::shuffle(opponents.begin(), opponents.end(), server.random);
    // The order of the configured ids replaces the shuffled one; ids that are not among the
    // possible opponents are dropped.
    if (!settings.opponentIds.empty()) {
        std::vector<LocalPlayerState> chosen;
        for (const std::string& id : settings.opponentIds)
            for (const LocalPlayerState& candidate : opponents)
                if (candidate.playFabId == id) chosen.push_back(candidate);
        opponents = std::move(chosen);
    }
    // An upper bound: a rumble with four possible opponents is played by five.
    const size_t wanted = ticket.rumble ? static_cast<size_t>(kRumbleCapacity - 1) : 1u;
    for (size_t i = 0; i < opponents.size() && i < wanted; ++i)
        rows.push_back(Row{ProfileOf(opponents[i]), DrawScore(server, recent, settings), 0, 0, {}, false});
    // Added after the opponents' scores are drawn, so the player does not meet the score just
    // made.
    recent.push_back(own);
    if (recent.size() > kRecentScoreLimit) recent.pop_front();

    if (rows.size() < 2) {
        // Nobody to play against: the outcome stays pending and nothing is paid.
        engine::Log::Warning("Local backend: no demo player can be a match opponent");
        AddHistory(context, ticket, rows, ticket.rumble ? kRumbleCapacity : 2, false);
        Json pending{{"result", Json::array()}, {"capacity", ticket.rumble ? kRumbleCapacity : 2}, {"match", false},
                     {"participant", 1}, {"token", token}};
        context.WriteRealtimeLater(settings.resultDelaySeconds, "client/result/" + context.player.playFabId, pending.dump());
        return Envelope(kOk, "", Json{{"score", own}});
    }
    Decide(rows, ticket.prizePool);
    // Just the caller is credited; a prize won by a demo player shows in the result but changes no
    // account.
    for (const Row& row : rows)
        if (row.self && row.reward > 0) context.player.AddCurrency(kPrizeCurrency, row.reward);
    const int capacity = ticket.rumble ? kRumbleCapacity : 2;
    AddHistory(context, ticket, rows, capacity, true);
    context.WriteRealtimeLater(settings.resultDelaySeconds, "client/result/" + context.player.playFabId,
                               ResultJson(rows, capacity, token).dump());
    return Envelope(kOk, "", Json{{"score", own}});
}

} // namespace

void RegisterMatchFunctions(LocalBackend& backend) {
    // The two lambdas hold this state jointly, so tokens issued by one are known to the other, and
    // it lives as long as the handlers.
    auto server = std::make_shared<MatchServer>();
    backend.RegisterFunction("GenerateGameplayToken", [server](LocalCloudContext& context, const Json& parameter) {
        return GenerateGameplayToken(*server, context, parameter);
    });
    // The backend owns its handlers, so the reference outlives them.
    backend.RegisterFunction("RegisterMatch", [server, &backend](LocalCloudContext& context, const Json& parameter) {
        // The settings are asked for at each call and not kept from the time of registration.
        return RegisterMatch(*server, backend.MatchSettings(), context, parameter);
    });
    backend.RegisterFunction("GetMatchHistory", GetMatchHistory);
}

} // namespace backend
