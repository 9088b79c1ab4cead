/*
 * Finds an island's meta entry by turning the level number into the table's text key.
 */
#include "client/models/IslandData.hpp"

#include <fmt/format.h>

std::string IslandData::GetIslandMetaKey(int level) { return fmt::format("island{}", level); }

const IslandMetaData* IslandData::GetIslandMeta(int level) const {
    return islandMetadata.Find(GetIslandMetaKey(level));
}
