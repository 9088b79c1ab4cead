/*
 * Runs the platinum-ticket section: it hides a starter pack already owned, fills the bundle
 * buttons under IAPScriptParent and completes store purchases from the journal. For those it hands
 * two callbacks to HistoryBackupManager and starts the validation. The shop code that comes back
 * leads to a store item, then to its voucher item and the currencies bundled in it. The
 * re-validation button follows the journal, checked on each enable and through the second
 * callback.
 */
#include "client/menu/shop/IAPShopManager.hpp"

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/global/HistoryBackupManager.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/shop/IAPButtonDisplayer.hpp"
#include "client/menu/shop/PlatinumTicketExchange.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"

// Searches anew on each call and keeps nothing, so a caller must test for null every time.
IAPShopManager* IAPShopManager::FirstLive() { return engine::GameObject::FindObjectOfType<IAPShopManager>(); }

void IAPShopManager::OnEnable() { CheckValidPurchase(); }

void IAPShopManager::Start() {
    if (DataCenter::playerInfo.playerShopData.IsPurchasedStarterPack() && objStarterPack) objStarterPack->SetActive(false);
    _isOnPriceLoad = true;
    SetPriceItem(false);
}

void IAPShopManager::CheckValidPurchase() {
    const HistoryBackupManager* journal = HistoryBackupManager::Instance.Get();
    // The button is disabled, not hidden, and a missing journal counts as an empty one.
    if (btnRevalidateIAP) btnRevalidateIAP->interactable = journal && !journal->historyIAP.empty();
}

void IAPShopManager::SetPriceItem(bool isIAP) {
    if (!IAPScriptParent) return;
    for (engine::Transform* child : IAPScriptParent->children()) {
        auto* button = child->gameObject()->GetComponent<IAPButtonDisplayer>();
        // Children without the displayer component are passed over, so other objects may share the
        // parent.
        if (!button) continue;
        if (isIAP) button->SetPriceIAP();
        else button->SetPriceMC();
    }
}

void IAPShopManager::BtnAcrion_RevalidateIAP() {
    menu::Click();
    HistoryBackupManager* journal = HistoryBackupManager::Instance.Get();
    if (!journal) return;
    // The callbacks stay in the journal and can outlive this section, so they hold a handle and
    // not `this`; after the section is destroyed they do nothing.
    engine::Handle<IAPShopManager> self(this);
    journal->OnSuccessPurchase = [self](int code) {
        if (self) self->OnRevalidateSuccess(code);
    };
    journal->OnCheckValidPurchase = [self] {
        if (self) self->CheckValidPurchase();
    };
    // Called last, so that the validation finds both callbacks of this section in place.
    journal->PF_ValidatePurchase();
}

void IAPShopManager::OnRevalidateSuccess(int code) {
    // Unlocks the shop before the lookups, so that the early returns below do not leave its
    // controls disabled.
    SetCanvasGroupShop(true);
    const StoreUnitItem* store = DataCenter::shopData.GetStoreItem(code);
    if (!store) {
        engine::Log::Error("Shop: a finished store purchase has shop code " + std::to_string(code) +
                           ", which the title's store list lacks; nothing is granted");
        return;
    }
    const backend::CatalogItem* item = shop::FindVoucher(store->itemId);
    if (!item) {
        engine::Log::Error("Shop: store item " + store->itemId + " is not in catalog voucher; nothing is granted");
        return;
    }
    // An item without a bundle leaves this empty; the pop-up still appears. The closing callback
    // captures a copy, since it runs after this method has returned.
    OrderedDict<int> contents;
    if (item->bundle)
        for (const auto& [currency, amount] : item->bundle->bundledVirtualCurrencies) contents.Set(currency, amount);
    // Matches the lowercase word "starter" anywhere in the item id, so an id with that word hides
    // the offer whatever else it holds.
    if (store->itemId.find("starter") != std::string::npos && objStarterPack) objStarterPack->SetActive(false);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->ShowPopUpClose("Pembelian : [" + store->displayName + "]\nBerhasil!!",
                               [contents] { CurrencyEffect::ShowCurrencyEffect(contents); });
    AnalyticEventModel::SendIAPTrackerData(store->itemId, "Success");
}

// Both flags change together: one disables the controls, the other decides whether the group
// catches touches at all.
void IAPShopManager::SetCanvasGroupShop(bool value) {
    if (!canvasShopGroup) return;
    canvasShopGroup->interactable = value;
    canvasShopGroup->blocksRaycasts = value;
}

void IAPShopManager::BtnAction_BuyIAP(const std::string&) { menu::Click(); }

void IAPShopManager::BtnAction_BtnRetryInitIAP() {
    menu::Click();
    _isOnPriceLoad = true;
}

void IAPShopManager::ConfirmTicketPlatinum(const std::string& itemId) {
    if (paltinumExchange) paltinumExchange->InitTicket(itemId);
}
