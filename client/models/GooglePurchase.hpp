#pragma once
// The store receipt of a purchase and the purchase data inside it.
#include <cstdint>
#include <string>
#include <string_view>

class JsonDataIAP {
public:
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
};

class PayloadDataIAP {
public:
    JsonDataIAP JsonData;
    std::string signature;
    std::string json;  // the purchase data as JSON text

    /// Parses the payload, then its `json` text into JsonData. False, with
    /// `error` set and `out` untouched, when either does not convert.
    static bool FromJson(std::string_view text, PayloadDataIAP& out, std::string* error = nullptr);
};

class GooglePurchase {
public:
    PayloadDataIAP PayloadData;
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};
