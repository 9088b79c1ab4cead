// The tab is a column under the header: the voucher-class buttons, the
// platinum-ticket section and the contact row. The exchange panel covers the
// whole screen (it hides the tab and the header while it lives).
#include "client/menu/shop/ShopTemplates.hpp"

#include <string>
#include <utility>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/shop/IAPButtonDisplayer.hpp"
#include "client/menu/shop/IAPShopManager.hpp"
#include "client/menu/shop/PlatinumTicketExchange.hpp"
#include "client/menu/shop/ShopManager.hpp"
#include "client/menu/shop/TukarZeltoKoinDisplayer.hpp"
#include "client/menu/shop/VoucherExchangeUnit.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

const Color kCard = Color::FromBytes(255, 255, 255);
const Color kPlatinum = Color::FromBytes(70, 90, 140);

// Wraps ui::CreateText so that a label needs only its place, text and size. The colour falls back
// to menu::kInk and the alignment to centre, so text that should read from the left has to pass
// ui::TextAlignment::Left itself.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = menu::kInk, ui::TextAlignment alignment = ui::TextAlignment::Center) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = color});
}

// Anchors and pivots a rect at the top centre of its parent: y places the top edge and must be
// negative to go down, x shifts the centre sideways. Top(-230, 300, 50, -160) starts 230 below the
// parent's top, ends at 280 and is centred 160 left of the middle.
RectSpec Top(float y, float w, float h, float x = 0) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

// Voucher classes on sale, in button order: the class name (the catalog's item class) and its banner.
struct VoucherClass {
    // Compared for equality with the catalog item's class in SetVoucher, and reused as the object
    // name of the panel's title and of the button's image. A spelling that differs from the
    // catalog leaves the panel without rows.
    const char* itemClass;
    // Display text only: it stands alone on the tab's button and follows the word Voucher in the
    // panel's title, so "Top Up Game" gives "Voucher Top Up Game". No lookup depends on it.
    const char* label;
    const char* banner;
    Color color;
};
// The position in this table is the index the tab's button passes to BtnAction_BuyVoucher:
// VoucherPulsa is 0, VoucherGame is 2. The tab's buttons and the panel's titles are both built
// from it, so a new class gets both from one entry.
const VoucherClass kClasses[] = {
    {"VoucherPulsa", "Pulsa", "banner_voucher_pulsa", Color::FromBytes(240, 110, 60)},
    {"VoucherEmoney", "E-Money", "banner_voucher_emoney", Color::FromBytes(60, 150, 220)},
    {"VoucherGame", "Top Up Game", "banner_voucher_game", Color::FromBytes(150, 90, 200)},
};

// Builds one row of the exchange list and hands its labels and button to the VoucherExchangeUnit
// on it. The texts start empty because SetAttribut fills them once the voucher is known.
engine::Prefab VoucherRowTemplate() {
    return engine::Prefab("VoucherUnit", [](Transform* parent) {
        // Rows start inactive and SetAttribut switches them on. It leaves the row off for a
        // voucher whose limit item is already held and whose buyLimitDays is negative, so a row
        // made active here would show up blank or when it should be hidden.
        ui::Image* row = ui::CreateImage("VoucherUnit", parent, {.sizeDelta = {620, 120}, .active = false}, {.color = kCard});
        auto* layout = row->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = 620;
        layout->preferredHeight = 120;
        auto* unit = row->gameObject()->AddComponent<VoucherExchangeUnit>();
        Transform* r = row->transform();
        unit->txtNama = Label("TxtNama", r, {.anchoredPosition = {-110, 25}, .sizeDelta = {380, 44}}, "", 30, menu::kInk,
                              ui::TextAlignment::Left);
        unit->txtPrice = Label("TxtPrice", r, {.anchoredPosition = {-110, -18}, .sizeDelta = {380, 40}}, "", 28, menu::kInk,
                               ui::TextAlignment::Left);
        // The limit line stays hidden until SetAttribut has a text for it; a voucher without a
        // limit never turns it on.
        ui::Text* limit = Label("TxtLimit", r, {.anchoredPosition = {-110, -48}, .sizeDelta = {380, 26}}, "", 20, menu::kRed,
                                ui::TextAlignment::Left);
        limit->gameObject()->SetActive(false);
        unit->txtLimit = limit;
        ui::Button* buy = menu::CreateLabelButton("BtnBuy", r, {.anchoredPosition = {220, 0}, .sizeDelta = {150, 70}}, "Tukar",
                                                  menu::kGold, 28);
        // The row's button doesn't buy directly: it starts the unit's questions and checks, which
        // end in the panel's own confirmation dialog.
        menu::Bind(buy->onClick, unit, &VoucherExchangeUnit::BtnAction_KonfirmasiBeli);
        unit->btnBuy = buy;
        return row->gameObject();
    });
}

