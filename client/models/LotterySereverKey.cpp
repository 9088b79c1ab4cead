/*
 * Picks the current lottery draw from a stored list and fills that list from the title data text.
 * The list is searched in stored order and is not sorted here, so the draw found is the earliest
 * unfinished one only when the data comes in time order.
 */
#include "client/models/LotterySereverKey.hpp"

#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/Log.hpp"

int64_t LotterySereverKeyUnit::EndUnixSeconds() const { return (timestamp + duration) / 1000; }

LotterySereverKeyUnit LotterySereverKey::GetCurrentLottery(const engine::DateTime& serverTime) const {
    const int64_t nowMs = serverTime.ToUnixMilliseconds();
    // The end is cut to whole seconds before it is compared: a draw ending at 10999 ms counts as
    // over from 10000 ms on.
    for (const LotterySereverKeyUnit& unit : lotteryServerKey)
        if (unit.EndUnixSeconds() * 1000 > nowMs) return unit;
    return LotterySereverKeyUnit{};
}

LotterySereverKeyUnit LotterySereverKey::GetCurrentLottery() const { return GetCurrentLottery(DataCenter::serverTime); }

int LotterySereverKey::GetNumberLength() const {
    if (lotteryServerKey.empty() || lotteryServerKey.front().lotto.empty()) {
        engine::Log::Warning("LotterySereverKey: no draw digits; the coupon length is 0");
        return 0;
    }
    return static_cast<int>(lotteryServerKey.front().lotto.size());
}

bool LotterySereverKey::ParseTitleData(std::string_view arrayText, std::string* error) {
    Json array = jsonrecord::ParseJson(arrayText);
    // Leaves before the list is touched; error is optional, so it is tested before each write
    // here.
    if (array.is_discarded()) {
        if (error) *error = "LotterySereverKey: invalid JSON";
        return false;
    }
    // Wrapped as the record's one member, the same as {"lotteryServerKey": <text>}.
    Json wrapped = Json::object();
    wrapped["lotteryServerKey"] = std::move(array);
    return jsonrecord::FromJson(wrapped, *this, error);
}
