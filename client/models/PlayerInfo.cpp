/*
 * Keeps the player's named counters and answers questions that compare player records with title
 * settings. Statistics and item uses live in separate tables but share the same update and read
 * helpers, so a rule changed there affects both. The limits, versions and clock come from
 * DataCenter at the time of the call, so answers can change without any change to the player.
 */
#include "client/models/PlayerInfo.hpp"

#include <fmt/format.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/NotificationDisplayer.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Mathf.hpp"

namespace {

void UpdateCounter(PlayerInfo::CounterTable& table, std::string_view name, int value, CHANGE_TYPE changeType,
                   int maxLimit) {
    auto it = table.find(name);
    // The entry is created before the change type is examined, so even DEC on an absent name
    // starts from 0: subtracting 3 stores -3.
    if (it == table.end()) it = table.emplace(std::string(name), 0).first;
    int& counter = it->second;
    switch (changeType) {
    case CHANGE_TYPE::SET: counter = value; break;
    case CHANGE_TYPE::DEC: counter -= value; break;
    case CHANGE_TYPE::ADD:
        counter += value;
        // The limit applies to ADD alone. With a limit of 10, 8 plus 5 is held at 10, while a SET
        // of 13 stays 13.
        if (maxLimit > 0) counter = engine::Mathf::Clamp(counter, 0, maxLimit);
        break;
    }
}

int ReadCounter(const PlayerInfo::CounterTable& table, std::string_view name) {
    auto it = table.find(name);
    // Reading an absent name does not create an entry, so the table lists just the names that were
    // updated.
    return it == table.end() ? 0 : it->second;
}

// A block holds until the server clock reaches its Unix time; 0 or less is no block.
bool IsBlockOver(int64_t blockUntil) {
    // The block ends at the very second it names, since an equal time already counts as over.
    return blockUntil <= 0 || DataCenter::serverTime >= TemporaryData::Timestamp2Date(blockUntil);
}

} // namespace

PlayerInfo::PlayerInfo() {
    // This hook is shared, so constructing another PlayerInfo, even a temporary one, also replaces
    // it.
    NotificationDisplayer::DNotificationRecieve.Reset([] {});
}

int PlayerInfo::GetStatisticData(std::string_view name) const { return ReadCounter(_statisticData, name); }

void PlayerInfo::UpdateStatisticData(std::string_view name, int value, CHANGE_TYPE changeType, int maxLimit) {
    UpdateCounter(_statisticData, name, value, changeType, maxLimit);
}

int PlayerInfo::GetItemRemainingUse(std::string_view itemID) const { return ReadCounter(_itemInventoryAmount, itemID); }

void PlayerInfo::UpdateItemRemainingUse(std::string_view itemID, int amount, CHANGE_TYPE changeType, int maxLimit) {
    UpdateCounter(_itemInventoryAmount, itemID, amount, changeType, maxLimit);
}

void PlayerInfo::ClampStatisticLimitValue() {
    auto it = _statisticData.find(CONSTANT_VARIABLE::STAT_LOTTERY_KEY);
    // An absent counter is not created here. The hold limit must be loaded first, since a limit of
    // 0 would clamp the keys to 0.
    if (it != _statisticData.end())
        it->second = engine::Mathf::Clamp(it->second, 0, DataCenter::lotteryData.holdLimit);
}

std::string PlayerInfo::GetLotteryKeyAmount() const {
    return DataCenter::GetFormatDecimalNumber(GetStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY)) + "/" +
           DataCenter::GetFormatDecimalNumber(DataCenter::lotteryData.holdLimit);
}

std::string PlayerInfo::GetChallengeLimitInfo() const {
    const int limit = DataCenter::Config().friendsChallengeLimit;
    // The statistic counts challenges used, not those left: a limit of 10 with 3 used shows
    // (7/10).
    const int remaining = limit - GetStatisticData(CONSTANT_VARIABLE::STAT_CHALLENGE_LIMIT);
    if (remaining == 0) return fmt::format("(<color=#F42A2A>{0}</color>/{1})", remaining, limit);
    return fmt::format("({0}/{1})", remaining, limit);
}

bool PlayerInfo::IsLimitFriends() const { return friendsCount >= DataCenter::Config().friendsLimit; }

bool PlayerInfo::IsNewSurvey() const {
    // Either version being behind is enough, so both must catch up before the survey stops
    // counting as new.
    return playerShopData.surveyVersion < DataCenter::surveyList.surveyVersion ||
           playerShopData.surveyPollfishVersion < DataCenter::surveyList.surveyPollfish.surveyVersion;
}

bool PlayerInfo::IsCanChangeNickname() const { return IsBlockOver(punishmentData.blockDurationIGN); }

bool PlayerInfo::IsCanChangeProfilPict() const { return IsBlockOver(punishmentData.blockDurationProfPic); }

bool PlayerInfo::CheckRoletteVersion() {
    if (rouletteData.rouletteVersion >= DataCenter::rouletteData.rouletteVersion) return false;
    // The whole record is copied, including its version, so a second call returns false until the
    // title's version rises again.
    rouletteData = DataCenter::rouletteData;
    return true;
}
