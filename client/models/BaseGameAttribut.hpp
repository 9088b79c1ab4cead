#pragma once
// The part every game's tuning record starts with, and the per-level lookup
// every tuning record's difficultLevelParam shares.
#include <cstddef>
#include <vector>

struct BaseGameAttribut {
    int timeGameDuration = 0;  // seconds
    int jackpotRequire = 0;
    int jackpotTreshold = 0;
    float difficultTimerMin = 0.0f;  // seconds
    float difficultTimerMax = 0.0f;  // seconds
    std::vector<float> multiplierScore;
    float abilityDuration = 0.0f;  // seconds

    /// The multiplier of jackpot level `jackpotLevel` (1 = first entry);
    /// levels past the end take the last entry. 1 (with a warning) when the
    /// list is empty, 1 at level 0 or below.
    float GetMultiplier(int jackpotLevel) const;
    /// `value` times the level's multiplier in single precision, taken up to
    /// the next whole number. Level 0 or below leaves `value` as it is.
    int ApplyMultiplier(int value, int jackpotLevel) const;
};

/// The entry of a per-level list for `level`: a list shorter than the level
/// uses its last entry, a negative level the first. Null for an empty list.
template <class P>
const P* GetLevelParam(const std::vector<P>& levels, int level) {
    if (levels.empty()) return nullptr;
    if (level < 0) return &levels.front();
    if (static_cast<std::size_t>(level) >= levels.size()) return &levels.back();
    return &levels[static_cast<std::size_t>(level)];
}
