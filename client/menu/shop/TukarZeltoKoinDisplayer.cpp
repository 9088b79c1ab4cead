/*
 * Runs the exchange of coin for vouchers of one class, from the list to the backend's answer.
 * SetVoucher creates the rows; a pressed row hands its id and price to ConfirmBuy, and the yes
 * button sends that stored pair to shop::BuyWithCoin. The answer arrives in one of two lambdas,
 * which may outlive the panel and so reach it through a handle. A limited row leaves its follow-up
 * in the static BuyCallback, which a success runs once and a close or cancel drops. The shop tab
 * and the frame are hidden on enable and come back in BtnAction_Close.
 */
#include "client/menu/shop/TukarZeltoKoinDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/shop/ShopCatalog.hpp"
#include "client/menu/shop/VoucherExchangeUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Switches the tab and the header and footer together; without a connector, or with one of the
// canvases absent, the rest is left as it is.
void ShowShopFrame(bool value) {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasShop) connector->CanvasShop->SetActive(value);
    if (connector->CanvasUpDown) connector->CanvasUpDown->SetActive(value);
}

} // namespace

TukarZeltoKoinDisplayer* TukarZeltoKoinDisplayer::FirstLive() {
    return engine::GameObject::FindObjectOfType<TukarZeltoKoinDisplayer>();
}

void TukarZeltoKoinDisplayer::OnEnable() { ShowShopFrame(false); }

void TukarZeltoKoinDisplayer::Start() { RefreshCoin(); }

// Shows the locally held wallet and asks no backend, so after a purchase it must run once the
// price has been deducted there.
void TukarZeltoKoinDisplayer::RefreshCoin() {
    if (txtZeltoCoin)
        txtZeltoCoin->SetText(DataCenter::GetFormatDecimalNumber(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC)));
}

// Expects a freshly created panel: rows are added without removing earlier ones, and a title once
// shown isn't hidden again. A second call with another class would mix both lists.
void TukarZeltoKoinDisplayer::SetVoucher(const std::string& voucherClass, const std::string& banner) {
    for (const auto& image : {imgBannerListVoc, imgBannerConfirm, imgBannerSuccess})
        if (image) image->sprite = banner;
    bool created = false;
    for (const std::string& id : DataCenter::shopData.listVoucher) {
        const backend::CatalogItem* item = shop::FindVoucher(id);
        if (!item) {
            engine::Log::Warning("Shop voucher " + id + " is not in catalog voucher; not listed");
            continue;
        }
        if (item->itemClass != voucherClass) continue;
        const std::optional<int> price = shop::CoinPrice(*item);
        // A negative price has to be stopped before the cast below, where -1 would turn into
        // 4294967295. Zero passes and is listed.
        if (!price || *price < 0) {
            engine::Log::Warning("Shop voucher " + id + " has no Zelto Coin price; not listed");
            continue;
        }
        engine::GameObject* row = objVoucherUnit.Instantiate(voucherParent ? voucherParent.Get() : transform());
        if (auto* unit = row ? row->GetComponent<VoucherExchangeUnit>() : nullptr) {
            unit->SetAttribut(id, item->displayName, static_cast<unsigned int>(*price));
            created = true;
        }
    }
    if (objZonk && !created) objZonk->SetActive(true);
    if (titleParent)
        if (engine::Transform* title = titleParent->Find(voucherClass)) title->gameObject()->SetActive(true);
}

// Stores the choice and opens the dialog; nothing is bought yet. The stored pair is what the yes
// button reads, so it has to be set before the dialog can be pressed.
void TukarZeltoKoinDisplayer::ConfirmBuy(const std::string& id, int price) {
    _voucherID = id;
    _price = price;
    if (panelKonfirmasiBeli) panelKonfirmasiBeli->SetActive(true);
}

// Releasing the instance comes last, after the frame is visible again and the pending row action
// has been dropped.
void TukarZeltoKoinDisplayer::BtnAction_Close() {
    BuyCallback = nullptr;
    menu::Click();
    ShowShopFrame(true);
    menu::ReleaseInstance(gameObject());
}

void TukarZeltoKoinDisplayer::BtnAction_CancelBuy() {
    BuyCallback = nullptr;
    menu::Click();
    if (panelKonfirmasiBeli) panelKonfirmasiBeli->SetActive(false);
}

void TukarZeltoKoinDisplayer::BtnAction_OKSuccess() {
    menu::Click();
    if (panelBerhasil) panelBerhasil->SetActive(false);
}

void TukarZeltoKoinDisplayer::BtnAction_PF_BuyEmoney() {
    menu::Click();
    // A second press while the backend is still answering would buy twice; both outcomes clear the
    // flag on a panel that is still alive.
    if (_onProgress) return;
    _onProgress = true;
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(true);
    shop::NoteBackendCall("PurchaseItem");
    engine::Handle<TukarZeltoKoinDisplayer> self(this);
    // Copied so that the amount deducted on success is the amount sent, even if _price has changed
    // by then. With 1200 coins and a price of 500 the local wallet ends at 700.
    const int price = _price;
    shop::BuyWithCoin(
        _voucherID, price,
        [self, price] {
            // The backend took the coin: mirrored locally whether or not the panel is still open.
            DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, price, CHANGE_TYPE::DEC);
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->SetPopupWait(false);
            if (TukarZeltoKoinDisplayer* live = self.Get()) {
                if (live->panelKonfirmasiBeli) live->panelKonfirmasiBeli->SetActive(false);
                if (live->panelBerhasil) live->panelBerhasil->SetActive(true);
                live->RefreshCoin();
                live->_onProgress = false;
            }
            // Runs before it is cleared below, and outside the check for a live panel; the row's
            // lambda tests its own handle.
            if (BuyCallback) BuyCallback();
            if (MenuUIConnector* connector = MenuUIConnector::Instance.Get())
                if (connector->redNotifPrize) connector->redNotifPrize->SetActive(true);
            BuyCallback = nullptr;
            // The header's counters read the wallet again.
            MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
            AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, "MC", price, "BuyVoucher");
        },
        [self](const backend::BackendError& error) {
            // No coin is deducted and the confirmation stays open. BuyCallback is kept too, so
            // another press of yes can still finish a limited purchase properly.
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
                global->ShowPopUpClose("Pembelian gagal : " + error.errorMessage);
            if (self) self->_onProgress = false;
        });
}
