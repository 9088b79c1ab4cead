#pragma once
// A building's id and name; not read by the client.
#include <string>

struct BuildingContent {
    std::string buildingId;
    std::string buildingName;
};
