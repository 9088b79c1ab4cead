#pragma once
// One key of a player's user data or read-only data.
#include <string>

#include "platform/engine/DateTime.hpp"

namespace backend {

/// `value` is the text stored under the key (the client stores JSON text).
struct UserDataRecord {
    std::string value{};
    engine::DateTime lastUpdated{};     ///< UTC
    std::string permission = "Private";
};

} // namespace backend
