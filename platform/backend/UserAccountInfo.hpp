#pragma once
// A player's account as the account-information query returns it.
#include <optional>
#include <string>

#include "platform/engine/DateTime.hpp"

namespace backend {

/// The per-title part of an account.
struct UserTitleInfo {
    std::string displayName{};
    std::string avatarUrl{};
    std::optional<engine::DateTime> created{};
    std::optional<engine::DateTime> lastLogin{};
    bool isBanned = false;
};

struct UserAccountInfo {
    std::string playFabId{};
    std::optional<engine::DateTime> created{};
    std::optional<UserTitleInfo> titleInfo{};
};

} // namespace backend
