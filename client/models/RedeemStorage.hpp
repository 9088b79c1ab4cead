#pragma once
// Reply of "RedeemStorage"; it has no error member.
#include <string>

#include "client/models/CurrencyChange.hpp"

struct RedeemStorage {
    int code = 0;
    std::string message;
    CurrencyChange detail;
};
