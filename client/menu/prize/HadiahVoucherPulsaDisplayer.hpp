#pragma once
// The card of a voucher claimed through a redeem form (phone credit, e-money,
// game top-ups, goods): its expiry and days left, and a button that creates
// the form the voucher's artwork names and hands it the voucher.
#include "client/menu/prize/HadiahVoucherClass.hpp"

namespace ui {
class Text;
}

class HadiahVoucherPulsaDisplayer : public HadiahVoucherClass {
public:
    engine::Handle<ui::Text> txtSisaWaktu, txtDisplayName, txtBatasWaktu;
    bool _onLoading = false;

    void SetAttributVoucher(const backend::ItemInstance& item) override;
    void BtnAction_BukaVoucher() override;
};
