#pragma once
// The lottery draws of "lotteryServerDetails". The title data holds the bare
// array; it is wrapped as {"lotteryServerKey": <text>} before parsing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/DateTime.hpp"
#include "platform/engine/Json.hpp"

struct LotterySereverKeyUnit {
    int64_t timestamp = 0;  // start, Unix milliseconds
    std::vector<int> lotto;
    int duration = 0;  // milliseconds

    /// (timestamp + duration) / 1000, as Unix seconds.
    int64_t EndUnixSeconds() const;
    bool operator==(const LotterySereverKeyUnit&) const = default;
};

class LotterySereverKey {
public:
    /// The first draw whose end is later than the server clock; an empty unit
    /// when none is.
    LotterySereverKeyUnit GetCurrentLottery() const;
    LotterySereverKeyUnit GetCurrentLottery(const engine::DateTime& serverTime) const;
    /// The number of digits of a coupon: the first draw's digit count. 0, with
    /// a warning, when there is no draw or it has no digits; callers read 0 as
    /// "no draw".
    int GetNumberLength() const;

    const std::vector<LotterySereverKeyUnit>& Units() const { return lotteryServerKey; }
    void SetUnits(std::vector<LotterySereverKeyUnit> units) { lotteryServerKey = std::move(units); }
    /// Parses the bare "lotteryServerDetails" array text, wrapping it first.
    /// On failure nothing changes and `error` names the record and key.
    bool ParseTitleData(std::string_view arrayText, std::string* error = nullptr);

private:
    friend void to_json(Json& j, const LotterySereverKey& v);
    friend void from_json(const Json& j, LotterySereverKey& v);
    std::vector<LotterySereverKeyUnit> lotteryServerKey;
};
