#pragma once
// The answer of every sign-in route.
#include <optional>
#include <string>

#include "platform/backend/EntityKey.hpp"
#include "platform/backend/GetPlayerCombinedInfoResultPayload.hpp"
#include "platform/engine/DateTime.hpp"

namespace backend {

/// The signed-in player: account id, entity, whether this sign-in created the
/// account, the combined information asked for, and the previous sign-in time
/// (none for a new account).
struct LoginResult {
    std::string playFabId{};
    EntityKey entity{};
    bool newlyCreated = false;
    GetPlayerCombinedInfoResultPayload infoResultPayload{};
    std::optional<engine::DateTime> lastLoginTime{};
};

} // namespace backend
