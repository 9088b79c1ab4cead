/*
 * Turns game happenings into named analytics events. The public methods share one path: write the
 * arguments to the debug log through a mask, build a parameter list, and hand name and list to the
 * default analytics instance. What the caller does not pass is read from shared state at the
 * moment of sending: the signed-in player and server time from DataCenter, the match labels from
 * TemporaryData. That state must therefore already describe the player and match being reported
 * when a method is called.
 */
#include "client/service/AnalyticEventModel.hpp"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "client/models/MODE_EVENT.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/PersonalDataMask.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/services/Analytics.hpp"

using services::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;

// The text returned here is sent as the "type" of resource_change, so altering a string alters the
// reported data and not just the log.
const char* ToString(ANAL_RESOURCE_CHANGE type) {
    switch (type) {
        case ANAL_RESOURCE_CHANGE::ResourceGain: return "ResourceGain";
        case ANAL_RESOURCE_CHANGE::ResourceLoss: return "ResourceLoss";
        case ANAL_RESOURCE_CHANGE::ResourceExceed: return "ResourceExceed";
    }
    // Reached only by a value outside the three cases, such as one cast from an integer; the event
    // is then still sent, with an empty type.
    return "";
}

namespace {

// Masks the finished line rather than single arguments, so callers format plain values and
// personal data is handled in one place. Log through this helper, not through the engine log
// directly.
void DebugLine(const std::string& line) { engine::Log::Debug(PersonalDataMask::Mask(line)); }

// The single exit to the analytics service. Name and list are taken by value because each caller
// builds them for one call, and they are moved onward.
void Send(std::string name, Params params) {
    services::Analytics::DefaultInstance().LogEvent(std::move(name), std::move(params));
}

// Read anew for each event, so after a change of account the next event carries the new id. Before
// playfabID is filled it returns whatever the field holds, with no check here.
std::string SignedInPlayer() { return DataCenter::playerInfo.playfabID; }

// Based on the stored server time and not on the device clock, so a wrong clock on the device does
// not shift events. The value is as fresh as the last update of serverTime.
int64_t Timestamp() { return TemporaryData::Date2Timestamp(DataCenter::serverTime); }

// Works on its own copy, leaving the shared names untouched. Only the space character goes: "Word
// Hunt 2" becomes "WordHunt2", while tabs and line breaks stay.
std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// This and the next three helpers read eventPropertyOnScore, so a match must be reported before
// another one overwrites it, or the event gets the wrong labels. The id goes out unchanged, while
// the game and property names lose their spaces.
std::string Campaign() { return TemporaryData::eventPropertyOnScore.eventStructure.eventID; }
std::string Game() { return WithoutBlanks(TemporaryData::eventPropertyOnScore.gameName); }
std::string MatchType() { return ToString(TemporaryData::eventPropertyOnScore.modeEvent); }
std::string Property() { return WithoutBlanks(TemporaryData::eventPropertyOnScore.eventProperty.propertyName); }

// Rounds to the nearest second instead of cutting off: 61.7 becomes 62, and 0.3 becomes 0.
int64_t WholeSeconds(double seconds) { return engine::Mathf::RoundToLong(seconds); }

} // namespace

// The sign of value is not adjusted to the type: the direction of the change is told by "type",
// and the number goes out as the caller gave it.
void AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE type, const std::string& VCName, int64_t value,
                                                const std::string& source, const std::string& playerId) {
    DebugLine(fmt::format("SendResourceChangeData called with type={0}, VCName={1}, value={2}, source={3}, playerId={4}",
                          ToString(type), VCName, value, source, playerId));
    // An empty playerId means the signed-in player. The log line above shows the argument before
    // this fallback, so an empty id there does not mean the event lacks one.
    Send("resource_change", {{"player_id", playerId.empty() ? SignedInPlayer() : playerId},
                             {"type", ToString(type)},
                             {"virtual_currency_name", VCName},
                             {"value", value},
                             {"source", source},
                             {"timestamp", Timestamp()}});
}

// Unlike the resource event, the given playerId has no fallback: an empty one is sent empty. The
// three trailing numbers share one type, so swapping streak, currentMMR and score compiles without
// complaint.
void AnalyticEventModel::SendMatchResultData(const std::string& playerId, const std::string& status, int64_t streak,
                                             int64_t currentMMR, int64_t score) {
    DebugLine(fmt::format("SendMatchResultData called with playerId={0}, status={1}, streak={2}, currentMMR={3}, score={4}",
                          playerId, status, streak, currentMMR, score));
    Send("match_result", {{"player_id", playerId},
                          {"campaign", Campaign()},
                          {"game", Game()},
                          {"type", MatchType()},
                          {"property", Property()},
                          {"status", status},
                          {"score", score},
                          {"streak", streak},
                          {"current_mmr", currentMMR},
                          {"timestamp", Timestamp()}});
}

