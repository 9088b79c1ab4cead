#pragma once
// Body of the report of a completed store purchase (URL_IAPHistory).
#include <string>

struct IAPHistory {
    std::string playerID;
    std::string email;
    std::string itemCode;
    std::string receiptJSON;
};
