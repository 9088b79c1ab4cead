/*
 * Turns a jackpot level into a score multiplier and applies it to a gain.
 */
#include "client/models/BaseGameAttribut.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"

float BaseGameAttribut::GetMultiplier(int jackpotLevel) const {
    if (jackpotLevel <= 0) return 1.0f;
    if (multiplierScore.empty()) {
        engine::Log::Warning("BaseGameAttribut: multiplierScore is empty, gains stay unmultiplied");
        return 1.0f;
    }
    const size_t last = multiplierScore.size() - 1;
    // Level 1 reads index 0; with two entries, level 5 is capped at index 1.
    return multiplierScore[std::min(static_cast<size_t>(jackpotLevel - 1), last)];
}

int BaseGameAttribut::ApplyMultiplier(int value, int jackpotLevel) const {
    if (jackpotLevel <= 0) return value;
    // With a multiplier of 1.5, 5 becomes 7.5 and returns 8.
    const float product = GetMultiplier(jackpotLevel) * static_cast<float>(value);
    return engine::Mathf::CeilToInt(product);
}
