#pragma once
// A player's public profile, with the parts asked for by the view constraints.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.hpp"

namespace backend {

struct ContactEmailInfoModel {
    std::string emailAddress{};
    std::string name{};
    std::string verificationStatus{};   ///< "Unverified", "Pending" or "Confirmed"
};

struct LinkedPlatformAccountModel {
    std::string platform{};             ///< "Custom", "Google", "Facebook", ...
    std::string platformUserId{};
    std::string username{};
    std::string email{};
};

/// Lists are none when not asked for or not held; an asked-for list can be empty.
struct PlayerProfileModel {
    std::string playerId{};
    std::string titleId{};
    std::string displayName{};
    std::string avatarUrl{};            ///< free text; the client keeps its avatar JSON here
    std::optional<engine::DateTime> created{};
    std::optional<engine::DateTime> lastLogin{};
    std::optional<std::vector<ContactEmailInfoModel>> contactEmailAddresses{};
    std::optional<std::vector<LinkedPlatformAccountModel>> linkedAccounts{};
};

} // namespace backend
