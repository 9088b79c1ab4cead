#pragma once
// One player's state as the local backend keeps it: what the sign-in and the
// player calls read, and what cloud-function handlers change.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/EntityKey.hpp"
#include "platform/backend/ItemInstance.hpp"
#include "platform/backend/OrderedMap.hpp"
#include "platform/backend/PlayerProfileModel.hpp"
#include "platform/backend/StatisticValue.hpp"
#include "platform/backend/UserDataRecord.hpp"
#include "platform/engine/DateTime.hpp"

namespace backend {

/// A currency that refills by one unit every `rechargePeriodSeconds` up to
/// `rechargeMax`; `anchor` (UTC) is when the running period began.
struct LocalRecharge {
    int rechargeMax = 0;
    int rechargePeriodSeconds = 0;
    engine::DateTime anchor{};
};

/// A sign-in credential bound to the account. `kind` is "custom", "google",
/// "facebook" or "google-refresh" (a refresh token of the Google token
/// stand-in); tokens are kept as their digest, never as given.
struct LocalCredential {
    std::string kind{};
    std::string value{};
};

struct LocalPlayerState {
    std::string playFabId{};
    EntityKey entity{};
    std::vector<LocalCredential> credentials{};
    /// displayName, avatarUrl, created, lastLogin, contact e-mails and linked accounts.
    PlayerProfileModel profile{};
    OrderedMap<UserDataRecord> userData{};
    uint32_t userDataVersion = 0;
    OrderedMap<UserDataRecord> readOnlyData{};
    uint32_t readOnlyDataVersion = 0;
    OrderedMap<int> virtualCurrency{};
    OrderedMap<LocalRecharge> recharge{};
    std::vector<ItemInstance> inventory{};
    std::vector<StatisticValue> statistics{};
    std::vector<std::string> friends{};         ///< account ids
    std::string pushToken{};                    ///< secret: never logged

    /// Balance of `code`, 0 when the player holds none.
    int Balance(std::string_view code) const;
    /// Adds `amount` (may be negative) to the balance of `code`.
    void AddCurrency(const std::string& code, int amount);
    /// Value of a statistic, 0 when absent.
    int Statistic(std::string_view name) const;
    /// Sets a statistic, raising its version when it changes.
    void SetStatistic(const std::string& name, int value);
    /// Writes a read-only data key (what server code does), raising the version.
    void SetReadOnlyData(const std::string& key, std::string value, engine::DateTime now);
    ItemInstance* FindInstance(std::string_view itemInstanceId);
    /// Refills the recharging currencies up to `now`.
    void ApplyRecharge(engine::DateTime now);
};

} // namespace backend
