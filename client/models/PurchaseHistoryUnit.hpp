#pragma once
// One entry of the store purchase journal kept on the device.
#include <cstdint>
#include <string>

class PurchaseHistoryUnit {
public:
    bool isSuccessValidate = false;
    bool isSuccessFunctionPack = false;
    std::string writeTime;
    int shopCode = 0;
    std::string itemID;
    std::string currencyCode;
    uint32_t purchasePrice = 0;
    std::string receiptJSON;
    std::string signature;
    std::string orderID;

    bool operator==(const PurchaseHistoryUnit&) const = default;
};
