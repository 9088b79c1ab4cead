// The friend relations: the lists "GetFriendsList" reads, and the four
// changes (request, approve, reject, delete). Friends are the players' own
// friend lists (what the client friend-list query reads too); requests sent
// and received are kept in each side's read-only data "friendRequests", so a
// change writes both players.
//
// Friend challenges: a challenge between two friends on a tier of a challenge
// event, kept on both sides (LocalChallenge). The other players are demo
// players with no client, so they answer by themselves: a challenge sent to
// one is accepted, and played, `kDemoAnswerSeconds` after it was sent; one
// accepted from one has been played by its host already. The match server
// decides it when the player registers his score.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalChallenge.hpp"
#include "platform/backend/local/LocalEventLookup.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
// Both sides of a relation are stored under this same key, each in its own player's read-only
// data.
constexpr const char* kRequestsKey = "friendRequests";
constexpr const char* kChallengeLimitStatistic = "challengeLimit";
// In seconds, compared with the challenge's `createdAt`, which is in Unix seconds too.
constexpr int64_t kDemoAnswerSeconds = 5;
constexpr int64_t kChallengeHours = 24;

// Player ids, not names. An id in one player's `sent` has its counterpart in the other player's
// `received`.
struct Requests {
    std::vector<std::string> sent;
    std::vector<std::string> received;
};

