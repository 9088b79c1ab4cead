/*
 * Asks the web endpoint for the vouchers claimed in the chosen month and year and lays them out as
 * rows. A check hides the old rows, then FB_GetHistoryVoucher locks the button, posts the request
 * and fills the rows from the answer. Finish unlocks the button on both the answer and the failure
 * path, so every exit that still has a live panel must pass through it.
 */
#include "client/menu/prize/HistoryHadiahManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/prize/HistoryVoucherUnit.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"

namespace {
// Gives an empty string for a missing dropdown or a value outside its options, which
// BtnAction_CheckHistory then refuses with a pop-up.
std::string Chosen(const engine::Handle<ui::Dropdown>& dropdown) {
    if (!dropdown) return {};
    const int i = dropdown->value();
    return i >= 0 && i < static_cast<int>(dropdown->options.size()) ? dropdown->options[i].text : std::string();
}
} // namespace

void HistoryHadiahManager::BtnAction_openHistory(bool open) {
    menu::Click();
    if (objPanelHistory) objPanelHistory->SetActive(open);
    if (arrowSign) arrowSign->localEulerAngles.z = open ? 90.0f : -90.0f;
}

void HistoryHadiahManager::BtnAction_CheckHistory() {
    menu::Click();
    _dropBulan = Chosen(dropBulan);
    _dropTahun = Chosen(dropTahun);
    if (_dropBulan.empty() || _dropTahun.empty()) {
        prize::Popup("Bulan atau tahun tidak boleh kosong.");
        return;
    }
    // Rows are hidden, not destroyed, so that the answer can reuse them; SetVoucher shows the ones
    // it fills again.
    if (contentParent)
        for (int i = 0; i < contentParent->childCount(); ++i) contentParent->GetChild(i)->gameObject()->SetActive(false);
    FB_GetHistoryVoucher();
}

void HistoryHadiahManager::FB_GetHistoryVoucher() {
    if (_isOnProgress) return;
    if (btnCekHistory) btnCekHistory->interactable = false;
    if (objLoading) objLoading->SetActive(true);
    if (objZonk) objZonk->SetActive(false);
    _isOnProgress = true;
    // The endpoint gets the dropdown texts themselves, month first: "Mei" and "2026" become
    // "Mei-2026".
    const Json body{{"playerID", DataCenter::playerInfo.playfabID}, {"datePath", _dropBulan + "-" + _dropTahun}};
    engine::Handle<HistoryHadiahManager> self(this);
    prize::PostEnvelope(
        DataCenter::urlDefinition.URL_GetHistoryVoucher, body.dump(),
        [self](const BasicResponFirebase& answer) {
            HistoryHadiahManager* live = self.Get();
            if (!live) return;
            if (live->objLoading) live->objLoading->SetActive(false);
            if (!answer.IsSuccess()) {
                prize::Popup("Error[FS] : " + prize::Outside(answer.message));
                live->Finish();
                return;
            }
            VoucherHistoryJSON history;
            std::string why;
            // An empty detail is not parsed: it counts as an empty history and ends at objZonk.
            if (!answer.detail.empty() && !jsonrecord::ParseRecord(answer.detail, history, &why))
                engine::Log::Warning("The prize history cannot be read: " + why);
            if (history.voucherList.empty()) {
                if (live->objZonk) live->objZonk->SetActive(true);
            } else if (live->contentParent) {
                for (size_t i = 0; i < history.voucherList.size(); ++i) {
                    engine::Transform* parent = live->contentParent.Get();
                    // The child at index i is reused when it exists, otherwise the prefab adds
                    // one. With 3 children and 5 vouchers, indexes 0 to 2 are refilled and 3 and 4
                    // are created, childCount growing with each.
                    engine::GameObject* row = static_cast<int>(i) < parent->childCount()
                                                  ? parent->GetChild(static_cast<int>(i))->gameObject()
                                                  : (live->prefabRow ? live->prefabRow->Instantiate(parent) : nullptr);
                    if (auto* unit = row ? row->GetComponent<HistoryVoucherUnit>() : nullptr) unit->SetVoucher(history.voucherList[i]);
                }
            }
            live->Finish();
        },
        [self](const std::string& failure) {
            HistoryHadiahManager* live = self.Get();
            if (!live) return;
            if (live->objLoading) live->objLoading->SetActive(false);
            prize::Popup("Error[HTTP] : " + prize::Outside(failure));
            live->Finish();
        });
}

void HistoryHadiahManager::Finish() {
    _isOnProgress = false;
    if (btnCekHistory) btnCekHistory->interactable = true;
}
