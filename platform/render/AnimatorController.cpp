/*
 * Resolves names to list indices by exact, case-sensitive linear search, so the first of duplicate
 * names wins.
 */
#include "platform/render/AnimatorController.hpp"

namespace render {

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    const int named = defaultState.empty() ? -1 : FindState(defaultState);
    // An unknown defaultState falls back silently to the first state: with Idle and Rise, "Rise"
    // gives 1 but "rise" gives 0.
    return named >= 0 ? named : 0;
}

} // namespace render
