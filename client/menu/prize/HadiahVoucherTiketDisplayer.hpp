#pragma once
// The card of a ticket voucher: a container of the voucher catalog that the
// card opens on the backend directly; the currencies inside are credited at once.
#include "client/menu/prize/HadiahVoucherClass.hpp"

namespace ui {
class Text;
}

class HadiahVoucherTiketDisplayer : public HadiahVoucherClass {
public:
    engine::Handle<ui::Text> txtQuantity;

    void OnEnable() override;
    void BtnAction_BukaVoucher() override;
    /// Opens the container ("UnlockContainerInstance" of catalog "voucher").
    void PF_KlaimVoucher();

protected:
    void OnVoucherLoaded() override;

private:
    void ShowName();
    bool _onRequest = false;
};
