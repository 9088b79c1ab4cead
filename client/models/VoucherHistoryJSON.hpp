#pragma once
// The "detail" of the prize history (URL_GetHistoryVoucher).
#include <string>
#include <vector>

struct VoucherHistoryUnit {
    std::string displayName;
    std::string consumedDate;
    bool isSent = false;
    std::string itemClass;
    std::string voucherType;
};

struct VoucherHistoryJSON {
    std::vector<VoucherHistoryUnit> voucherList;
};
