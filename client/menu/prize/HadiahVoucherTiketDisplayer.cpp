/*
 * Opens a ticket voucher's container on the backend and credits the currencies it returns. The
 * name comes from the voucher catalog and is written when the artwork has loaded and again at
 * later enables. A claim holds _onRequest until the backend answers; success turns the card into
 * its redeemed look, an error leaves the button on for another try.
 */
#include "client/menu/prize/HadiahVoucherTiketDisplayer.hpp"

#include "client/menu/prize/PrizeActions.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kVoucherCatalog = "voucher";
// Bytes 20, 73 and 91 of 255, fully opaque.
const engine::Color kRedeemedInk{0.078431375f, 0.28627452f, 0.35686275f, 1.0f};
} // namespace

void HadiahVoucherTiketDisplayer::OnEnable() {
    // Before the artwork has loaded there is nothing to do here; OnVoucherLoaded writes the name
    // then.
    if (_voucherReward) ShowName();
}

void HadiahVoucherTiketDisplayer::OnVoucherLoaded() { ShowName(); }

void HadiahVoucherTiketDisplayer::ShowName() {
    const backend::CatalogItem* entry =
        DataCenter::catalogVoucher ? DataCenter::catalogVoucher->Find(_voucherItem.itemId) : nullptr;
    if (txtQuantity && entry) txtQuantity->SetText(entry->displayName);
}

void HadiahVoucherTiketDisplayer::BtnAction_BukaVoucher() {
    HadiahVoucherClass::BtnAction_BukaVoucher();
    PF_KlaimVoucher();
}

void HadiahVoucherTiketDisplayer::PF_KlaimVoucher() {
    // The wait overlay covers the card; this guards a tap in the same frame.
    if (_onRequest) return;
    _onRequest = true;
    prize::Wait(true);
    engine::Handle<HadiahVoucherTiketDisplayer> self(this);
    backend::Client().UnlockContainerInstance(
        backend::UnlockContainerInstanceRequest{.catalogVersion = std::string(kVoucherCatalog),
                                                .containerItemInstanceId = _voucherItem.itemInstanceId},
        [self](const backend::UnlockContainerItemResult& result) {
            prize::Wait(false);
            // Credited before the handle is checked: the container is already opened, so the
            // player must be paid even when the card is gone.
            prize::Credit(result.virtualCurrency, "VoucherPrize");
            if (HadiahVoucherTiketDisplayer* live = self.Get()) {
                live->_onRequest = false;
                live->DisableVoucher();
                if (live->txtQuantity) live->txtQuantity->color = kRedeemedInk;
            }
        },
        [self](const backend::BackendError& error) {
            if (self) self->_onRequest = false;
            prize::Popup(fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName));
        });
}