// A hidden dialog over the panel: a dark backdrop (into `root`), a box with the
// class banner (into `banner`) and a message; returns the box for its buttons.
Transform* Dialog(Transform* parent, const char* name, const char* message, engine::Handle<GameObject>& root,
                  engine::Handle<ui::Image>& banner) {
    // The backdrop is the parent of the whole dialog, so switching this one object shows or hides
    // the dim layer, the box and its buttons together.
    ui::Image* backdrop = ui::CreateImage(name, parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    backdrop->gameObject()->SetActive(false);
    // Written through the reference into the panel's own handle, which is how ConfirmBuy and the
    // purchase result later reach the dialog.
    root = backdrop->gameObject();
    ui::Image* box = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {600, 520}}, {.color = menu::kPaper});
    banner = ui::CreateImage("Banner", box->transform(), Top(-20, 560, 160), {.raycastTarget = false});
    Label("TxtMessage", box->transform(), {.anchoredPosition = {0, 20}, .sizeDelta = {540, 100}}, message, 30);
    return box->transform();
}

}  // namespace

// Wires a complete panel for no particular class: the banners are empty, the titles hidden and the
// list without rows. SetVoucher has to be called on the created panel to choose the class and fill
// it.
engine::Prefab CoinExchangePanelTemplate() {
    return engine::Prefab("PanelBeliVoucher", [](Transform* parent) {
        ui::Image* root = ui::CreateImage("PanelBeliVoucher", parent, RectSpec::Stretch(), {.color = menu::kPaper});
        auto* panel = root->gameObject()->AddComponent<TukarZeltoKoinDisplayer>();
        Transform* p = root->transform();
        panel->imgBannerListVoc = ui::CreateImage("BannerList", p, Top(-20, 680, 200), {.raycastTarget = false});
        GameObject* titles = ui::CreateUIObject("Titles", panel->imgBannerListVoc->transform(), RectSpec::Stretch());
        panel->titleParent = titles->transform();
        // One title per class is created up front, hidden and named after the item class.
        // SetVoucher finds the matching one with titleParent->Find and shows it, so the name
        // passed here must stay equal to itemClass.
        for (const VoucherClass& c : kClasses) {
            ui::Text* title = Label(c.itemClass, titles->transform(), RectSpec::Stretch(10), std::string("Voucher ") + c.label, 44,
                                    Color::white());
            title->gameObject()->SetActive(false);
        }
        Label("TxtCoinLabel", p, Top(-230, 300, 50, -160), "Zelto Coin kamu:", 28);
        panel->txtZeltoCoin = Label("TxtZeltoCoin", p, Top(-230, 300, 50, 140), "0", 32);

        Transform* rows = nullptr;
        // With the pivot at the top, the list starts 300 below the panel's top and is 440 shorter
        // than the panel. That leaves 140 free at the bottom, where the close button sits; on a
        // panel 1200 high the list is 760 high.
        menu::CreateScrollList("VoucherList", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                  .anchoredPosition = {0, -300}, .sizeDelta = {-40, -440}},
                               false, rows, 16);
        panel->voucherParent = rows;
        // The panel carries the row template itself, so SetVoucher can create rows without looking
        // one up in the template catalog.
        panel->objVoucherUnit = VoucherRowTemplate();
        // Shown by SetVoucher when it created no row at all; hidden here so that a filled list
        // doesn't carry the message.
        ui::Text* zonk = Label("ObjZonk", p, {.sizeDelta = {600, 80}}, "Belum ada voucher yang dijual.", 30);
        zonk->gameObject()->SetActive(false);
        panel->objZonk = zonk->gameObject();
        ui::Button* close = menu::CreateLabelButton("BtnClose", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                    .anchoredPosition = {0, 70}, .sizeDelta = {260, 80}},
                                                    "Kembali", menu::kGrey, 30);
        menu::Bind(close->onClick, panel, &TukarZeltoKoinDisplayer::BtnAction_Close);

        // Dialog fills two of the panel's handles, the root and the banner, and returns the box as
        // the parent for the buttons. ConfirmBuy opens this dialog after storing the voucher and
        // price that the yes button will buy.
        Transform* box = Dialog(p, "PanelKonfirmasiBeli", "Tukar Zelto Coin dengan voucher ini?", panel->panelKonfirmasiBeli,
                                panel->imgBannerConfirm);
        ui::Button* yes = menu::CreateLabelButton("BtnBuy", box, {.anchoredPosition = {130, -170}, .sizeDelta = {200, 76}},
                                                  "Tukar", menu::kGold, 30);
        menu::Bind(yes->onClick, panel, &TukarZeltoKoinDisplayer::BtnAction_PF_BuyEmoney);
        ui::Button* no = menu::CreateLabelButton("BtnCancel", box, {.anchoredPosition = {-130, -170}, .sizeDelta = {200, 76}},
                                                 "Batal", menu::kGrey, 30);
        menu::Bind(no->onClick, panel, &TukarZeltoKoinDisplayer::BtnAction_CancelBuy);

        // Opened by a successful purchase in place of the confirmation. Its button hides just this
        // dialog, so the player returns to the list and can buy again.
        Transform* done = Dialog(p, "PanelBerhasil", "Penukaran berhasil!\nCek voucher kamu di HADIAHKU.", panel->panelBerhasil,
                                 panel->imgBannerSuccess);
        ui::Button* ok = menu::CreateLabelButton("BtnOK", done, {.anchoredPosition = {0, -170}, .sizeDelta = {200, 76}},
                                                 "OK", menu::kGold, 30);
        menu::Bind(ok->onClick, panel, &TukarZeltoKoinDisplayer::BtnAction_OKSuccess);
        return root->gameObject();
    });
}

