#pragma once
// The wallet's currencies; the names are the backend's virtual-currency codes
// and the values the inline icon indices of the UI text.
#include <optional>
#include <string>
#include <string_view>

enum class CURRENCY { TS = 0, TG = 1, TP = 2, MC = 3, AL = 4, AB = 5, NONE = 999 };

/// The code ("TS", "TG", ...); a value outside the list reads as its number.
std::string ToString(CURRENCY currency);
/// A code by name (exact, case-sensitive) or a decimal number, which parses as
/// that value even when no code has it; none otherwise.
std::optional<CURRENCY> ParseCurrency(std::string_view code);
/// As ParseCurrency, but a code that does not parse counts as silver tickets
/// (TS), with a warning that names it: rewards are granted whatever the code.
CURRENCY ParseCurrencyOrSilver(std::string_view code);
