#pragma once
// Title data "newBrandPlacement": the brand contents and the current one.
#include <vector>

#include "client/models/BrandPlacementContent.hpp"

struct BrandPlacementList {
    int campaignWaitTime = 0;  // seconds
    int currentIndexBrand = 0;
    int defaultBrandIndex = 0;
    int brandLength = 0;
    std::vector<BrandPlacementContent> brandList;

    /// The current content (an entry of brandList); null before one is set or
    /// when the last selection was out of range.
    BrandPlacementContent* currentBrandContent();
    const BrandPlacementContent* currentBrandContent() const;

    /// Makes content `index` current; an empty table or an index out of range
    /// leaves no current content (with a warning).
    void SetCurrentBrandContent(int index);
    /// Once per sign-in: content 0 current, brandLength set, every content's
    /// secondary brands shuffled.
    void ShuffleAllSecondaryBrand();
    /// The current content has a secondary brand with statusActive.
    bool IsAvailableSecondaryBrand() const;

private:
    bool hasCurrentContent_ = false;
};
