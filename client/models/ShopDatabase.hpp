#pragma once
// Title data "shop": platinum switch, starter pack, referral milestones,
// store items and coin vouchers.
#include <string>
#include <vector>

struct ReferalUnit {
    int RECount = 0;
    std::string referalItemID;
    std::string referalName;
};

struct StoreUnitItem {
    std::string itemId;
    std::string displayName;
    std::string itemType;
    std::string itemCategory;
};

struct ShopDatabase {
    bool activatePlatinumTicket = false;
    int starterPackVersion = 0;
    std::vector<ReferalUnit> referalContent;
    std::vector<StoreUnitItem> listStore;  // entry i is shop code i
    std::vector<std::string> listVoucher;

    /// The store item of shop code `shopCode`; null when out of range.
    const StoreUnitItem* GetStoreItem(int shopCode) const;
};
