/*
 * Fills one bundle button from its voucher catalog item and handles its presses. SetPriceMC builds
 * on SetPriceIAP, which parses the item's custom data into _platinumBundleData, and leaves the
 * coin price in _price for the balance check. The purchase itself is passed on to the live
 * IAPShopManager or its exchange panel.
 */
#include "client/menu/shop/IAPButtonDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/shop/IAPShopManager.hpp"
#include "client/menu/shop/PlatinumTicketExchange.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

bool IAPButtonDisplayer::SetPriceIAP() {
    const backend::CatalogItem* item = shop::FindVoucher(itemID);
    std::string why = "not in catalog voucher";
    // For a missing item the test stops before parsing and the first reason is logged; otherwise
    // the parser can put its own reason into why.
    if (!item || !jsonrecord::ParseRecord(item->customData, _platinumBundleData, &why)) {
        engine::Log::Warning("Platinum bundle " + itemID + ": " + why);
        return false;
    }
    if (txtDisplayName)
        txtDisplayName->SetText(DataCenter::GetFormatStringCurrency(
            CURRENCY::TP, DataCenter::GetFormatDecimalNumber(_platinumBundleData.ticketValue), 82));
    return true;
}

void IAPButtonDisplayer::SetPriceMC() {
    if (!SetPriceIAP()) return;
    // The lookup can be dereferenced because SetPriceIAP has just found the same item.
    const std::optional<int> price = shop::CoinPrice(*shop::FindVoucher(itemID));
    if (!price) {
        // The ticket count is already shown at this point, while _price and the other texts keep
        // their former values.
        engine::Log::Warning("Platinum bundle " + itemID + " has no Zelto Coin price");
        return;
    }
    _price = *price;
    if (txtPriceMC)
        txtPriceMC->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, DataCenter::GetFormatDecimalNumber(_price), 45));
    if (txtDiscountPercent) txtDiscountPercent->SetText(std::to_string(_platinumBundleData.discountPercent) + "%");
    if (txtOriginalValue) txtOriginalValue->SetText(DataCenter::GetFormatDecimalNumber(_platinumBundleData.originalPrice));
}

void IAPButtonDisplayer::BtnAction_BuyTPWithMC() {
    menu::Click();
    // An exact balance is enough: with a price of 100, a balance of 100 goes on and 99 gets the
    // pop-up. InitTicket then reads the price from the catalog again and does not take _price.
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC) < _price) {
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose("Zelto Coin kamu tidak cukup.");
        return;
    }
    if (IAPShopManager* section = IAPShopManager::FirstLive())
        if (section->paltinumExchange) section->paltinumExchange->InitTicket(itemID);
}

void IAPButtonDisplayer::BtnAction_BuyIAP() {
    if (IAPShopManager* section = IAPShopManager::FirstLive()) section->BtnAction_BuyIAP(itemID);
}
