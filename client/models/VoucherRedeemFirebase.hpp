#pragma once
// Body of the voucher redeem form (URL_VoucherRedeemV2, else URL_VoucherRedeem).
#include <cstdint>
#include <string>

struct VoucherRedeemFirebase {
    std::string playerID;
    std::string itemInstanceID;
    std::string itemClass;
    std::string itemID;
    std::string displayName;
    std::string fullName;
    std::string email;
    int64_t expiredDate = 0;   // Unix seconds
    int64_t obtainedDate = 0;  // Unix seconds
    std::string phone;
    std::string voucherType;
    std::string additionalData;
};
