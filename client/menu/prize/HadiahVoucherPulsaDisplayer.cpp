/*
 * Fills a voucher card with its deadline and the days left, and on a tap creates the redeem form
 * named by the loaded artwork. The base class must have set _voucherReward first, since a tap
 * before that is ignored. _onLoading spans the time from the tap to either callback of
 * MenuTemplateLoader, so one card asks for one form at a time.
 */
#include "client/menu/prize/HadiahVoucherPulsaDisplayer.hpp"

#include <string>

#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/prize/VoucherRedeemDisplayer.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

void HadiahVoucherPulsaDisplayer::SetAttributVoucher(const backend::ItemInstance& item) {
    HadiahVoucherClass::SetAttributVoucher(item);
    if (!item.expiration) return;
    // The deadline is shown in device-local time, while the days left are counted against UTC so
    // that the time zone does not shift them.
    const engine::DateTime expiry = engine::DeviceClock::ToLocal(*item.expiration);
    if (txtBatasWaktu) txtBatasWaktu->SetText(expiry.ToString("dd MMM yyyy - HH:mm:ss"));
    if (txtSisaWaktu) txtSisaWaktu->SetText(std::to_string((*item.expiration - engine::DeviceClock::UtcNow()).Days()));
    if (txtDisplayName) txtDisplayName->SetText(item.displayName);
}

void HadiahVoucherPulsaDisplayer::BtnAction_BukaVoucher() {
    if (_onLoading || !_voucherReward) return;
    HadiahVoucherClass::BtnAction_BukaVoucher();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    _onLoading = true;
    engine::Handle<HadiahVoucherPulsaDisplayer> self(this);
    MenuTemplateLoader::Create(
        _voucherReward->formName, connector ? connector->canvasRootParent.Get() : nullptr,
        [self](engine::GameObject* instance) {
            HadiahVoucherPulsaDisplayer* live = self.Get();
            if (!live) return;
            live->_onLoading = false;
            auto* form = instance->GetComponent<VoucherRedeemDisplayer>();
            if (!form) {
                engine::Log::Error("The redeem form " + live->_voucherReward->formName + " has no VoucherRedeemDisplayer");
                return;
            }
            const backend::ItemInstance& item = live->_voucherItem;
            // The form receives a callback that marks this card redeemed, guarded by the handle
            // because the card may be gone by then. A missing purchase or expiry date is passed as
            // 0.
            form->SetVoucherRewardDisplayer(
                live->_voucherReward,
                [self] {
                    if (self) self->DisableVoucher();
                },
                item.itemInstanceId, item.itemClass, item.itemId, item.displayName,
                item.purchaseDate ? TemporaryData::Date2Timestamp(*item.purchaseDate) : 0,
                item.expiration ? TemporaryData::Date2Timestamp(*item.expiration) : 0);
        },
        [self] {
            if (self) self->_onLoading = false;
        });
}
