#pragma once
// Account, profile, friends, push registration and server time.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/FriendListEntry.hpp"
#include "platform/backend/PlayerProfileViewConstraints.hpp"
#include "platform/backend/UserAccountInfo.hpp"
#include "platform/engine/DateTime.hpp"

namespace backend {

/// Looks an account up by one of its identities; none set: the signed-in player.
struct GetAccountInfoRequest {
    std::optional<std::string> playFabId{};
    std::optional<std::string> titleDisplayName{};
    std::optional<std::string> email{};
    std::optional<std::string> username{};
};
struct GetAccountInfoResult {
    UserAccountInfo accountInfo{};
};

/// The signed-in player's friends (the backend's own friend list).
struct GetFriendsListRequest {
    std::optional<PlayerProfileViewConstraints> profileConstraints{};
    std::optional<bool> includeFacebookFriends{};
    std::optional<bool> includeSteamFriends{};
};
/// None when the player has no friend list at all.
struct GetFriendsListResult {
    std::optional<std::vector<FriendListEntry>> friends{};
};

struct UpdateUserTitleDisplayNameRequest {
    std::string displayName{};
};
struct UpdateUserTitleDisplayNameResult {
    std::string displayName{};
};

/// `imageUrl` is free text; the client stores its avatar JSON there.
struct UpdateAvatarUrlRequest {
    std::string imageUrl{};
};
struct UpdateAvatarUrlResult {};

struct AddOrUpdateContactEmailRequest {
    std::string emailAddress{};
};
struct AddOrUpdateContactEmailResult {};

/// Registers the device's push token for the signed-in player.
struct AndroidDevicePushNotificationRegistrationRequest {
    std::string deviceToken{};                     ///< secret: never logged
    std::optional<bool> sendPushNotificationConfirmation{};
    std::optional<std::string> confirmationMessage{};
};
struct AndroidDevicePushNotificationRegistrationResult {};

struct GetTimeRequest {};
/// The backend's clock, UTC.
struct GetTimeResult {
    engine::DateTime time{};
};

} // namespace backend
