#pragma once
// Reply of "ScoutEnemy": the scouted island.
#include <map>
#include <string>

#include "client/models/IslandBuildings.hpp"
#include "client/models/PlayerProfileData.hpp"

struct EnemyIslandProfile {
    int islandLevel = 0;
    bool shielded = false;
    PlayerProfileData profile;
    BuildingLevel buildingLevel;
    BuildingState buildingState;
    Storage storage;
    /// Filled on the client, building id -> standing level.
    std::map<std::string, int, std::less<>> dictBuildingState;

    /// Empties the client dictionary.
    void Mapper();
};

struct EnemyIslandDataStruct {
    int code = 0;
    std::string error;
    std::string message;
    EnemyIslandProfile detail;
};
