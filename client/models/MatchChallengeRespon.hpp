/*
 * Pairs the reply's code and message with the listed challenges, and compares replies member by
 * member.
 */
#pragma once
// The reply of "GetChallengeList".
#include <string>
#include <vector>

#include "client/models/MatchChallenge.hpp"

struct MatchChallengeRespon {
    int code = 0;
    std::string message;
    std::vector<MatchChallenge> detail;

    bool operator==(const MatchChallengeRespon&) const = default;
};
