#pragma once
#include "platform/engine/OrderedDict.hpp"
// Title data "islandData": island tuning and one meta entry per island.
#include <map>
#include <string>

struct IslandMetaData {
    std::string islandName;
    std::string islandSubName;
    int islandCost = 0;
    int islandLevel = 0;
    int islandBaseRegen = 0;
    int islandStorage = 0;
};

struct IslandData {
    int islandChestRedeemInterval = 0;  // milliseconds
    int buildingUpgradeCost = 0;
    int buildingFixCost = 0;
    int maxShieldLimit = 0;
    int maxCannonLimit = 0;
    /// "island{level}" -> meta.
    OrderedDict<IslandMetaData> islandMetadata;  // the islands in their order

    /// "island" followed by the level ("island3").
    static std::string GetIslandMetaKey(int level);
    /// The meta of that level; null when the table has none.
    const IslandMetaData* GetIslandMeta(int level) const;
};