namespace {

// Platinum bundles on sale for coin, in button order.
const char* const kBundles[] = {"platinum_bundle_10", "platinum_bundle_50", "platinum_bundle_100"};

// Builds the hidden confirmation for paying a platinum bundle with coin. Name and price start
// empty, since one dialog serves all the bundles; the caller keeps the returned component as the
// section's way to reach it.
PlatinumTicketExchange* BuildPlatinumConfirm(Transform* parent) {
    ui::Image* confirm = ui::CreateImage("PlatinumExchange", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    confirm->gameObject()->SetActive(false);
    auto* exchange = confirm->gameObject()->AddComponent<PlatinumTicketExchange>();
    ui::Image* box = ui::CreateImage("Panel", confirm->transform(), {.sizeDelta = {600, 460}}, {.color = menu::kPaper});
    Transform* b = box->transform();
    Label("TxtQuestion", b, {.anchoredPosition = {0, 160}, .sizeDelta = {540, 50}}, "Beli dengan Zelto Coin?", 32);
    exchange->txtDisplayName = Label("TxtDisplayName", b, {.anchoredPosition = {0, 80}, .sizeDelta = {540, 50}}, "", 30);
    exchange->txtPrice = Label("TxtPrice", b, {.anchoredPosition = {0, 10}, .sizeDelta = {540, 60}}, "", 34);
    ui::Button* buy = menu::CreateLabelButton("BtnBuy", b, {.anchoredPosition = {130, -140}, .sizeDelta = {200, 76}}, "Beli",
                                              menu::kGold, 30);
    menu::Bind(buy->onClick, exchange, &PlatinumTicketExchange::BtnAction_PurchaseWithMC);
    ui::Button* cancel = menu::CreateLabelButton("BtnCancel", b, {.anchoredPosition = {-130, -140}, .sizeDelta = {200, 76}},
                                                 "Batal", menu::kGrey, 30);
    menu::Bind(cancel->onClick, exchange, &PlatinumTicketExchange::BtnAction_Close);
    return exchange;
}

// Takes two parents on purpose: the section goes into the scrolling page, while the confirmation
// goes under popupParent. Inside the page it would stretch over the section alone and scroll away
// with it.
GameObject* BuildPlatinumSection(Transform* parent, Transform* popupParent) {
    // The contents are placed by hand inside the 470 height: title 10 to 60, bundles 70 to 270,
    // starter pack 290 to 370, revalidate button 390 to 454. Making one part taller means moving
    // those below it and raising both this height and preferredHeight.
    ui::Image* section = ui::CreateImage("ContentPlatinumTicket", parent, Top(-380, 680, 470), {.color = kPlatinum});
    auto* layout = section->gameObject()->AddComponent<ui::LayoutElement>();
    layout->preferredWidth = 680;
    layout->preferredHeight = 470;
    auto* iap = section->gameObject()->AddComponent<IAPShopManager>();
    iap->canvasShopGroup = section->gameObject()->AddComponent<ui::CanvasGroup>();
    Transform* s = section->transform();
    Label("TxtTitle", s, Top(-10, 640, 50), "Tiket Platinum", 34, Color::white());

    GameObject* bundles = ui::CreateUIObject("IAPScriptParent", s, Top(-70, 660, 200));
    iap->IAPScriptParent = bundles->transform();
    // Three cards 200 wide, centred at -220, 0 and 220, reach from -320 to 320 and fit the 660
    // wide parent with gaps of 20. A fourth bundle would be centred at 440, outside it.
    float x = -220;
    for (const char* id : kBundles) {
        ui::Image* card = ui::CreateImage(std::string("Bundle_") + id, bundles->transform(),
                                          {.anchoredPosition = {x, 0}, .sizeDelta = {200, 200}}, {.color = kCard});
        auto* button = card->gameObject()->AddComponent<IAPButtonDisplayer>();
        // The bundle's id is the card's link to what it sells; the labels below are created empty
        // and hold no product data of their own.
        button->itemID = id;
        Transform* c = card->transform();
        button->txtDisplayName = Label("TxtDisplayName", c, {.anchoredPosition = {0, 60}, .sizeDelta = {190, 60}}, "", 32);
        button->txtDiscountPercent = Label("TxtDiscount", c, {.anchoredPosition = {60, 88}, .sizeDelta = {80, 30}}, "", 22, menu::kRed);
        button->txtOriginalValue = Label("TxtOriginal", c, {.anchoredPosition = {0, 10}, .sizeDelta = {190, 30}}, "", 22, menu::kGrey);
        ui::Button* buy = menu::CreateLabelButton("BtnBuyMC", c, {.anchoredPosition = {0, -60}, .sizeDelta = {180, 64}}, "",
                                                  menu::kGold, 26);
        // The button's own caption is left empty and this label is stretched over it, which gives
        // the card a handle to the price text.
        button->txtPriceMC = Label("TxtPriceMC", buy->transform(), RectSpec::Stretch(), "", 26);
        menu::Bind(buy->onClick, button, &IAPButtonDisplayer::BtnAction_BuyTPWithMC);
        x += 220;
    }

    ui::Image* starter = ui::CreateImage("StarterPack", s, Top(-290, 640, 80), {.color = menu::kGold});
    iap->objStarterPack = starter->gameObject();
    Label("TxtStarter", starter->transform(), {.anchoredPosition = {-90, 0}, .sizeDelta = {420, 70}},
          "Starter Pack: 10 Tiket Platinum + 500 Zelto Coin", 22);
    ui::Button* store = menu::CreateLabelButton("BtnBuyIAP", starter->transform(), {.anchoredPosition = {230, 0}, .sizeDelta = {150, 60}},
                                                "Beli", menu::kPaper, 24);
    // BtnAction_BuyIAP needs the product id, so the press goes through a lambda instead of
    // menu::Bind, which is given methods without arguments here. The lambda holds a handle and
    // tests it first, so a press after the section is gone does nothing.
    engine::Handle<IAPShopManager> section_(iap);
    store->onClick.AddPersistentListener(iap, [section_] {
        if (section_) section_->BtnAction_BuyIAP("starter_pack_1");
    });

    ui::Button* revalidate = menu::CreateLabelButton("BtnRevalidateIAP", s, Top(-390, 420, 64), "Validasi Ulang Pembelian",
                                                     menu::kGrey, 26);
    menu::Bind(revalidate->onClick, iap, &IAPShopManager::BtnAcrion_RevalidateIAP);
    iap->btnRevalidateIAP = revalidate;
    // Built while the tab's scroll list already exists under popupParent, so the dialog becomes a
    // later sibling of the list rather than a part of it.
    iap->paltinumExchange = BuildPlatinumConfirm(popupParent);
    return section->gameObject();
}

// Assembles the tab from the top down: exchange title, class buttons, platinum section, features,
// contact. The same ShopManager receives the button presses and keeps the handles it needs later,
// so it is added before the buttons are bound to it.
engine::Prefab ShopTabTemplate() {
    return engine::Prefab(kShopTabKey, [](Transform* parent) {
        ui::Image* root = ui::CreateImage("CanvasShop", parent, RectSpec::Stretch(), {.color = menu::kMenuGreen});
        auto* rect = ui::RectTransform::Of(root->gameObject());
        // The stretched root is pulled in by the footer's height at the bottom and the header's at
        // the top. The top value is negative because that offset is measured from the parent's
        // upper edge, where a positive one would push the tab out under the header.
        rect->SetOffsetMin({0, menu::kFooterHeight});
        rect->SetOffsetMax({0, -menu::kHeaderHeight});
        auto* shop = root->gameObject()->AddComponent<ShopManager>();
        // Only the template is stored; no exchange panel exists until a voucher class is pressed.
        shop->refPanelBeliVoucher = CoinExchangePanelTemplate();
        Transform* r = root->transform();

        Transform* page = nullptr;
        menu::CreateScrollList("ShopScroll", r, RectSpec::Stretch(), false, page, 20);
        // The rows of the page state a preferredHeight as well as a rect. Features and Contact
        // both ask for y 0, so their places in the column can't come from these offsets and rest
        // on the list's layout.
        Label("TxtExchange", page, Top(0, 680, 60), "Tukar Zelto Coin", 38, Color::white())
            ->gameObject()->AddComponent<ui::LayoutElement>()->preferredHeight = 60;

        GameObject* classes = ui::CreateUIObject("VoucherClasses", page, Top(-70, 680, 150));
        classes->AddComponent<ui::LayoutElement>()->preferredHeight = 150;
        // Buttons 210 wide at -230, 0 and 230 cover 670 of the row's 680. A fourth class would be
        // centred at 460, off the row, so the step and width have to change with the number of
        // classes.
        float x = -230;
        int index = 0;
        for (const VoucherClass& c : kClasses) {
            ui::Button* button = ui::CreateButton(std::string("Btn") + c.itemClass, classes->transform(),
                                                  {.anchoredPosition = {x, 0}, .sizeDelta = {210, 140}}, {.color = c.color});
            // The image names its voucher class and carries the class's banner.
            GameObject* named = ui::CreateImage(c.itemClass, button->transform(), RectSpec::Stretch(),
                                                {.sprite = c.banner, .color = c.color, .raycastTarget = false})
                                    ->gameObject();
            Label("TxtLabel", named->transform(), RectSpec::Stretch(8), c.label, 30, Color::white());
            // Pushed in the same pass that numbers the buttons, so entry i belongs to the button
            // that sends i. Skipping or reordering an entry would make a button open another
            // class.
            shop->listVoucherExchange.push_back(named->GetComponent<ui::Image>());
            engine::Handle<ShopManager> self(shop);
            // The index is captured by value, so the three buttons keep 0, 1 and 2. By reference
            // they would share a loop variable that moves on and is gone once the template is
            // built.
            button->onClick.AddPersistentListener(shop, [self, index] {
                if (self) self->BtnAction_BuyVoucher(index);
            });
            x += 230;
            ++index;
        }

        // The page holds the section and the tab's root holds its confirmation; the handle lets
        // ShopManager control the whole section through one object.
        shop->contentPlatinumTicket = BuildPlatinumSection(page, r);

        GameObject* features = ui::CreateUIObject("Features", page, Top(0, 680, 90));
        features->AddComponent<ui::LayoutElement>()->preferredHeight = 90;
        ui::Button* referral = menu::CreateLabelButton("BtnReferal", features->transform(),
                                                       {.anchoredPosition = {-170, 0}, .sizeDelta = {320, 70}}, "Ajak Teman",
                                                       menu::kGold, 26);
        menu::Bind(referral->onClick, shop, &ShopManager::BtnAction_Referal);
        ui::Button* survey = menu::CreateLabelButton("BtnSurvey", features->transform(),
                                                     {.anchoredPosition = {170, 0}, .sizeDelta = {320, 70}}, "Survei Berhadiah",
                                                     menu::kGold, 26);
        menu::Bind(survey->onClick, shop, &ShopManager::BtnAction_Survey);
        shop->redNotifSurvey = menu::CreateRedDot(survey->transform());

        GameObject* contact = ui::CreateUIObject("Contact", page, Top(0, 680, 90));
        contact->AddComponent<ui::LayoutElement>()->preferredHeight = 90;
        ui::Button* offers = menu::CreateLabelButton("BtnOfferwall", contact->transform(),
                                                     {.anchoredPosition = {-170, 0}, .sizeDelta = {320, 70}}, "Misi Tiket Emas",
                                                     menu::kGold, 26);
        menu::Bind(offers->onClick, shop, &ShopManager::BtnAction_OpenAdjoe);
        ui::Button* whatsapp = menu::CreateLabelButton("BtnWhatsapp", contact->transform(),
                                                       {.anchoredPosition = {170, 0}, .sizeDelta = {320, 70}},
                                                       "Hubungi CS (WhatsApp)", menu::kGold, 26);
        menu::Bind(whatsapp->onClick, shop, &ShopManager::BtnAction_WhatsappContact);
        return root->gameObject();
    });
}

} // namespace

// Registers the tab alone, under the same key as the prefab's name. The exchange panel needs no
// entry because the tab carries it in refPanelBeliVoucher.
void RegisterShopTemplates(content::TemplateCatalog& catalog) { catalog.RegisterTemplate(kShopTabKey, ShopTabTemplate()); }
