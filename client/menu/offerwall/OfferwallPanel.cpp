/*
 * Takes over the menu header while an offer-wall panel is enabled, and compares the backend wallet
 * with the local copy on request. OnEnable installs the back action and hides the currency bar;
 * ButtonActionBack undoes both before it releases the panel. CheckBalance gets its answer
 * asynchronously, so it reaches the panel through a handle and looks up the global scene object
 * again when the reply arrives.
 */
#include "client/menu/offerwall/OfferwallPanel.hpp"

#include "client/ads/AdsBannerPlacement.hpp"
#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/popup/PopupRewardCurrency.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"

namespace {

void ShowCurrencyBar(bool value) {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get())
        if (connector->imgPanelUpCurrency) connector->imgPanelUpCurrency->SetEnabled(value);
}

} // namespace

void OfferwallPanel::OnEnable() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    // The connector keeps the callback and may outlast the panel, so the callback holds a handle
    // that tests false once the panel is gone.
    engine::Handle<OfferwallPanel> self(this);
    connector->SetButtonBack([self] {
        if (self) self->ButtonActionBack();
    });
    ShowCurrencyBar(false);
}

void OfferwallPanel::ButtonActionBack() {
    menu::Click();
    ShowCurrencyBar(true);
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->DisableButtonBack();
    if (AppLovinManager* ads = AppLovinManager::Instance())
        if (ads->appLovinBanner) ads->appLovinBanner->ShowHideBannerAds(true, AdsBannerPlacement::MainMenu);
    // This comes last because it gives up the object this method belongs to.
    menu::ReleaseInstance(gameObject());
}

void OfferwallPanel::PF_GetCurrency() {
    menu::Click();
    CheckBalance();
}

void OfferwallPanel::CheckBalance() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(true);
    shop::NoteBackendCall("GetUserInventory");
    engine::Handle<OfferwallPanel> self(this);
    backend::Client().GetUserInventory(
        backend::GetUserInventoryRequest{},
        [self](const backend::GetUserInventoryResult& result) {
            // A wallet without a TG entry gives null and no reward. Otherwise only a surplus
            // counts: 12 on the server against 9 locally passes 3 to the pop-up, while 9 against 9
            // passes nothing.
            const int* server = result.virtualCurrency.Find("TG");
            const int local = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
            if (server && *server > local)
                if (OfferwallPanel* live = self.Get())
                    if (live->popupReward) live->popupReward->SetReward(*server - local);
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
        },
        [](const backend::BackendError&) {
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose("Silahkan coba beberapa saat lagi.");
        });
}
