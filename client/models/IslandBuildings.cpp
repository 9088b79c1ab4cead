/*
 * Looks up a building's value by its id and turns the stored redeem text into a number, answering
 * none when either cannot be done.
 */
#include "client/models/IslandBuildings.hpp"

#include <charconv>

std::optional<int> BuildingValues::Get(std::string_view buildingId) const {
    // Must keep the order of kIslandBuildingIds, since an index found there is read here.
    const int values[] = {building1, building2, building3, building4, building5};
    for (size_t i = 0; i < kIslandBuildingIds.size(); ++i)
        if (buildingId == kIslandBuildingIds[i]) return values[i];
    return std::nullopt;
}

std::optional<int64_t> Storage::GetLastRedeemMilliseconds() const {
    if (lastRedeem.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = lastRedeem.data() + lastRedeem.size();
    auto [ptr, ec] = std::from_chars(lastRedeem.data(), end, value);
    // Parsing stops at the first character that fits no number, so "123x" gives 123 with ptr short
    // of end and is refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
