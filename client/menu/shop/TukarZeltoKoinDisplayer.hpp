#pragma once
// The coin-exchange panel of one voucher class: its vouchers on sale for
// Zelto Coin as rows, the confirmation and success panels and the purchase.
// Created on each voucher-class press; hides the shop tab and the header and
// footer while it lives.
#include <functional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class TukarZeltoKoinDisplayer : public engine::Component {
public:
    /// The after-purchase action of the limited row being bought; cleared on
    /// every close, cancel and success.
    static inline std::function<void()> BuyCallback;

    engine::Handle<ui::Image> imgBannerListVoc, imgBannerConfirm, imgBannerSuccess;
    engine::Handle<ui::Text> txtZeltoCoin;
    engine::Handle<engine::Transform> titleParent, voucherParent;
    engine::Handle<engine::GameObject> panelKonfirmasiBeli, panelBerhasil, objZonk;
    engine::Prefab objVoucherUnit;

    std::string _voucherID;
    int _price = 0;
    bool _onProgress = false;

    void OnEnable() override;
    void Start() override;

    /// Lists the vouchers of `voucherClass` in the title's order; a voucher
    /// the catalog lacks or without a coin price is skipped (and logged).
    void SetVoucher(const std::string& voucherClass, const std::string& banner);
    void ConfirmBuy(const std::string& id, int price);
    void BtnAction_Close();
    void BtnAction_CancelBuy();
    void BtnAction_OKSuccess();
    /// Buys _voucherID for _price coin.
    void BtnAction_PF_BuyEmoney();

    /// The first live panel; null when none is open.
    static TukarZeltoKoinDisplayer* FirstLive();

private:
    void RefreshCoin();
};