// Reports the signed-in player's own match; gameAnalytic is passed through as text, without being
// parsed here.
void AnalyticEventModel::SendMatchStatisticData(int64_t score, double gameDuration, double pauseDuration,
                                                int64_t abilityCount, const std::string& gameAnalytic) {
    DebugLine(fmt::format("SendMatchStatisticData called with score={0}, gameDuration={1}, pauseDuration={2}, abilityCount={3}, gameAnalytic={4}",
                          score, gameDuration, pauseDuration, abilityCount, gameAnalytic));
    // The log keeps the fractions, the event does not. Each duration is rounded separately, so
    // 10.6 and 5.6 are sent as 11 and 6, which add up to 17 although the exact sum is 16.2.
    Send("match_statistic", {{"player_id", SignedInPlayer()},
                             {"campaign", Campaign()},
                             {"game", Game()},
                             {"type", MatchType()},
                             {"property", Property()},
                             {"score", score},
                             {"duration_game", WholeSeconds(gameDuration)},
                             {"duration_pause", WholeSeconds(pauseDuration)},
                             {"ability_count", abilityCount},
                             {"game_analytic", gameAnalytic},
                             {"timestamp", Timestamp()}});
}

// Still takes campaign, game and type from eventPropertyOnScore, so that must be set for a
// practice round too. It leaves out the property and the game's own analytic text.
void AnalyticEventModel::SendMatchPracticeData(int64_t score, double gameDuration, double pauseDuration,
                                               int64_t abilityCount) {
    DebugLine(fmt::format("SendMatchPracticeData called with score={0}, gameDuration={1}, pauseDuration={2}, abilityCount={3}",
                          score, gameDuration, pauseDuration, abilityCount));
    Send("match_practice", {{"player_id", SignedInPlayer()},
                            {"campaign", Campaign()},
                            {"game", Game()},
                            {"type", MatchType()},
                            {"score", score},
                            {"duration_game", WholeSeconds(gameDuration)},
                            {"duration_pause", WholeSeconds(pauseDuration)},
                            {"ability_count", abilityCount},
                            {"timestamp", Timestamp()}});
}

// Carries no timestamp parameter, unlike the match events; the same holds for several of the
// trackers below.
void AnalyticEventModel::SendPlayerTierTrackerData(const std::string& tierStatus, int64_t tierLevel) {
    DebugLine(fmt::format("SendPlayerTierTrackerData called with tierStatus={0}, tierLevel={1}", tierStatus, tierLevel));
    Send("player_tier_tracker", {{"player_id", SignedInPlayer()}, {"status", tierStatus}, {"level", tierLevel}});
}

// The caller chooses the event name, and no player_id is attached. The type of value picks between
// this overload and the next; a plain int converts equally well to both and is ambiguous, so cast
// it to int64_t or double.
void AnalyticEventModel::SendBrandAnalyticFirebase(const std::string& eventName, const std::string& brandName,
                                                   const std::string& placement, int64_t value) {
    DebugLine(fmt::format("SendBrandAnalyticFirebase called with eventName={0}, brandName={1}, placement={2}, value={3}",
                          eventName, brandName, placement, value));
    Send(eventName, {{"source", brandName}, {"medium", placement}, {"value", value}});
}

// Keeps the fraction: 2.5 is sent as 2.5, whereas the durations above are rounded to whole
// numbers.
void AnalyticEventModel::SendBrandAnalyticFirebase(const std::string& eventName, const std::string& brandName,
                                                   const std::string& placement, double value) {
    DebugLine(fmt::format("SendBrandAnalyticFirebase called with eventName={0}, brandName={1}, placement={2}, value={3}",
                          eventName, brandName, placement, value));
    Send(eventName, {{"source", brandName}, {"medium", placement}, {"value", value}});
}

// Attack and defence have the same parameters and differ only in the event name, so a change to
// one usually belongs in the other as well.
void AnalyticEventModel::SendRaidAttackTrackerData(const std::string& status) {
    DebugLine(fmt::format("SendRaidAttackTrackerData called with status={0}", status));
    Send("raid_attack_tracker", {{"player_id", SignedInPlayer()}, {"status", status}});
}

