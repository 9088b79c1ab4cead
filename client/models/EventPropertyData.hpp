#pragma once
// The prize-tier set stored under an event's eventPropertyRefId.
#include <string_view>
#include <vector>

#include "client/models/PropertyEventUnit.hpp"

struct EventPropertyData {
    std::vector<PropertyEventUnit> propertyData;

    /// The first tier whose propertyId equals `id` (ordinal); a zero tier
    /// (inactive, prices 0) when none does.
    PropertyEventUnit GetPropertyById(std::string_view id) const;
};
