/*
 * Builds four bad variants of a tuning record, two of them copies of the good one with a single
 * member changed.
 */
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {

std::vector<RefusedTuning> RefusedTunings(const Json& good, const char* numberMember) {
    Json unconvertible = good;
    unconvertible[numberMember] = "banyak";
    Json noLevels = good;
    noLevels["difficultLevelParam"] = Json::array();
    return {{"absent", nullptr}, {"unconvertible", unconvertible}, {"no levels", noLevels}, {"not an object", Json::array({1, 2})}};
}

} // namespace testing_support
