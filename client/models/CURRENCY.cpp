/*
 * Converts between currency values and their text codes, with one table serving both directions.
 */
#include "client/models/CURRENCY.hpp"

#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

namespace {
// NONE is a listed code, so parsing "NONE" succeeds and is not the same as a failed parse.
constexpr std::pair<const char*, CURRENCY> kCodes[] = {
    {"TS", CURRENCY::TS}, {"TG", CURRENCY::TG}, {"TP", CURRENCY::TP}, {"MC", CURRENCY::MC},
    {"AL", CURRENCY::AL}, {"AB", CURRENCY::AB}, {"NONE", CURRENCY::NONE},
};
}

std::string ToString(CURRENCY currency) {
    for (const auto& [name, value] : kCodes)
        if (value == currency) return name;
    // A value of 7 becomes "7", which ParseCurrency turns back into 7.
    return std::to_string(static_cast<int>(currency));
}

std::optional<CURRENCY> ParseCurrency(std::string_view code) {
    for (const auto& [name, value] : kCodes)
        if (code == name) return value;
    std::string_view digits = code;
    // from_chars rejects a leading plus sign; without this step "+3" would fail instead of giving
    // MC.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be consumed: "12a" stops early and a number too large for int sets ec,
    // so both fail.
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size())
        return static_cast<CURRENCY>(number);
    return std::nullopt;
}

CURRENCY ParseCurrencyOrSilver(std::string_view code) {
    // Unlisted numbers such as "42" parse, so they pass through without the fallback.
    if (auto parsed = ParseCurrency(code)) return *parsed;
    engine::Log::Warning(fmt::format("Currency code \"{}\" is not known, counted as silver tickets (TS)", code));
    return CURRENCY::TS;
}
