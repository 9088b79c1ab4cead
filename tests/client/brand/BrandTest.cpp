/*
 * Puts a sponsor table straight into the shared data centre and reads the resulting brand events
 * back as plain text, so tests can compare whole lists. A test fills the table before it starts
 * any art, lets real time pass in exact frames, then asks for the events.
 */
#include "tests/client/brand/BrandTest.hpp"

#include "platform/services/Analytics.hpp"

namespace testing_support {

BrandPlacementUnit BrandTest::Brand(const std::string& name, const std::string& objectAdsID, bool active,
                                    const std::string& url) {
    return {.clientName = name, .clientURL = url, .objectAdsID = objectAdsID, .statusActive = active};
}

void BrandTest::UseTable(std::vector<BrandPlacementContent> sets, int current) {
    DataCenter::newBrandPlacements.brandList = std::move(sets);
    // The length is taken from the stored list, because `sets` has been moved from. The current
    // set is chosen last, once the list it refers to is in place.
    DataCenter::newBrandPlacements.brandLength = static_cast<int>(DataCenter::newBrandPlacements.brandList.size());
    DataCenter::newBrandPlacements.SetCurrentBrandContent(current);
}

BrandPlacementContent BrandTest::KopiSet() {
    BrandPlacementContent set;
    set.brandID = "brand_kopi";
    set.primaryBrand = Brand("Kopi Nusantara", "ads_kopi", true, "https://kopi.example.test");
    set.secondaryBrand = {Brand("Teh Segar", "ads_teh"), Brand("Roti Pagi", "ads_roti", false, ""),
                          Brand("Susu Murni", "ads_susu")};
    // -1 means no secondary has been shown yet, so the first match starts looking at index 0.
    set.currentIndexSecondary = -1;
    return set;
}

std::vector<std::string> BrandTest::BrandEvents() {
    std::vector<std::string> out;
    for (const services::AnalyticsEvent& e : services::Analytics::DefaultInstance().Events()) {
        const auto* source = e.Find("source");
        const auto* medium = e.Find("medium");
        const auto* value = e.Find("value");
        // Events that lack one of the three parameters are left out, which keeps unrelated
        // analytics out of the compared lists.
        if (!source || !medium || !value) continue;
        out.push_back(e.name + "|" + services::ToString(source->value) + "|" + services::ToString(medium->value) + "|" +
                      services::ToString(value->value));
    }
    return out;
}

void BrandTest::RunReal(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame where the cast alone would cut down: 2.5 s
    // gives 160.5, hence 160 frames.
    const int frames = static_cast<int>(seconds * 64.0 + 0.5);
    Frames(frames, 1.0 / 64.0);
}

} // namespace testing_support
