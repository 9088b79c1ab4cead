#pragma once
// Which parts of the player's information a sign-in or combined-info call returns.
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/PlayerProfileViewConstraints.hpp"

namespace backend {

/// One flag per part, all off by default. A key list that is none means "all keys".
struct GetPlayerCombinedInfoRequestParams {
    bool getPlayerProfile = false;
    std::optional<PlayerProfileViewConstraints> profileConstraints{};
    bool getPlayerStatistics = false;
    std::optional<std::vector<std::string>> playerStatisticNames{};
    bool getTitleData = false;
    std::optional<std::vector<std::string>> titleDataKeys{};
    bool getUserData = false;
    std::optional<std::vector<std::string>> userDataKeys{};
    bool getUserInventory = false;
    bool getUserReadOnlyData = false;
    std::optional<std::vector<std::string>> userReadOnlyDataKeys{};
    bool getUserVirtualCurrency = false;    ///< balances and recharge times
    bool getUserAccountInfo = false;
    bool getCharacterList = false;
    bool getCharacterInventories = false;
};

} // namespace backend
