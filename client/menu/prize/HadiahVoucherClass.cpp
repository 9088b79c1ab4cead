/*
 * Finds a voucher's catalog entry, loads its artwork asynchronously and reveals the card only once
 * that has succeeded. A successful load also subscribes the card to the menu's release broadcast;
 * the broadcast and destruction both end in ReleaseAssetInstance, which undoes the load and the
 * subscription. Derived cards add their texts through SetAttributVoucher or OnVoucherLoaded.
 */
#include "client/menu/prize/HadiahVoucherClass.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void HadiahVoucherClass::OnDestroy() { ReleaseAssetInstance(); }

void HadiahVoucherClass::BtnAction_BukaVoucher() { menu::Click(); }

void HadiahVoucherClass::SetAttributVoucher(const backend::ItemInstance& item) {
    _voucherItem = item;
    const backend::CatalogItem* entry = prize::FindItem(DataCenter::catalogVoucher, item.itemId);
    if (!entry) return;  // not listed: the card stays hidden
    _assetKey = entry->itemImageUrl;
    _load = content::ContentCatalog::Main().LoadAssetAsync<VoucherReward>(_assetKey);
    engine::Handle<HadiahVoucherClass> self(this);
    _load->OnCompleted([self](engine::AsyncOperation& op) {
        // The load can finish after the card is destroyed, so the callback goes through the handle
        // instead of this.
        HadiahVoucherClass* live = self.Get();
        if (!live) return;
        // _load is empty here when the card was released while still loading; it then stays
        // hidden.
        if (op.Status() != engine::AsyncStatus::Succeeded || !live->_load || !live->_load->Result()) {
            engine::Log::Warning("Voucher " + live->_voucherItem.itemId + " has no artwork " + live->_assetKey);
            return;
        }
        live->_voucherReward = live->_load->Result();
        if (live->imgVoucher) live->imgVoucher->sprite = live->_voucherReward->iconVoucher.key;
        live->gameObject()->SetActive(true);
        live->_releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
            if (self) self->ReleaseAssetInstance();
        });
        live->OnVoucherLoaded();
    });
}

void HadiahVoucherClass::DisableVoucher() {
    if (btnVoucher) btnVoucher->interactable = false;
    if (objRedem) objRedem->SetActive(true);
}

void HadiahVoucherClass::ReleaseAssetInstance() {
    // After a reset of the catalogue (a new run) there is nothing left to give back.
    if (_load && content::ContentCatalog::Main().LiveLoadCount(_assetKey) > 0) content::ContentCatalog::Main().Release(_load);
    _load.reset();
    // The handle is 0 until the artwork has loaded; clearing it again makes a second call do
    // nothing, as when destruction follows the broadcast.
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}
