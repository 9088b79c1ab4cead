#pragma once
// The brand placements on a fresh client run (no sign-in): a sponsor table set
// by the test, the placement templates instantiated by hand, and the brand
// events read back from the analytics service as "event|source|medium|value".
#include <string>
#include <vector>

#include "client/models/DataCenter.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace testing_support {

class BrandTest : public ClientTest {
protected:
    /// A secondary brand: its name, art id and active flag (with an address).
    static BrandPlacementUnit Brand(const std::string& name, const std::string& objectAdsID, bool active = true,
                                    const std::string& url = "https://brand.example.test");
    /// Makes `sets` the sponsor table with set `current` current.
    static void UseTable(std::vector<BrandPlacementContent> sets, int current = 0);
    /// The demo's first set: primary "Kopi Nusantara"; secondaries Teh Segar,
    /// Roti Pagi (inactive, no address) and Susu Murni, in that order.
    static BrandPlacementContent KopiSet();
    static BrandPlacementContent& Current() { return *DataCenter::newBrandPlacements.currentBrandContent(); }

    /// Every brand event so far, as "BrandImpression|Kopi Nusantara|GamePlay|1".
    static std::vector<std::string> BrandEvents();
    /// Real seconds in frames of 1/64 s (exact in single precision).
    void RunReal(double seconds);
};

} // namespace testing_support
