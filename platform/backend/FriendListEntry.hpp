#pragma once
// One friend of the signed-in player, as the client friend-list query returns it.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/PlayerProfileModel.hpp"

namespace backend {

struct FriendListEntry {
    std::string friendPlayFabId{};
    std::string titleDisplayName{};
    std::vector<std::string> tags{};
    /// The fields asked for by the request's profile constraints.
    std::optional<PlayerProfileModel> profile{};
};

} // namespace backend
