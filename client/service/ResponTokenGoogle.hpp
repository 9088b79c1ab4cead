#pragma once
// The token endpoint's answer to a code exchange or a refresh. Secret: never
// log or show it.
#include <string>
#include <string_view>

struct ResponTokenGoogle {
    std::string access_token;
    int expires_in = 0;  // seconds
    std::string refresh_token;

    /// Reads a token answer; false (and `out` untouched) when it is not one.
    static bool Parse(std::string_view text, ResponTokenGoogle& out);
    /// {"access_token":..,"expires_in":..,"refresh_token":..}
    std::string ToJson() const;
};
