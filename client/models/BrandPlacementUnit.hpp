#pragma once
// One partner brand of a brand content.
#include <string>

struct BrandPlacementUnit {
    std::string clientName;  // the "source" of the brand analytics events
    std::string clientURL;   // empty opens nothing
    std::string objectAdsID;
    bool statusActive = false;

    bool operator==(const BrandPlacementUnit&) const = default;
};
