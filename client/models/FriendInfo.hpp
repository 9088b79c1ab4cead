#pragma once
// One friend, sent request or received request.
#include <optional>
#include <string>
#include <string_view>

/// The names are the keys of the friend lists and the "state" values of the backend.
/// `friend` is a C++ keyword, hence `friend_`; its name is still "friend".
enum class FRIEND_STATE { unknown = 0, friend_ = 1, pending = 2, request = 3 };

/// "unknown", "friend", "pending" or "request".
const char* ToString(FRIEND_STATE state);
std::optional<FRIEND_STATE> ParseFriendState(std::string_view name);

struct FriendInfo {
    std::string name;  // display name
    std::string playfabId;
    std::string state;  // a FRIEND_STATE name

    bool operator==(const FriendInfo&) const = default;
};
