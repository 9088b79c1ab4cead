/*
 * Converts friend states to and from text through one shared name table.
 */
#include "client/models/FriendInfo.hpp"

namespace {
// The order must follow the enum values, which serve as indexes.
constexpr const char* kNames[] = {"unknown", "friend", "pending", "request"};
}

const char* ToString(FRIEND_STATE state) {
    const int index = static_cast<int>(state);
    return index >= 0 && index < 4 ? kNames[index] : "";
}

std::optional<FRIEND_STATE> ParseFriendState(std::string_view name) {
    // The match is exact and case-sensitive.
    for (int i = 0; i < 4; ++i)
        if (name == kNames[i]) return static_cast<FRIEND_STATE>(i);
    return std::nullopt;
}
