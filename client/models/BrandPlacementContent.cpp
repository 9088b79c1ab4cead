/*
 * Reorders a content's secondary brands in place and tells whether one of them is active.
 */
#include "client/models/BrandPlacementContent.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/Random.hpp"

void BrandPlacementContent::ShuffleSecondaryBrand() {
    currentIndexSecondary = -1;
    const int n = static_cast<int>(secondaryBrand.size());
    // Swap with any index, itself included, as the title's brand rotation expects.
    for (int i = 0; i < n; ++i) {
        // The upper bound is excluded, so j stays a valid index; with no brands the loop never
        // draws.
        const int j = engine::Random::Range(0, n);
        std::swap(secondaryBrand[static_cast<size_t>(i)], secondaryBrand[static_cast<size_t>(j)]);
    }
}

bool BrandPlacementContent::HasActiveSecondaryBrand() const {
    // An empty list gives false.
    return std::any_of(secondaryBrand.begin(), secondaryBrand.end(),
                       [](const BrandPlacementUnit& b) { return b.statusActive; });
}
