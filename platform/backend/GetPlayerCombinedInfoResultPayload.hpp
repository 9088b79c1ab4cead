#pragma once
// The parts of a player's information delivered with a sign-in. Every part is
// optional: none means "not asked for or not held", which the sign-in
// bootstrap tells apart from an empty part.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ItemInstance.hpp"
#include "platform/backend/OrderedMap.hpp"
#include "platform/backend/PlayerProfileModel.hpp"
#include "platform/backend/StatisticValue.hpp"
#include "platform/backend/UserAccountInfo.hpp"
#include "platform/backend/UserDataRecord.hpp"
#include "platform/backend/VirtualCurrencyRechargeTime.hpp"

namespace backend {

struct GetPlayerCombinedInfoResultPayload {
    std::optional<PlayerProfileModel> playerProfile{};
    std::optional<UserAccountInfo> accountInfo{};
    /// Title data key -> JSON text, in the backend's key order.
    std::optional<OrderedMap<std::string>> titleData{};
    std::optional<OrderedMap<UserDataRecord>> userData{};
    uint32_t userDataVersion = 0;
    std::optional<OrderedMap<UserDataRecord>> userReadOnlyData{};
    uint32_t userReadOnlyDataVersion = 0;
    /// Currency code -> balance.
    std::optional<OrderedMap<int>> userVirtualCurrency{};
    std::optional<OrderedMap<VirtualCurrencyRechargeTime>> userVirtualCurrencyRechargeTimes{};
    std::optional<std::vector<ItemInstance>> userInventory{};
    std::optional<std::vector<StatisticValue>> playerStatistics{};
};

} // namespace backend
