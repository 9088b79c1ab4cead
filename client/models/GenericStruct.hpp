#pragma once
// The plain reply of an island call ("UpgradeBuilding", "FixBuilding", "UpgradeIsland").
#include <string>

struct GenericStruct {
    int code = 0;
    std::string error;
    std::string message;
};
