/*
 * Loads the player's inventory and shows it as voucher cards and two fixed cashback rows.
 * PF_GetInventory stores the answer in _inventoryContent, and SetContentInventory turns it into
 * cards and then empties it. An answer that arrives while the tab is hidden stays stored until
 * UpdateInventory draws it. _onGetInven marks a running request, so a refresh in the meantime
 * clears the old content but does not send another.
 */
#include "client/menu/prize/HadiahManager.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/prize/CashBackTicketDisplayer.hpp"
#include "client/menu/prize/HadiahVoucherClass.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {
constexpr const char* kCardName = "Voucher";
constexpr const char* kTicketVoucherClass = "VoucherTicket";

// Without loaded configuration the delay is 0, which lets the next refresh through at once.
int RefreshDelay() {
    return DataCenter::configVariable ? DataCenter::configVariable->delayVariable.delayGetPrizeInventory : 0;
}
} // namespace

void HadiahManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(TAB_MENU::HADIAHKU);
}

void HadiahManager::Start() {
    TemporaryData::delay_GetPrizeInventory = RefreshDelay();
    PF_GetInventory();
}

void HadiahManager::ButtonActionRefresh() {
    menu::Click();
    // The remaining wait lives in TemporaryData, outside this object. A refused refresh leaves
    // both the wait and the cards untouched.
    if (TemporaryData::delay_GetPrizeInventory > 0) {
        prize::Popup(fmt::format("Tunggu {0} detik untuk refresh.", TemporaryData::delay_GetPrizeInventory));
        return;
    }
    TemporaryData::delay_GetPrizeInventory = RefreshDelay();
    UpdateInventory();
}

// Clears everything shown first, then draws a stored inventory or requests a new one. Clearing is
// needed because SetContentInventory only adds cards and does not remove old ones.
void HadiahManager::UpdateInventory() {
    if (btnHistory) btnHistory->SetIsOnWithoutNotify(false);
    if (historyPanel) historyPanel->SetActive(false);
    if (itemCashbackGolden) itemCashbackGolden->RefreshCashback();
    if (itemCashbackSilver) itemCashbackSilver->RefreshCashback();
    if (parentContentHadiah)
        for (int i = 0; i < parentContentHadiah->childCount(); ++i) {
            engine::GameObject* child = parentContentHadiah->GetChild(i)->gameObject();
            // Only objects named as cards are removed, so other children of the parent survive.
            // Cards already pending destruction are still listed until the end of the frame;
            // skipping them avoids releasing their asset twice.
            if (child->name != kCardName || child->isDestroyPending()) continue;
            // The asset goes back now; the object goes at the end of the frame.
            if (auto* card = child->GetComponent<HadiahVoucherClass>()) card->ReleaseAssetInstance();
            engine::GameObject::Destroy(child);
        }
    // The running request draws the content itself when it answers, if the tab is active then.
    if (_onGetInven) return;
    if (_inventoryContent) SetContentInventory();
    else PF_GetInventory();
}

void HadiahManager::PF_GetInventory() {
    if (objLoading) objLoading->SetActive(true);
    // Set before the call and cleared first in both callbacks; if it stayed set, UpdateInventory
    // would no longer request or draw.
    _onGetInven = true;
    if (txtInfoGetData) txtInfoGetData->SetText("Mengambil data voucher,\nmohon tuggu ...");
    menu::Click();
    engine::Handle<HadiahManager> self(this);
    backend::Client().GetUserInventory(
        backend::GetUserInventoryRequest{},
        [self](const backend::GetUserInventoryResult& result) {
            HadiahManager* live = self.Get();
            if (!live) return;
            live->_onGetInven = false;
            live->_inventoryContent = result.inventory;
            if (live->gameObject()->activeInHierarchy()) live->SetContentInventory();
        },
        [self](const backend::BackendError& error) {
            HadiahManager* live = self.Get();
            if (!live) return;
            live->_onGetInven = false;
            if (live->txtInfoGetData) live->txtInfoGetData->SetText("Gagal mengambil data, silahkan coba lagi");
            prize::Popup("Error[" + error.errorCodeName + "] : " + prize::Outside(error.errorMessage));
        });
}

// Expects the old cards to be gone. An empty inventory, or one with nothing to show here, ends
// with objZonk visible.
void HadiahManager::SetContentInventory() {
    if (objZonk) objZonk->SetActive(false);
    bool shown = false;
    const std::vector<backend::ItemInstance> items = _inventoryContent.value_or(std::vector<backend::ItemInstance>{});
    for (const backend::ItemInstance& item : items) {
        // Cashback containers are recognised by item id and go to their fixed rows, before the
        // voucher test. If two items share an id, the later one fills the row.
        if (item.itemId == kGoldenCashback || item.itemId == kSilverCashback) {
            auto& row = item.itemId == kGoldenCashback ? itemCashbackGolden : itemCashbackSilver;
            if (item.remainingUses && row) row->SetValue(*item.remainingUses, item.itemInstanceId, item.itemId, item.itemClass);
            shown = true;
            continue;
        }
        // A substring test, so "VoucherTicket" passes as well as other classes containing
        // "Voucher"; the exact class then selects the prefab.
        if (item.itemClass.find("Voucher") == std::string::npos) continue;
        // A voucher the catalog does not list has no artwork or form to open: no card.
        if (!prize::FindItem(DataCenter::catalogVoucher, item.itemId)) continue;
        const bool isTicket = item.itemClass == kTicketVoucherClass;
        const std::optional<engine::Prefab>& prefab = isTicket ? prefabVoucherTiket : prefabVoucherPulsa;
        if (!prefab || !parentContentHadiah) continue;
        engine::GameObject* card = prefab->Instantiate(parentContentHadiah.Get());
        // UpdateInventory finds the cards by this name, so without it they would stay on the next
        // refresh.
        card->name = kCardName;
        if (auto* voucher = card->GetComponent<HadiahVoucherClass>()) voucher->SetAttributVoucher(item);
        shown = true;
    }
    if (objZonk) objZonk->SetActive(!shown);
    if (objLoading) objLoading->SetActive(false);
    // Emptied after drawing, so the next refresh fetches from the server instead of repeating this
    // content.
    _inventoryContent.reset();
}
