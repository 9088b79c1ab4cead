/*
 * Handles the shop tab's buttons: voucher classes, missions, referral, survey and outside links.
 * The buttons that create panels share _isDoneInstantiate, which Start sets; while it is false a
 * press gives the click and nothing more. The referral and survey canvases are kept and shown
 * again through OpenKeptCanvas, while the voucher and mission panels are created anew on each
 * press.
 */
#include "client/menu/shop/ShopManager.hpp"

#include <cctype>
#include <cstdio>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/menu/shop/TukarZeltoKoinDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"

namespace {

// Keeps ASCII letters, digits and the four marks below, and writes every other byte as a percent
// sign and two hex digits: "+62 8" becomes "%2B62%208". It works by bytes, so a UTF-8 character of
// two bytes gives two groups.
std::string PercentEncode(const std::string& text) {
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and a byte above 127 would
    // otherwise be printed with too many hex digits.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // Three characters and the closing null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

void ShopManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(TAB_MENU::TOKO);
}

void ShopManager::Start() {
    _isDoneInstantiate = true;
    if (contentPlatinumTicket) contentPlatinumTicket->SetActive(DataCenter::shopData.activatePlatinumTicket);
    CheckRedNotif();
}

void ShopManager::CheckRedNotif() {
    // Only turns the mark on; BtnAction_Survey takes it off.
    if (redNotifSurvey && DataCenter::playerInfo.IsNewSurvey()) redNotifSurvey->SetActive(true);
}

void ShopManager::BtnAction_BuyVoucher(int indexChild) {
    menu::Click();
    if (!_isDoneInstantiate) return;
    // With three buttons the indexes 0 to 2 pass; an empty handle in the list is refused like a
    // wrong index.
    if (indexChild < 0 || indexChild >= static_cast<int>(listVoucherExchange.size()) || !listVoucherExchange[indexChild]) {
        engine::Log::Warning("Shop: no voucher class button " + std::to_string(indexChild));
        return;
    }
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // Checked before the flag is lowered, so that this return cannot leave the shop's buttons
    // blocked.
    if (!connector || !refPanelBeliVoucher.IsValid()) return;
    _isDoneInstantiate = false;
    ui::Image* button = listVoucherExchange[indexChild].Get();
    // The button object's name is the voucher class and its sprite the banner, so renaming the
    // object changes what the panel is told to show.
    const std::string voucherClass = button->gameObject()->name;
    const std::string banner = button->sprite;
    engine::GameObject* panel = refPanelBeliVoucher.Instantiate(connector->canvasRootParent.Get());
    if (auto* exchange = panel ? panel->GetComponent<TukarZeltoKoinDisplayer>() : nullptr)
        exchange->SetVoucher(voucherClass, banner);
    // Instantiate returns the panel directly, so the flag is raised again here, even when no panel
    // came back; CreateGuarded is handed the flag instead.
    _isDoneInstantiate = true;
}

void ShopManager::BtnAction_OpenAdjoe() {
    menu::Click();
    if (!_isDoneInstantiate) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    // No callback is given, so the created panel is not stored here.
    MenuTemplateLoader::CreateGuarded(AddressLocationMenu::locPrefabMission, connector->canvasRootParent.Get(), this,
                                      &ShopManager::_isDoneInstantiate, nullptr);
}

// The member pointer names the field that keeps the canvas, which lets referral and survey share
// this code. If the kept canvas has been destroyed, its handle gives null and a new one is
// created.
void ShopManager::OpenKeptCanvas(const std::optional<content::ResourceLocation>& location,
                                 engine::Handle<engine::GameObject> ShopManager::*slot) {
    if (engine::GameObject* kept = (this->*slot).Get()) {
        kept->SetActive(true);
        return;
    }
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    MenuTemplateLoader::CreateGuarded(location, connector->canvasRootParent.Get(), this, &ShopManager::_isDoneInstantiate,
                                      [slot](ShopManager& shop, engine::GameObject* canvas) {
                                          shop.*slot = canvas;
                                          canvas->SetActive(true);
                                      });
}

void ShopManager::BtnAction_Referal() {
    menu::Click();
    if (!_isDoneInstantiate) return;
    OpenKeptCanvas(AddressLocationMenu::locReferal, &ShopManager::_canvasReferal);
}

void ShopManager::BtnAction_Survey() {
    menu::Click();
    if (!_isDoneInstantiate) return;
    OpenKeptCanvas(AddressLocationMenu::locSurvey, &ShopManager::_canvasSurvey);
    // The mark goes off with the press itself, without waiting for the canvas to be created.
    if (redNotifSurvey && redNotifSurvey->activeSelf()) redNotifSurvey->SetActive(false);
}

void ShopManager::BtnAction_OpenLinkURL(const std::string& url) {
    menu::Click();
    if (!url.empty()) engine::Application::OpenURL(url);
}

// The phone is encoded because a plain "+" in a query is commonly read as a space: "+62" is sent
// as "%2B62". The base goes in unchanged and must not carry a query of its own.
std::string ShopManager::WhatsappLink(const std::string& base, const std::string& phone) {
    return base + "?phone=" + PercentEncode(phone);
}

void ShopManager::BtnAction_WhatsappContact() {
    menu::Click();
    const std::string phone = DataCenter::configVariable ? DataCenter::configVariable->whatsappContact : std::string();
    engine::Application::OpenURL(WhatsappLink(whatsappBaseUrl, phone));
}

void ShopManager::BtnAction_SoundClick() { menu::Click(); }
