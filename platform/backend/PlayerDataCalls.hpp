#pragma once
// Title data, user data, read-only data and combined player information.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/GetPlayerCombinedInfoRequestParams.hpp"
#include "platform/backend/GetPlayerCombinedInfoResultPayload.hpp"
#include "platform/backend/OrderedMap.hpp"
#include "platform/backend/UserDataRecord.hpp"

namespace backend {

/// `playFabId` none: the signed-in player.
struct GetPlayerCombinedInfoRequest {
    std::optional<std::string> playFabId{};
    GetPlayerCombinedInfoRequestParams infoRequestParameters{};
};
struct GetPlayerCombinedInfoResult {
    std::string playFabId{};
    GetPlayerCombinedInfoResultPayload infoResultPayload{};
};

/// `keys` none: every key.
struct GetTitleDataRequest {
    std::optional<std::vector<std::string>> keys{};
};
/// Key -> JSON text, in the backend's order; asked keys that do not exist are left out.
struct GetTitleDataResult {
    OrderedMap<std::string> data{};
};

/// Shared by the user-data and read-only-data reads. `keys` none: every key;
/// `playFabId` none: the signed-in player.
struct GetUserDataRequest {
    std::optional<std::vector<std::string>> keys{};
    std::optional<std::string> playFabId{};
    std::optional<uint32_t> ifChangedFromDataVersion{};
};
struct GetUserDataResult {
    OrderedMap<UserDataRecord> data{};
    uint32_t dataVersion = 0;
};

/// Writes the given keys of the signed-in player's user data (text values, the
/// client stores JSON text) and removes `keysToRemove`.
struct UpdateUserDataRequest {
    OrderedMap<std::string> data{};
    std::optional<std::vector<std::string>> keysToRemove{};
    std::optional<std::string> permission{};    ///< "Private" or "Public"; none keeps the key's own
};
struct UpdateUserDataResult {
    uint32_t dataVersion = 0;
};

} // namespace backend
