#pragma once
// Custom data of a platinum-ticket bundle in the catalog.
struct PlatinumBundleData {
    int ticketValue = 0;
    int discountPercent = 0;
    int originalPrice = 0;
};
