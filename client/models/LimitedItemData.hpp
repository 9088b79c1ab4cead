#pragma once
// Custom data of a coin voucher sold with a purchase limit: the backend puts
// the limit item `limiterID` into the inventory with each purchase.
#include <string>

struct LimitedItemData {
    int buyLimitDays = 0;  // days between purchases; below 0 hides the voucher while the limit item is held
    std::string limiterID;  // empty: not limited
    std::string limitInfo;
    std::string limitInfoDetail;  // asked before the purchase when not empty
};
