/*
 * A plain value holding status fields and a currency change.
 */
#pragma once
// Reply of "RaidStorage".
#include <string>

#include "client/models/CurrencyChange.hpp"

struct RaidStorage {
    int code = 0;
    std::string error;
    std::string message;
    CurrencyChange detail;
};
