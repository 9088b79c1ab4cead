#pragma once
// One brand content: a primary brand and the secondary brands walked through.
#include <string>
#include <vector>

#include "client/models/BrandPlacementUnit.hpp"

class BrandPlacementContent {
public:
    bool useBrandPopupCampaign = false;
    std::string brandID;
    BrandPlacementUnit primaryBrand;
    std::vector<BrandPlacementUnit> secondaryBrand;
    int currentIndexSecondary = 0;  // -1 before the first shown

    /// currentIndexSecondary = -1, then each index swaps with one drawn from
    /// [0, n), itself included.
    void ShuffleSecondaryBrand();
    bool HasActiveSecondaryBrand() const;

    bool operator==(const BrandPlacementContent&) const = default;
};
