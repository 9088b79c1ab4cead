#pragma once
// Golden tickets won by a redeem or a raid.
struct CurrencyChange {
    int gain = 0;
};
