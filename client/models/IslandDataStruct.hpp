#pragma once
// Reply of "GetIslandData": the player's island.
#include <map>
#include <string>

#include "client/models/IslandBuildings.hpp"

struct IslandProfile {
    int islandLevel = 0;
    int buildingDestroyed = 0;
    BuildingLevel buildingLevel;
    BuildingState buildingState;
    Storage storage;
    Regen regen;
    /// Filled on the client, building id -> value.
    std::map<std::string, int, std::less<>> dictBuildingState;
    std::map<std::string, int, std::less<>> dictBuildingMax;

    /// Empties both client dictionaries.
    void Mapper();
};

struct IslandDataStruct {
    int code = 0;
    std::string error;
    std::string message;
    IslandProfile detail;
};