// A missing or non-array member gives an empty list, and elements that are not strings are
// skipped, so damaged data costs only the broken entries.
std::vector<std::string> Ids(const Json& object, const char* member) {
    std::vector<std::string> ids;
    auto it = object.find(member);
    if (it == object.end() || !it->is_array()) return ids;
    for (const Json& id : *it)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

// No record, or one that is not a JSON object, reads as no requests at all; the next WriteRequests
// then replaces it with a well-formed one.
Requests ReadRequests(const LocalPlayerState& player) {
    const UserDataRecord* record = player.readOnlyData.Find(kRequestsKey);
    if (!record) return {};
    const Json parsed = jsonrecord::ParseJson(record->value);
    if (parsed.is_discarded() || !parsed.is_object()) return {};
    return {Ids(parsed, "sent"), Ids(parsed, "received")};
}

// Replaces the whole record, so `requests` must come from ReadRequests with the change applied;
// writing one list alone would lose the other.
void WriteRequests(LocalPlayerState& player, const Requests& requests, engine::DateTime now) {
    player.SetReadOnlyData(kRequestsKey, Json{{"sent", requests.sent}, {"received", requests.received}}.dump(), now);
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes out the first match only, which is enough because ids are added after a Holds check. The
// result tells callers whether the relation existed.
bool Remove(std::vector<std::string>& ids, const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    return true;
}

// The other player of a relation change, checked; the envelope to answer when he cannot be.
struct Target {
    // FindTarget fills exactly one of the two members, so callers test `refusal` first and may
    // then dereference `other` without a further check.
    std::optional<LocalPlayerState> other;
    std::optional<LocalCloudOutcome> refusal;
};

Target FindTarget(LocalCloudContext& context, const Json& parameter) {
    const std::string id = parameter.is_object() ? Text(parameter, "playfabId") : std::string();
    if (id.empty()) return {std::nullopt, Envelope(kBadRequest, "Parameter tidak valid")};
    // A change edits two player states, the caller's and the loaded one. With the caller's own id
    // both would be the same account, and one save would overwrite the other.
    if (id == context.player.playFabId) return {std::nullopt, Envelope(kBadRequest, "Tidak dapat memproses diri sendiri")};
    auto other = context.OtherPlayer(id);
    if (!other) return {std::nullopt, Envelope(kNotFound, "Pemain tidak ditemukan")};
    return {std::move(other), std::nullopt};
}

// Loads the player again for his current display name; the name stays empty when he cannot be
// found.
Json Entry(LocalCloudContext& context, const std::string& id, const char* state) {
    auto other = context.OtherPlayer(id);
    return Json{{"name", other ? other->profile.displayName : std::string()}, {"playfabId", id}, {"state", state}};
}

LocalCloudOutcome GetFriendsList(LocalCloudContext& context, const Json& parameter) {
    // Without a "state" member all three lists are answered. An empty array asks for none and
    // gives an empty "friendsList" object.
    std::vector<std::string> asked{"friend", "pending", "request"};
    if (parameter.is_object() && parameter.contains("state")) {
        const Json& states = parameter["state"];
        if (!states.is_array()) return Envelope(kBadRequest, "Parameter tidak valid");
        asked.clear();
        for (const Json& state : states)
            if (state.is_string()) asked.push_back(state.get<std::string>());
    }
    const Requests requests = ReadRequests(context.player);
    Json lists = Json::object();
    for (const std::string& state : asked) {
        // The state names are seen from the caller: "pending" are requests he sent, "request" are
        // those waiting for his answer. They also become the keys of the reply.
        const std::vector<std::string>* ids = state == "friend"    ? &context.player.friends
                                              : state == "pending" ? &requests.sent
                                              : state == "request" ? &requests.received
                                                                   : nullptr;
        // An unknown state is passed over without an error: ["friend", "other"] answers the
        // "friend" list alone.
        if (!ids) continue;
        Json list = Json::array();
        // Ids whose player no longer loads are left out of the reply, while the stored list keeps
        // them.
        for (const std::string& id : *ids)
            if (context.OtherPlayer(id)) list.push_back(Entry(context, id, state.c_str()));
        lists[state] = std::move(list);
    }
    return Envelope(kOk, "", Json{{"friendsList", std::move(lists)}});
}

// Every refusal comes before the first write, so a refused request leaves both players unchanged.
// A request already received from the same player is refused as well; that one has to be answered
// through AnswerRequest.
LocalCloudOutcome RequestFriend(LocalCloudContext& context, const Json& parameter) {
    Target target = FindTarget(context, parameter);
    if (target.refusal) return std::move(*target.refusal);
    LocalPlayerState& other = *target.other;
    Requests mine = ReadRequests(context.player);
    if (Holds(context.player.friends, other.playFabId)) return Envelope(kBadRequest, "Kalian sudah berteman");
    if (Holds(mine.sent, other.playFabId)) return Envelope(kBadRequest, "Permintaan pertemanan sudah dikirim");
    if (Holds(mine.received, other.playFabId))
        return Envelope(kBadRequest, "Pemain ini sudah mengirim permintaan pertemanan kepadamu");
    Requests theirs = ReadRequests(other);
    mine.sent.push_back(other.playFabId);
    // The other side may already list the caller even though the caller's own `sent` does not; the
    // check keeps the id from appearing twice.
    if (!Holds(theirs.received, context.player.playFabId)) theirs.received.push_back(context.player.playFabId);
    WriteRequests(context.player, mine, context.now);
    WriteRequests(other, theirs, context.now);
    // The other player's state is moved away here, so all edits to it must come before this call.
    context.SaveOtherPlayer(std::move(other));
    return Envelope(kOk, "");
}

// Approving or rejecting a request received: it leaves both sides' lists; approved, both are friends.
LocalCloudOutcome AnswerRequest(LocalCloudContext& context, const Json& parameter, bool approve) {
    Target target = FindTarget(context, parameter);
    if (target.refusal) return std::move(*target.refusal);
    LocalPlayerState& other = *target.other;
    Requests mine = ReadRequests(context.player);
    // The caller's `received` list decides whether there is anything to answer. Answering the same
    // request twice therefore gives 404 the second time, with nothing written.
    if (!Remove(mine.received, other.playFabId)) return Envelope(kNotFound, "Permintaan pertemanan tidak ditemukan");
    Requests theirs = ReadRequests(other);
    // The result is ignored on purpose: if the sender's copy is already gone, the answer still
    // goes through and both sides end up without the request.
    Remove(theirs.sent, context.player.playFabId);
    if (approve) {
        // Each side is checked separately, so a friendship held by one side only is completed
        // without doubling the id on the other.
        if (!Holds(context.player.friends, other.playFabId)) context.player.friends.push_back(other.playFabId);
        if (!Holds(other.friends, context.player.playFabId)) other.friends.push_back(context.player.playFabId);
    }
    WriteRequests(context.player, mine, context.now);
    WriteRequests(other, theirs, context.now);
    context.SaveOtherPlayer(std::move(other));
    return Envelope(kOk, "");
}

// The caller's list decides whether they are friends; the other side's entry is removed if
// present. Requests and challenges between the two are left as they are.
LocalCloudOutcome DeleteFriend(LocalCloudContext& context, const Json& parameter) {
    Target target = FindTarget(context, parameter);
    if (target.refusal) return std::move(*target.refusal);
    LocalPlayerState& other = *target.other;
    if (!Remove(context.player.friends, other.playFabId)) return Envelope(kNotFound, "Pemain ini bukan temanmu");
    Remove(other.friends, context.player.playFabId);
    context.SaveOtherPlayer(std::move(other));
    return Envelope(kOk, "");
}

// ---- challenges ----

int ConfigInt(const LocalBackendContent& content, const char* member, int fallback) {
    auto config = TitleJson(content, "constantVariable");
    if (!config || !config->is_object()) return fallback;
    auto it = config->find(member);
    return it != config->end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// An event counts when its id is in "challengeEventList" of the schedule; missing or malformed
// schedule data means no event does.
bool IsChallengeEvent(const LocalBackendContent& content, const std::string& eventId) {
    auto schedule = TitleJson(content, "eventScheduleContent");
    if (!schedule || !schedule->is_object()) return false;
    auto list = schedule->find("challengeEventList");
    if (list == schedule->end() || !list->is_array()) return false;
    for (const Json& id : *list)
        if (id.is_string() && id.get<std::string>() == eventId) return true;
    return false;
}

// The demo player's own round: a score fixed by the lobby, so the same challenge always plays the same.
int DemoScore(const std::string& lobbyId) {
    // Unsigned so that overflow wraps instead of being undefined. For "ab" the hash is 97 * 31 +
    // 98 = 3105, 3105 % 1200 = 705, and the score is 905; the range is 200 to 1399.
    unsigned hash = 0;
    for (char c : lobbyId) hash = hash * 31 + static_cast<unsigned char>(c);
    return 200 + static_cast<int>(hash % 1200);
}

// The other side's copy of a challenge, to change with ours.
struct OtherSide {
    // `challenge` points into `challenges`. Moving the struct keeps the pointer good because the
    // vector's buffer moves along, but a copy would still point into the original, and adding or
    // erasing elements can invalidate it.
    std::optional<LocalPlayerState> player;
    std::vector<LocalChallenge> challenges;
    LocalChallenge* challenge = nullptr;
};

// Pairs the two copies by their shared lobby id. `player` is none when the other player cannot be
// loaded, and `challenge` is null when he holds no copy, so callers test `challenge` before they
// change it.
OtherSide LoadOtherSide(LocalCloudContext& context, const LocalChallenge& mine) {
    OtherSide side;
    side.player = context.OtherPlayer(mine.otherId);
    if (!side.player) return side;
    side.challenges = ReadChallenges(*side.player);
    side.challenge = FindChallenge(side.challenges, mine.lobbyId);
    return side;
}

void StoreOtherSide(LocalCloudContext& context, OtherSide& side) {
    if (!side.player) return;
    WriteChallenges(*side.player, side.challenges, context.now);
    // Moves the player out of `side`, so a side can be stored only once.
    context.SaveOtherPlayer(std::move(*side.player));
}

// A demo friend answers a challenge the player sent once its time has come.
bool AnswerAsDemoFriend(LocalCloudContext& context, LocalChallenge& mine) {
    // Only a challenge this player hosts and that is still "waiting" is answered. One created at
    // second 1000 stays unanswered through 1004 and turns "ready" at the first call from 1005 on;
    // the status then keeps it from being answered again.
    if (!mine.host || mine.status != "waiting" || context.now.ToUnixSeconds() < mine.createdAt + kDemoAnswerSeconds) return false;
    OtherSide side = LoadOtherSide(context, mine);
    // Our copy becomes ready even when the friend's copy is gone. It is changed in memory only:
    // the caller has to write its list when this returns true.
    mine.status = "ready";
    if (side.challenge) {
        side.challenge->status = "ready";
        side.challenge->played = true;
        side.challenge->score = DemoScore(mine.lobbyId);
        StoreOtherSide(context, side);
    }
    return true;
}

// The challenge as the client sees it, from this player's side. An opponent who cannot be loaded
// leaves the name and avatar empty but keeps the entry, unlike GetFriendsList, which drops such
// players.
Json ChallengeJson(LocalCloudContext& context, const LocalChallenge& challenge) {
    auto other = context.OtherPlayer(challenge.otherId);
    Json profile{{"AvatarUrl", other ? other->profile.avatarUrl : std::string()},
                 {"DisplayName", other ? other->profile.displayName : std::string()},
                 {"PlayerId", challenge.otherId}};
    return Json{{"titleId", challenge.titleId}, {"propertyId", challenge.propertyId}, {"lobbyId", challenge.lobbyId},
                {"profile", std::move(profile)}, {"title", challenge.title}, {"cost", 0}, {"reward", challenge.reward},
                {"status", challenge.status}, {"host", challenge.host}, {"played", challenge.played},
                {"timestamp", challenge.timestamp}};
}

// Checks parameters, friendship, event, tier, limit and opponent in that order, and writes nothing
// until all have passed. It then stores one copy of the challenge with each player and counts it
// against the sender's limit.
LocalCloudOutcome ChallengeFriend(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak lengkap");
    const std::string eventId = Text(parameter, "titleId");
    const std::string propertyId = Text(parameter, "propertyId");
    const std::string friendId = Text(parameter, "friendId");
    if (eventId.empty() || propertyId.empty() || friendId.empty()) return Envelope(kBadRequest, "Parameter tidak lengkap");
    if (!Holds(context.player.friends, friendId)) return Envelope(kBadRequest, "Pemain ini bukan temanmu");
    auto event = FindEvent(context.content, eventId);
    // The event must both exist and be listed as a challenge event; either failure gives the same
    // answer.
    if (!event || !IsChallengeEvent(context.content, eventId)) return Envelope(kNotFound, "Event tidak ditemukan");
    auto tier = FindTier(context.content, *event, propertyId);
    if (!tier) return Envelope(kNotFound, "Pertandingan tidak ditemukan");
    const int used = context.player.Statistic(kChallengeLimitStatistic);
    // The fallback of 0 means that without a configured limit no challenge can be sent. With a
    // limit of 3, used counts 0 to 2 pass and 3 is refused.
    if (used >= ConfigInt(context.content, "friendsChallengeLimit", 0))
        return Envelope(kBadRequest, "Batas tantangan kamu sudah habis");
    auto other = context.OtherPlayer(friendId);
    if (!other) return Envelope(kNotFound, "Pemain tidak ditemukan");

    LocalChallenge mine;
    // Both copies carry this id, which is how LoadOtherSide later finds the counterpart.
    mine.lobbyId = "lobby_" + context.newInstanceId();
    mine.titleId = eventId;
    mine.propertyId = propertyId;
    mine.title = GameName(context.content, *event);
    mine.reward = tier->value("prizePool", 0);
    mine.status = "waiting";
    mine.createdAt = context.now.ToUnixSeconds();
    // The end of the challenge in Unix milliseconds, while `createdAt` is in seconds: created at
    // 1000, it is (1000 + 86400) * 1000 = 87400000.
    mine.timestamp = (context.now.ToUnixSeconds() + kChallengeHours * 3600) * 1000;
    // Copied after the common fields are set and before `otherId` and `host`, which differ per
    // side: each copy names the opposite player, and only the sender's is marked as host here.
    LocalChallenge theirs = mine;
    mine.otherId = friendId;
    mine.host = true;
    theirs.otherId = context.player.playFabId;

    std::vector<LocalChallenge> challenges = ReadChallenges(context.player);
    challenges.push_back(mine);
    WriteChallenges(context.player, challenges, context.now);
    std::vector<LocalChallenge> otherChallenges = ReadChallenges(*other);
    otherChallenges.push_back(theirs);
    WriteChallenges(*other, otherChallenges, context.now);
    context.SaveOtherPlayer(std::move(*other));
    // Counted last, so a refused challenge does not use up the limit.
    context.player.SetStatistic(kChallengeLimitStatistic, used + 1);
    return Envelope(kOk, "");
}

// Reading the list is also what makes demo friends answer: nothing here runs on a timer, so a sent
// challenge stays "waiting" until this is called after the delay.
LocalCloudOutcome GetChallengeList(LocalCloudContext& context, const Json&) {
    std::vector<LocalChallenge> challenges = ReadChallenges(context.player);
    bool changed = false;
    // The call stands left of `||` so that it runs for each challenge; with `changed` first,
    // short-circuiting would skip the rest after the first answer.
    for (LocalChallenge& challenge : challenges) changed = AnswerAsDemoFriend(context, challenge) || changed;
    if (changed) WriteChallenges(context.player, challenges, context.now);
    Json list = Json::array();
    for (const LocalChallenge& challenge : challenges) list.push_back(ChallengeJson(context, challenge));
    return Envelope(kOk, "", std::move(list));
}

// Accepting a received challenge; its host (a demo player) has played already.
LocalCloudOutcome AcceptChallenge(LocalCloudContext& context, const Json& parameter) {
    const std::string lobbyId = parameter.is_object() ? Text(parameter, "lobbyId") : std::string();
    std::vector<LocalChallenge> challenges = ReadChallenges(context.player);
    LocalChallenge* mine = FindChallenge(challenges, lobbyId);
    // The host cannot accept his own challenge, and one that is already "ready" cannot be accepted
    // again. An unknown or empty lobby id gets the same answer.
    if (!mine || mine->host || mine->status != "waiting") return Envelope(kNotFound, "Tantangan tidak ditemukan");
    // `mine` points into `challenges`, so this edit is saved by the WriteChallenges at the end,
    // whether or not the host's copy is found.
    mine->status = "ready";
    OtherSide side = LoadOtherSide(context, *mine);
    if (side.challenge) {
        side.challenge->status = "ready";
        side.challenge->played = true;
        side.challenge->score = DemoScore(lobbyId);
        StoreOtherSide(context, side);
    }
    WriteChallenges(context.player, challenges, context.now);
    return Envelope(kOk, "");
}

// Removes the challenge from both sides rather than marking it. As with accepting, only the
// receiver can do this and only while it is waiting; the sender's used limit is not given back.
LocalCloudOutcome DenyChallenge(LocalCloudContext& context, const Json& parameter) {
    const std::string lobbyId = parameter.is_object() ? Text(parameter, "lobbyId") : std::string();
    std::vector<LocalChallenge> challenges = ReadChallenges(context.player);
    LocalChallenge* mine = FindChallenge(challenges, lobbyId);
    if (!mine || mine->host || mine->status != "waiting") return Envelope(kNotFound, "Tantangan tidak ditemukan");
    // Loaded before our own copy is erased, because the lookup reads the lobby id and opponent
    // through `mine`.
    OtherSide side = LoadOtherSide(context, *mine);
    if (side.challenge) {
        // The pointer's distance from the start of the buffer is its index: a pointer to the third
        // element gives 2. The erase leaves `side.challenge` unusable, and StoreOtherSide does not
        // read it.
        side.challenges.erase(side.challenges.begin() + (side.challenge - side.challenges.data()));
        StoreOtherSide(context, side);
    }
    challenges.erase(challenges.begin() + (mine - challenges.data()));
    WriteChallenges(context.player, challenges, context.now);
    return Envelope(kOk, "");
}

} // namespace

// The names are those the functions are called by. Approving and rejecting share AnswerRequest and
// differ only in the flag, so both clear the request in the same way.
void RegisterFriendFunctions(LocalBackend& backend) {
    backend.RegisterFunction("GetFriendsList", GetFriendsList);
    backend.RegisterFunction("RequestFriend", RequestFriend);
    backend.RegisterFunction("ApproveFriendRequest", [](LocalCloudContext& context, const Json& parameter) {
        return AnswerRequest(context, parameter, true);
    });
    backend.RegisterFunction("RejectFriendRequest", [](LocalCloudContext& context, const Json& parameter) {
        return AnswerRequest(context, parameter, false);
    });
    backend.RegisterFunction("DeleteFriend", DeleteFriend);
    backend.RegisterFunction("ChallengeFriend", ChallengeFriend);
    backend.RegisterFunction("GetChallengeList", GetChallengeList);
    backend.RegisterFunction("AcceptChallenge", AcceptChallenge);
    backend.RegisterFunction("DenyChallenge", DenyChallenge);
}

} // namespace backend
