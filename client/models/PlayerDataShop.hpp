#pragma once
// The player's shop and survey state (read-only data "userShop").
#include <string>
#include <string_view>
#include <vector>

struct PlayerDataShop {
    int starterPackVersion = 0;  // version of the last starter pack bought
    int surveyPollfishVersion = 0;
    int surveyPollfishQuota = 0;
    int surveyVersion = 0;  // survey list version the player has seen
    std::vector<std::string> survey;  // completed survey ids

    bool IsPurchasedStarterPack() const;
    bool IsCompletedSurvey(std::string_view id) const;
    /// Takes a newer title poll version together with its quota.
    void CheckSurvePollfishVersion();

    bool operator==(const PlayerDataShop&) const = default;
};
