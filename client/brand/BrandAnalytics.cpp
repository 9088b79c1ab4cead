/*
 * Picks the current sponsor data out of DataCenter and sends paired brand events. CurrentSecondary
 * returns a pointer into the set's own list, so it is valid only while that list is unchanged.
 */
#include "client/brand/BrandAnalytics.hpp"

#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Mathf.hpp"

namespace brand {

double RoundExposure(float seconds) {
    // The tie is judged on the float product, as the title's reports always were.
    const float hundredths = seconds * 100.0f;
    // 0.125 seconds gives 12.5, a tie that goes to 12 and so 0.12; 0.375 gives 37.5 and so 0.38.
    return engine::Mathf::RoundHalfEven(hundredths) / 100.0;
}

const BrandPlacementContent* CurrentContent() { return DataCenter::newBrandPlacements.currentBrandContent(); }

const BrandPlacementUnit* CurrentSecondary() {
    const BrandPlacementContent* content = CurrentContent();
    if (!content || !DataCenter::newBrandPlacements.IsAvailableSecondaryBrand()) return nullptr;
    const int index = content->currentIndexSecondary;
    // With two brands, -1 and 2 both give null, while 1 gives the second.
    if (index < 0 || static_cast<size_t>(index) >= content->secondaryBrand.size()) return nullptr;
    return &content->secondaryBrand[static_cast<size_t>(index)];
}

// The seconds go out as given; rounding is left to the caller.
void SendImpressionAndExposure(const char* impressionEvent, const char* exposureEvent, const std::string& source,
                               const std::string& medium, int impressions, double seconds) {
    AnalyticEventModel::SendBrandAnalyticFirebase(impressionEvent, source, medium, impressions);
    AnalyticEventModel::SendBrandAnalyticFirebase(exposureEvent, source, medium, seconds);
}

} // namespace brand