void AnalyticEventModel::SendRaidDefendTrackerData(const std::string& status) {
    DebugLine(fmt::format("SendRaidDefendTrackerData called with status={0}", status));
    Send("raid_defend_tracker", {{"player_id", SignedInPlayer()}, {"status", status}});
}

// Takes everything from shared state, so call it once the player's id and the server time have
// been stored.
void AnalyticEventModel::SendLoginTrackerData() {
    DebugLine("SendLoginTrackerData called");
    Send("login_tracker", {{"player_id", SignedInPlayer()}, {"timestamp", Timestamp()}});
}

// The count comes from playerInfo and not from an argument; refresh friendsCount before calling,
// or the old number is reported. The cast gives it the same integer type as the other numbers
// here.
void AnalyticEventModel::SendFriendTrackerData() {
    DebugLine(fmt::format("SendFriendTrackerData called with quantity={0}", DataCenter::playerInfo.friendsCount));
    Send("friend_tracker", {{"player_id", SignedInPlayer()},
                            {"quantity", static_cast<int64_t>(DataCenter::playerInfo.friendsCount)}});
}

void AnalyticEventModel::SendLevelUpData(const std::string& contentType, int64_t level) {
    DebugLine(fmt::format("SendLevelUpData called with contentType={0}, level={1}", contentType, level));
    Send("level_up", {{"player_id", SignedInPlayer()}, {"content_type", contentType}, {"level", level}});
}

void AnalyticEventModel::SendIslandDataTrackerData(int64_t level) {
    DebugLine(fmt::format("SendIslandDataTrackerData called with level={0}", level));
    Send("island_data_tracker", {{"player_id", SignedInPlayer()}, {"level", level}});
}

// The profile field's name becomes the parameter key itself, so each field reports under its own
// key. A profileName of "player_id" would put that key in the list twice.
void AnalyticEventModel::SendProfileTrackerData(const std::string& profileName, const std::string& profileValue) {
    DebugLine(fmt::format("SendProfileTrackerData called with profileName={0}, profileValue={1}", profileName, profileValue));
    // An unset field produces no event. The check follows the log line, so the log can show a call
    // for which nothing was sent.
    if (profileValue.empty()) return;
    // This name is not in snake case like the other fixed names; respelling it would make it a
    // different event.
    Send("ProfileTracker", {{"player_id", SignedInPlayer()}, {profileName, profileValue}});
}

void AnalyticEventModel::SendQuestTrackerData(const std::string& type, const std::string& id, const std::string& status) {
    DebugLine(fmt::format("SendQuestTrackerData called with type={0}, id={1}, status={2}", type, id, status));
    Send("quest_tracker", {{"player_id", SignedInPlayer()},
                           {"type", type},
                           {"id", id},
                           {"status", status},
                           {"timestamp", Timestamp()}});
}

// The match number is sent as given; it is not worked out here from the two coupons.
void AnalyticEventModel::SendLotteryData(int64_t match, const std::string& couponPlayer, const std::string& couponServer) {
    DebugLine(fmt::format("SendLotteryData called with match={0}, couponPlayer={1}, couponServer={2}", match, couponPlayer,
                          couponServer));
    Send("lottery_tracker", {{"player_id", SignedInPlayer()},
                             {"coupon_player", couponPlayer},
                             {"coupon_server", couponServer},
                             {"match", match}});
}

// Here status is a number, whereas the raid, quest, purchase and ad trackers send it as text.
void AnalyticEventModel::SendOnboardingTrackerData(const std::string& type, int64_t status) {
    DebugLine(fmt::format("SendOnboardingTrackerData called with type={0}, status={1}", type, status));
    Send("onboarding_tracker", {{"player_id", SignedInPlayer()}, {"type", type}, {"status", status}});
}

void AnalyticEventModel::SendIAPTrackerData(const std::string& itemId, const std::string& status) {
    DebugLine(fmt::format("SendIAPTrackerData called with itemId={0}, status={1}", itemId, status));
    Send("iap_tracker", {{"player_id", SignedInPlayer()}, {"item_id", itemId}, {"status", status}});
}

// Covers the course of an ad by place and status; failures with their unit id and message go
// through SendAdsErrorTrackerData.
void AnalyticEventModel::SendAdsTrackerData(const std::string& adFormat, const std::string& location, const std::string& status) {
    DebugLine(fmt::format("SendAdsTrackerData called with adFormat={0}, location={1}, status={2}", adFormat, location, status));
    Send("ads_tracker", {{"player_id", SignedInPlayer()},
                         {"ad_format", adFormat},
                         {"location", location},
                         {"status", status},
                         {"timestamp", Timestamp()}});
}

