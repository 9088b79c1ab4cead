/*
 * Counts down and arms the request cooldowns, and converts Unix time to date-times. Both
 * Timestamp2Date forms check the range before converting and share OutOfRange, so bad input gives
 * a boundary date and a warning instead of an exception.
 */
#include "client/models/TemporaryData.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

namespace {

constexpr int64_t kMinUnixSeconds = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kMaxUnixSeconds = 253402300799;  // 9999-12-31 23:59:59

engine::DateTime OutOfRange(bool below, std::string_view text) {
    engine::Log::Warning(fmt::format("TemporaryData: timestamp {} is outside the date-time range, using the {} date",
                                     text, below ? "minimum" : "maximum"));
    // The maximum is given the same unspecified kind as a converted date.
    return below ? engine::DateTime::MinValue() : engine::DateTime::MaxValue().WithKind(engine::DateTimeKind::Unspecified);
}

} // namespace

void TemporaryData::LowerCooldownCounters() {
    --delay_GetChallengeLimit;
    --delay_SaveNewbieQuest;
    --delay_GetFriendList;
    --delay_GetFriendChallenge;
    --delay_GetMatchHistory;
    --delay_GetPrizeInventory;
    --delay_CheckPrizeOfferwall;
}

bool TemporaryData::TryArmCooldown(int& counter, int seconds) {
    if (counter > 0) return false;
    // Assigned, not added: a counter that has sunk to -3 still gets the full wait. Armed with 5,
    // it refuses until five lowering steps have passed.
    counter = seconds;
    return true;
}

int64_t TemporaryData::Date2Timestamp(const engine::DateTime& date) {
    return date.ToUnixSeconds();
}

engine::DateTime TemporaryData::Timestamp2Date(int64_t seconds) {
    // Both limits are inclusive: 253402300799 converts, 253402300800 gives the maximum.
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds)
        return OutOfRange(seconds < kMinUnixSeconds, std::to_string(seconds));
    auto date = engine::DateTime::FromUnixSeconds(seconds);
    if (!date) return OutOfRange(seconds < 0, std::to_string(seconds));
    return date->WithKind(engine::DateTimeKind::Unspecified);
}

engine::DateTime TemporaryData::Timestamp2Date(std::string_view seconds) {
    std::string_view text = seconds;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts no leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end rejects trailing text such as "12abc"; from_chars also reads "inf" and
    // "nan", hence the finite test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        engine::Log::Warning(fmt::format("TemporaryData: timestamp text \"{}\" is not a number", seconds));
        return engine::DateTime::MinValue();
    }
    // "1.5" becomes 1500 milliseconds.
    const double ms = std::round(value * 1000.0);
    // The extra 999 admits fractions of the last second. Checking before the cast matters, because
    // casting a double that int64_t cannot hold is undefined.
    if (ms < static_cast<double>(kMinUnixSeconds) * 1000.0 || ms > static_cast<double>(kMaxUnixSeconds) * 1000.0 + 999.0)
        return OutOfRange(ms < 0, text);
    auto date = engine::DateTime::FromUnixMilliseconds(static_cast<int64_t>(ms));
    if (!date) return OutOfRange(ms < 0, text);
    return date->WithKind(engine::DateTimeKind::Unspecified);
}
