#pragma once
// The ways a game's tuning record is refused, for the games' tuning tests:
// every one is logged and the match runs on the game's shipped default.
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Json.hpp"

namespace testing_support {

struct RefusedTuning {
    const char* name;
    Json record;  // null: the member is left out of the game entry
};

/// Made from a `good` record: left out, `numberMember` given a text, an empty
/// difficultLevelParam, and an array in place of the object.
std::vector<RefusedTuning> RefusedTunings(const Json& good, const char* numberMember);

} // namespace testing_support
