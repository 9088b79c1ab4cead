/*
 * Drives one row of the exchange list: what it shows, whether it may be bought and what must hold
 * before the panel asks for confirmation. SetAttribut reads the voucher's limit from the catalog's
 * custom data and compares it with the player's inventory, where holding the limiter item means
 * the voucher was bought. A press goes from BtnAction_KonfirmasiBeli, past an optional question,
 * to BuyItem, which checks coin, phone and e-mail and then hands over to the live panel. After a
 * successful purchase the panel calls back, and the row records the limit locally.
 */
#include "client/menu/shop/VoucherExchangeUnit.hpp"

#include <algorithm>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUpDownManager.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/menu/shop/TukarZeltoKoinDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Shared by the registration in the constructor and the delayed Invoke; the two must use the same
// name for the call to arrive.
constexpr const char* kBuyItem = "BuyItem";

std::string EveryDays(int days) { return "*Hanya dapat dibeli " + std::to_string(days) + " hari sekali."; }

// The yes of the phone and e-mail questions: the profile, in place of the exchange panel.
void OpenProfileInstead() {
    // The panel is closed through its own button action, so the pending purchase action is dropped
    // and the hidden frame is shown again.
    if (auto* tabs = engine::GameObject::FindObjectOfType<MenuUpDownManager>()) tabs->BtnAction_OpenProfile();
    if (TukarZeltoKoinDisplayer* panel = TukarZeltoKoinDisplayer::FirstLive()) panel->BtnAction_Close();
}

} // namespace

VoucherExchangeUnit::VoucherExchangeUnit() { DefineInvokable(kBuyItem, [this] { BuyItem(); }); }

// Expects an inactive row and activates it on each path but one. The old limit is cleared first,
// so a voucher without custom data can't inherit it.
void VoucherExchangeUnit::SetAttribut(const std::string& id, const std::string& name, unsigned int price) {
    _limiterData = {};
    _voucherID = id;
    _price = static_cast<int>(price);
    if (txtNama) txtNama->SetText(name);
    if (txtPrice)
        txtPrice->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, DataCenter::GetFormatDecimalNumber(_price), 45));

    const backend::CatalogItem* item = shop::FindVoucher(id);
    if (!item || item->customData.empty()) {
        gameObject()->SetActive(true);
        return;
    }
    std::string why;
    if (!jsonrecord::ParseRecord(item->customData, _limiterData, &why)) {
        // Custom data that is not a limit (another record, or damaged) leaves the voucher unlimited.
        engine::Log::Warning("Voucher " + id + " has no readable limit: " + why);
        // A failed parse may have filled some fields already; resetting them keeps half a limit
        // from being applied.
        _limiterData = {};
    }
    if (_limiterData.limiterID.empty()) {
        gameObject()->SetActive(true);
        return;
    }

    const auto& inventory = DataCenter::playerInfo.playerInventory;
    // Ownership of the limiter item, not of the voucher itself, marks the limit as used.
    const auto held = std::find_if(inventory.begin(), inventory.end(),
                                   [&](const backend::ItemInstance& owned) { return owned.itemId == _limiterData.limiterID; });
    std::string limitLine;
    if (held != inventory.end()) {
        // A negative buyLimitDays with the limiter held leaves the row inactive, so the voucher
        // drops out of the list. With 0 or more the row is shown with its button disabled.
        if (_limiterData.buyLimitDays < 0) return;
        if (btnBuy) btnBuy->interactable = false;
        limitLine = held->expiration
                        ? "Tersedia : " + engine::DeviceClock::ToLocal(*held->expiration).ToString("dd MMM yyyy - HH:mm:ss ")
                        : EveryDays(_limiterData.buyLimitDays);
    } else {
        // Limit not used yet: 7 days gives "*Hanya dapat dibeli 7 hari sekali.", while 0 or a
        // negative number falls back to the catalog's own limitInfo text.
        limitLine = _limiterData.buyLimitDays < 1 ? _limiterData.limitInfo : EveryDays(_limiterData.buyLimitDays);
    }
    if (txtLimit) {
        txtLimit->SetText(limitLine);
        txtLimit->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
}

void VoucherExchangeUnit::BtnAction_KonfirmasiBeli() {
    menu::Click();
    if (_limiterData.limitInfoDetail.empty()) {
        BuyItem();
        return;
    }
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    engine::Handle<VoucherExchangeUnit> self(this);
    global->ShowPopUpYesNo(
        _limiterData.limitInfoDetail,
        [self] {
            // BuyItem may open another popup, so it runs 0.1 seconds after the answer instead of
            // inside this popup's callback. The handle covers a row destroyed in the meantime.
            if (self) self->Invoke(kBuyItem, 0.1f);
        },
        nullptr);
}

void VoucherExchangeUnit::BuyItem() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    const PlayerInfo& player = DataCenter::playerInfo;
    // The checks stop at the first failure, so one popup appears at a time. A balance equal to the
    // price is enough: 500 coins buy a voucher of 500.
    if (player.playerCurrency.GetCurrencyValue(CURRENCY::MC) < _price) {
        global->ShowPopUpClose("Zelto Coin kamu tidak cukup.");
        return;
    }
    if (player.phoneData.crrNumber.empty()) {
        global->ShowPopUpYesNo("Kamu belum mengisi nomor handphone,\nsilahkan isi di bagian menu profil.\ningin perbarui sekarang ?",
                               OpenProfileInstead, nullptr);
        return;
    }
    if (player.playerEmail.empty()) {
        global->ShowPopUpYesNo("Kamu belum mengisi email,\nsilahkan isi di bagian menu profil.\ningin perbarui email sekarang ?",
                               OpenProfileInstead, nullptr);
        return;
    }
    TukarZeltoKoinDisplayer* panel = TukarZeltoKoinDisplayer::FirstLive();
    if (!panel) return;
    panel->ConfirmBuy(_voucherID, _price);
    // Only a row with a limiter leaves a follow-up. It is stored on the panel's class and runs
    // when the backend has accepted the purchase, so a cancelled one doesn't use up the limit.
    if (!_limiterData.limiterID.empty()) {
        engine::Handle<VoucherExchangeUnit> self(this);
        TukarZeltoKoinDisplayer::BuyCallback = [self] {
            if (self) self->BuyCallback();
        };
    }
}

void VoucherExchangeUnit::BuyCallback() {
    if (btnBuy) btnBuy->interactable = false;
    backend::ItemInstance limit;
    limit.itemId = _limiterData.limiterID;
    DataCenter::playerInfo.playerInventory.push_back(std::move(limit));
}
