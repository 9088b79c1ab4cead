#pragma once
// The sponsors whose art the brand templates carry: one entry per sponsor set
// of the title's "newBrandPlacement" (named by brandID) with its secondary
// brands (named by objectAdsID). A sponsor missing here shows no art, though
// its impressions are still reported.
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"

namespace brand {

struct BrandArtUnit {
    std::string objectAdsID;
    std::string label;
    engine::Color color;
};

struct BrandArtSet {
    std::string brandID;
    std::string label;  // the primary brand's
    engine::Color color;
    std::vector<BrandArtUnit> secondaries;
};

const std::vector<BrandArtSet>& BrandArtSets();

/// The picture key of a secondary brand's art in the game world.
std::string SecondarySpriteKey(const std::string& objectAdsID);

} // namespace brand
