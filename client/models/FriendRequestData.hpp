#pragma once
// The reply of "GetFriendsList". A list the reply leaves out stays none.
#include <optional>
#include <string>
#include <vector>

#include "client/models/FriendInfo.hpp"

struct FriendCategoryList {
    std::optional<std::vector<FriendInfo>> friend_;  // JSON "friend"
    std::optional<std::vector<FriendInfo>> pending;
    std::optional<std::vector<FriendInfo>> request;

    bool operator==(const FriendCategoryList&) const = default;
};

struct FriendsListInfo {
    FriendCategoryList friendsList;

    bool operator==(const FriendsListInfo&) const = default;
};

struct FriendRequestData {
    int code = 0;  // 200 is success
    std::string message;
    FriendsListInfo detail;

    bool operator==(const FriendRequestData&) const = default;
};
