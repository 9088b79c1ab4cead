/*
 * Scans the tiers in stored order and returns a copy of the match.
 */
#include "client/models/EventPropertyData.hpp"

PropertyEventUnit EventPropertyData::GetPropertyById(std::string_view id) const {
    for (const PropertyEventUnit& tier : propertyData)
        if (tier.propertyId == id) return tier;
    return PropertyEventUnit{};
}
