#pragma once
// The player's friends, sent and received requests, keyed by state name.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/models/FriendInfo.hpp"

class ModelPlayerFriend {
public:
    using Lists = std::map<std::string, std::vector<FriendInfo>, std::less<>>;

    /// None until the first successful load.
    std::optional<Lists> FriendLists;

    /// Loads the lists with "GetFriendsList"; `callback` runs only after a
    /// load with code 200. Failures and unreadable replies change nothing.
    void PF_GetFriendList(std::function<void()> callback = nullptr);
    /// Applies the text of a "GetFriendsList" reply; false when it cannot be read.
    bool ApplyFriendListReply(std::string_view resultJson, const std::function<void()>& callback);
    bool IsContainFriendRequest() const;
    /// After a request was sent: lists the player as "pending".
    void AddFriendList(const FriendInfo& info);
    /// Removes the first received request from that account.
    void RejectFriend(std::string_view playfabId);
    /// Moves a received request to the friends.
    void ApproveFriend(const FriendInfo& info);

private:
    // Lets a reply that arrives after this model is gone be dropped; a copy
    // is a different model and gets a token of its own.
    struct LifeToken {
        std::shared_ptr<char> alive = std::make_shared<char>();
        LifeToken() = default;
        LifeToken(const LifeToken&) {}
        LifeToken& operator=(const LifeToken&) { return *this; }
    };

    static constexpr const char* _friendState[] = {"friend", "pending", "request"};
    LifeToken lifeToken_;
};
