#pragma once
// Artwork and redeem form of a voucher kind: a content asset keyed by the
// catalog item's image field.
#include <string>

#include "platform/content/SpriteRef.hpp"

class VoucherReward {
public:
    std::string formName;  // content key of the redeem form
    content::SpriteRef iconVoucher;
    content::SpriteRef bannerVoucher;
};