// The message is forwarded whole, with no trimming or mapping to codes.
void AnalyticEventModel::SendAdsErrorTrackerData(const std::string& adFormat, const std::string& adUnitId,
                                                 const std::string& message) {
    DebugLine(fmt::format("SendAdsErrorTrackerData called with adFormat={0}, adUnitId={1}, message={2}", adFormat, adUnitId,
                          message));
    Send("ads_error_tracker", {{"player_id", SignedInPlayer()},
                               {"ad_format", adFormat},
                               {"ad_unit_id", adUnitId},
                               {"message", message}});
}

void AnalyticEventModel::SendDeviceArchitectureData(const std::string& architecture, const std::string& graphicApi) {
    DebugLine(fmt::format("SendDeviceArchitectureData called with architecture={0}, graphicApi={1}", architecture, graphicApi));
    Send("device_architecture_tracker", {{"player_id", SignedInPlayer()},
                                         {"architecture", architecture},
                                         {"graphic_api", graphicApi},
                                         {"timestamp", Timestamp()}});
}

void AnalyticEventModel::SendDailyRewardClaimData(bool isNewbie, int64_t rewardDay) {
    DebugLine(fmt::format("SendDailyRewardClaimData called with isNewbie={0}, rewardDay={1}", isNewbie, rewardDay));
    // The newbie flag selects the event name and is not sent as a parameter: day 3 for a newbie
    // goes out as newbie_daily_reward_claim with reward_day 3.
    Send(isNewbie ? "newbie_daily_reward_claim" : "daily_reward_claim",
         {{"player_id", SignedInPlayer()}, {"reward_day", rewardDay}, {"timestamp", Timestamp()}});
}

// Uses its own pair of names, so bonus claims are counted apart from ordinary ones even for the
// same day.
void AnalyticEventModel::SendBonusDailyRewardClaimData(bool isNewbie, int64_t rewardDay) {
    DebugLine(fmt::format("SendBonusDailyRewardClaimData called with isNewbie={0}, rewardDay={1}", isNewbie, rewardDay));
    Send(isNewbie ? "newbie_bonus_daily_reward_claim" : "bonus_daily_reward_claim",
         {{"player_id", SignedInPlayer()}, {"reward_day", rewardDay}, {"timestamp", Timestamp()}});
}

// One mission on one day; the two methods below report wider completion, by game id alone and by
// day alone.
void AnalyticEventModel::SendGameMissionCompletionData(const std::string& missionId, int64_t missionDay) {
    DebugLine(fmt::format("SendGameMissionCompletionData called with missionId={0}, missionDay={1}", missionId, missionDay));
    Send("game_mission_completion", {{"player_id", SignedInPlayer()},
                                     {"mission_day", missionDay},
                                     {"mission_id", missionId},
                                     {"timestamp", Timestamp()}});
}

void AnalyticEventModel::SendGameMissionFullCompletionData(const std::string& gameId) {
    DebugLine(fmt::format("SendGameMissionFullCompletionData called with gameId={0}", gameId));
    Send("game_mission_full_completion", {{"player_id", SignedInPlayer()}, {"game_id", gameId}, {"timestamp", Timestamp()}});
}

void AnalyticEventModel::SendDailyMissionCompletionData(int64_t missionDay) {
    DebugLine(fmt::format("SendDailyMissionCompletionData called with missionDay={0}", missionDay));
    Send("daily_mission_completion", {{"player_id", SignedInPlayer()}, {"mission_day", missionDay}, {"timestamp", Timestamp()}});
}

// The timestamp is the caller's text and is sent unchanged, while the other events that carry one
// send a number derived from server time.
void AnalyticEventModel::SendPushNotificationTrackerData(const std::string& playerId, const std::string& type,
                                                         const std::string& timestamp) {
    DebugLine(fmt::format("SendPushNotificationTrackerData called with playerId={0}, type={1}, timestamp={2}", playerId, type,
                          timestamp));
    // Like every event but the two that name another player, it carries the
    // signed-in player; the id given is only logged.
    Send("push_notification_tracker", {{"player_id", SignedInPlayer()}, {"type", type}, {"timestamp", timestamp}});
}

// Only reports the item; nothing is blocked or ended here, so any reaction is up to the caller.
void AnalyticEventModel::SendIntegrityViolationData(const std::string& item) {
    DebugLine(fmt::format("SendIntegrityViolationData called with item={0}", item));
    Send("integrity_violation", {{"player_id", SignedInPlayer()}, {"item", item}, {"timestamp", Timestamp()}});
}
