#pragma once
// The on-boarding tour state (user data "onBoarding").
#include <functional>
#include <string>
#include <vector>

struct PlayerOnBoarding {
    std::vector<std::string> checkPoint;  // "checkPoint1" once the first match result was shown
    bool isAllComplete = false;
    bool isInitIsland = false;

    static PlayerOnBoarding InitialData();
    /// The record the first match results save: the tour complete at
    /// "checkPoint1", the island flag as memory holds it.
    PlayerOnBoarding GetCompletedTourData() const;
    /// Saves user data "onBoarding" as GetCompletedTourData(); memory is left
    /// unchanged. `callback` (may be empty) gets the outcome.
    void PF_UpdateOnboardingData(std::function<void(bool)> callback) const;

    bool operator==(const PlayerOnBoarding&) const = default;
};
