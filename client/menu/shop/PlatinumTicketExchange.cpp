/*
 * Confirms and carries out the purchase of one ticket bundle for coin. InitTicket stores the item
 * and its catalog price and shows the panel; the purchase button sends just these through
 * shop::BuyWithCoin. The success callback then books the coin, refreshes the currency display,
 * shows the tickets and reports both amounts. _onProgress is set from the press until either
 * callback, which keeps a panel to one purchase at a time.
 */
#include "client/menu/shop/PlatinumTicketExchange.hpp"

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

void PlatinumTicketExchange::InitTicket(const std::string& itemId) {
    const backend::CatalogItem* item = shop::FindVoucher(itemId);
    // An unknown item and an item without a coin price end the same way: the panel and the bundle
    // it last held stay untouched.
    const std::optional<int> price = item ? shop::CoinPrice(*item) : std::nullopt;
    if (!price) {
        engine::Log::Warning("Platinum bundle " + itemId + " is not sold for Zelto Coin");
        return;
    }
    _itemId = itemId;
    _price = *price;
    if (txtPrice)
        txtPrice->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, DataCenter::GetFormatDecimalNumber(_price), 45));
    if (txtDisplayName) txtDisplayName->SetText(item->displayName);
    // Shown last, when price and name are already filled in.
    gameObject()->SetActive(true);
}

void PlatinumTicketExchange::BtnAction_PurchaseWithMC() {
    menu::Click();
    // A second press before the answer is dropped, as it would send a second purchase.
    if (_onProgress) return;
    _onProgress = true;
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(true);
    // The answer may come after the panel is gone, hence the handle. Item and price are copied, so
    // a later InitTicket for another bundle does not change what this answer books.
    engine::Handle<PlatinumTicketExchange> self(this);
    const std::string itemId = _itemId;
    const int price = _price;
    shop::BuyWithCoin(
        itemId, price,
        [self, itemId, price] {
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
            const backend::CatalogItem* item = shop::FindVoucher(itemId);
            // A bundle without tickets, or an item no longer found, counts as 0 and the rest still
            // runs.
            const int* tickets = item && item->bundle ? item->bundle->bundledVirtualCurrencies.Find("TP") : nullptr;
            const int granted = tickets ? *tickets : 0;
            // With a price of 50 and a bundle of 10 TP, MC falls by 50, the effect gets TP 10, and
            // the reports show a loss of 50 and a gain of 10.
            DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, price, CHANGE_TYPE::DEC);
            MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
            CurrencyEffect::ShowCurrencyEffect(OrderedDict<int>{{"TP", granted}});
            AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, "MC", price, "Exchange");
            AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, "TP", granted, "Exchange");
            // Only this part needs the panel; the booking above happens even if it was destroyed
            // meanwhile.
            if (PlatinumTicketExchange* live = self.Get()) {
                live->_onProgress = false;
                live->gameObject()->SetActive(false);
            }
        },
        [self](const backend::BackendError& error) {
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose("Pembelian gagal : " + error.errorMessage);
            // Nothing was booked and the panel stays open, so clearing the flag lets the player
            // try again.
            if (self) self->_onProgress = false;
        });
}

void PlatinumTicketExchange::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}
