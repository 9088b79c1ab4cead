/*
 * Builds the prize tab in code and registers it, the redeem forms and the voucher artwork with the
 * two catalogs. A template wraps a lambda that creates the objects under a given parent, stores
 * their handles in the component that drives them and binds the buttons to its methods. Parts that
 * depend on data, such as cards, history rows and notices, are created inactive and shown later.
 * The card and history components test their handles before use, so one left unset here drops its
 * part of the screen without an error.
 */
#include "client/menu/prize/PrizeTemplates.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/prize/CashBackTicketDisplayer.hpp"
#include "client/menu/prize/HadiahManager.hpp"
#include "client/menu/prize/HadiahVoucherPulsaDisplayer.hpp"
#include "client/menu/prize/HadiahVoucherTiketDisplayer.hpp"
#include "client/menu/prize/HistoryHadiahManager.hpp"
#include "client/menu/prize/HistoryVoucherUnit.hpp"
#include "client/menu/prize/RedeemKodeManager.hpp"
#include "platform/ui/Dropdown.hpp"
#include "client/models/VoucherReward.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include <vector>

#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

constexpr float kCardWidth = 640;
constexpr float kCardHeight = 150;

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                ui::TextAlignment alignment = ui::TextAlignment::Center) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .alignment = alignment,
                                                          .color = menu::kInk});
}

// Row of one cashback ticket: title and amount on the left, open button on the right. The currency
// is stored in the displayer, so the same builder serves both tickets. The row starts inactive and
// its amount at "0".
CashBackTicketDisplayer* CashbackRow(std::string name, Transform* parent, float y, CURRENCY currency, std::string title) {
    ui::Image* row = ui::CreateImage(std::move(name), parent, {.anchoredPosition = {0, y}, .sizeDelta = {kCardWidth, 110},
                                                               .active = false},
                                     {.color = Color::FromBytes(255, 240, 200)});
    auto* displayer = row->gameObject()->AddComponent<CashBackTicketDisplayer>();
    displayer->currencyCode = currency;
    Label("TxtTitle", row->transform(), {.anchoredPosition = {-170, 20}, .sizeDelta = {280, 50}}, std::move(title), 28,
          ui::TextAlignment::Left);
    displayer->txtTicketAmount = Label("TxtTicketAmount", row->transform(), {.anchoredPosition = {-170, -25}, .sizeDelta = {280, 50}},
                                       "0", 32, ui::TextAlignment::Left);
    ui::Button* open = menu::CreateLabelButton("BtnBuka", row->transform(), {.anchoredPosition = {220, 0}, .sizeDelta = {160, 70}},
                                               "Buka", menu::kGold, 30);
    menu::Bind(open->onClick, displayer, &CashBackTicketDisplayer::BtnAction_BukaTiket);
    displayer->btnBukaOnItem = open;
    return displayer;
}

// The parts both cards share: icon, button, redeemed marker; the card starts hidden.
template <class Card>
Card* CardBase(Transform* parent, const char* buttonLabel) {
    // Inactive until HadiahVoucherClass has the artwork, so a voucher whose load fails does not
    // appear as a blank card.
    ui::Image* root = ui::CreateImage("Voucher", parent, {.sizeDelta = {kCardWidth, kCardHeight}, .active = false},
                                      {.color = Color::white()});
    // Card must derive from HadiahVoucherClass, or at least offer the same handles and
    // BtnAction_BukaVoucher. The concrete type matters: it decides what the tap does.
    auto* card = root->gameObject()->AddComponent<Card>();
    card->imgVoucher = ui::CreateImage("ImgVoucher", root->transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f},
                                                                          .anchoredPosition = {80, 0}, .sizeDelta = {120, 120}},
                                       {.raycastTarget = false});
    ui::Button* button = menu::CreateLabelButton("BtnVoucher", root->transform(),
                                                 {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                  .anchoredPosition = {-90, -35}, .sizeDelta = {150, 60}},
                                                 buttonLabel, menu::kGold, 28);
    // The handle makes a tap do nothing once the card is destroyed.
    engine::Handle<Card> self(card);
    button->onClick.AddPersistentListener(card, [self] {
        if (self) self->BtnAction_BukaVoucher();
    });
    card->btnVoucher = button;
    // Sits above the button rather than replacing it: centres at y 35 and -35 with heights 40 and
    // 60 leave 70 - 20 - 30 = 20 units between them. DisableVoucher shows it.
    card->objRedem = Label("ObjRedem", root->transform(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                            .anchoredPosition = {-90, 35}, .sizeDelta = {170, 40}, .active = false},
                           "Sudah diklaim", 24)->gameObject();
    return card;
}

engine::Prefab TicketCardTemplate() {
    return engine::Prefab("VoucherTiketCard", [](Transform* parent) {
        auto* card = CardBase<HadiahVoucherTiketDisplayer>(parent, "Buka");
        card->txtQuantity = Label("TxtQuantity", card->transform(), {.anchoredPosition = {20, 20}, .sizeDelta = {300, 60}}, "", 30,
                                  ui::TextAlignment::Left);
        return card->gameObject();
    });
}

// Adds three text lines to the shared card, stacked edge to edge: with heights 50, 40 and 40
// centred on y 40, -5 and -45 they span 65 to 15, 15 to -25 and -25 to -65, inside the card's half
// height of 75. The dashes stay until SetAttributVoucher writes the dates.
engine::Prefab FormCardTemplate() {
    return engine::Prefab("VoucherPulsaCard", [](Transform* parent) {
        auto* card = CardBase<HadiahVoucherPulsaDisplayer>(parent, "Tukar");
        Transform* t = card->transform();
        card->txtDisplayName = Label("TxtDisplayName", t, {.anchoredPosition = {20, 40}, .sizeDelta = {300, 50}}, "Voucher", 30,
                                     ui::TextAlignment::Left);
        card->txtBatasWaktu = Label("TxtBatasWaktu", t, {.anchoredPosition = {20, -5}, .sizeDelta = {300, 40}}, "-", 22,
                                    ui::TextAlignment::Left);
        card->txtSisaWaktu = Label("TxtSisaWaktu", t, {.anchoredPosition = {20, -45}, .sizeDelta = {300, 40}}, "-", 22,
                                   ui::TextAlignment::Left);
        return card->gameObject();
    });
}

ui::Dropdown* Choice(std::string name, Transform* parent, const RectSpec& rect, std::vector<std::string> options) {
    return menu::CreateDropdown(std::move(name), parent, rect, options);
}

// Rows are created inactive; SetVoucher fills a row and then shows it, so no empty row flashes up.
engine::Prefab HistoryRowTemplate() {
    return engine::Prefab("HistoryVoucherUnit", [](Transform* parent) {
        ui::Image* root = ui::CreateImage("HistoryVoucherUnit", parent, {.sizeDelta = {620, 130}, .active = false},
                                          {.color = Color::white()});
        auto* row = root->gameObject()->AddComponent<HistoryVoucherUnit>();
        Transform* t = root->transform();
        row->txtVoucherName = Label("TxtVoucherName", t, {.anchoredPosition = {-60, 38}, .sizeDelta = {460, 44}}, "", 28,
                                    ui::TextAlignment::Left);
        row->txtVoucherDetail = Label("TxtVoucherDetail", t, {.anchoredPosition = {-60, 0}, .sizeDelta = {460, 36}}, "", 22,
                                      ui::TextAlignment::Left);
        row->txtVoucherDate = Label("TxtVoucherDate", t, {.anchoredPosition = {-60, -38}, .sizeDelta = {460, 36}}, "", 22,
                                    ui::TextAlignment::Left);
        // Both markers take the same place, because SetVoucher shows exactly one of them, picked
        // by isSent.
        row->objPending = Label("ObjPending", t, {.anchoredPosition = {230, 0}, .sizeDelta = {140, 40}, .active = false},
                                "Diproses", 24)->gameObject();
        row->objSuccess = Label("ObjSuccess", t, {.anchoredPosition = {230, 0}, .sizeDelta = {140, 40}, .active = false},
                                "Terkirim", 24)->gameObject();
        return root->gameObject();
    });
}

// The history component sits on the panel it opens and closes, so it is called while its own
// object is inactive. The toggle that opens it must therefore live outside the panel, as
// PrizeTabTemplate arranges.
HistoryHadiahManager* HistoryPanel(Transform* parent) {
    ui::Image* panel = ui::CreateImage("HistoryPanel", parent, {.anchoredPosition = {0, -60}, .sizeDelta = {kCardWidth + 20, 760},
                                                                .active = false},
                                       {.color = Color::FromBytes(235, 235, 225)});
    auto* history = panel->gameObject()->AddComponent<HistoryHadiahManager>();
    Transform* t = panel->transform();
    history->objPanelHistory = panel->gameObject();
    // The texts are data, not just labels: they go into the request's datePath as they stand, so
    // renaming a month changes what the endpoint is asked.
    history->dropBulan = Choice("DropBulan", t, {.anchoredPosition = {-200, 330}, .sizeDelta = {230, 60}},
                                {"", "Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September",
                                 "Oktober", "November", "Desember"});
    history->dropTahun = Choice("DropTahun", t, {.anchoredPosition = {30, 330}, .sizeDelta = {180, 60}},
                                {"", "2025", "2026", "2027"});
    ui::Button* check = menu::CreateLabelButton("BtnCekHistory", t, {.anchoredPosition = {230, 330}, .sizeDelta = {150, 60}}, "Cek",
                                                menu::kGold, 28);
    menu::Bind(check->onClick, history, &HistoryHadiahManager::BtnAction_CheckHistory);
    history->btnCekHistory = check;
    Transform* content = nullptr;
    // CreateScrollList hands back the list's content through its reference parameter. Rows must go
    // there, since HistoryHadiahManager counts and reuses the children of contentParent; nothing
    // else may be placed in it.
    menu::CreateScrollList("ScrollHistory", t, {.anchoredPosition = {0, -40}, .sizeDelta = {kCardWidth, 640}}, false, content, 10);
    history->contentParent = content;
    history->prefabRow = HistoryRowTemplate();
    history->objZonk = Label("ObjZonk", t, {.sizeDelta = {600, 80}, .active = false}, "Belum ada riwayat hadiah.", 28)->gameObject();
    history->objLoading = Label("ObjLoading", t, {.sizeDelta = {600, 80}, .active = false}, "Memuat ...", 28)->gameObject();
    return history;
}

// The component goes on a holder that is created active, while the panel below it starts inactive.
// The open button hangs on the tab itself, so it does not depend on the panel being shown.
void RedeemCodePanel(Transform* parent) {
    GameObject* holder = ui::CreateUIObject("RedeemKode", parent, RectSpec::Stretch());
    auto* redeem = holder->AddComponent<RedeemKodeManager>();
    ui::Button* open = menu::CreateLabelButton("BtnOpenRedeem", parent, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                           .anchoredPosition = {220, -110}, .sizeDelta = {200, 60}},
                                               "Kode Voucher", menu::kGold, 26);
    // BtnAction_OpenPanelRedeem takes a flag that a click does not supply, so lambdas give it:
    // true for the open button, false for the close button. Both check the handle in case the
    // manager is gone.
    engine::Handle<RedeemKodeManager> self(redeem);
    open->onClick.AddPersistentListener(redeem, [self] {
        if (self) self->BtnAction_OpenPanelRedeem(true);
    });
    ui::Image* panel = ui::CreateImage("PanelRedeem", holder->transform(), {.sizeDelta = {620, 520}, .active = false},
                                       {.color = menu::kPaper});
    redeem->objPanelRedeeml = panel->gameObject();
    Transform* p = panel->transform();
    Label("TxtTitle", p, {.anchoredPosition = {0, 200}, .sizeDelta = {560, 60}}, "Tukar Kode Voucher", 34);
    redeem->dropVoucher = Choice("DropVoucher", p, {.anchoredPosition = {0, 100}, .sizeDelta = {400, 64}}, {"", "Kupon", "Kode Promo"});
    redeem->txtKodeVoucher = prize::CreateInput("InputKode", p, {.anchoredPosition = {0, 0}, .sizeDelta = {480, 70}}, "Masukkan kode");
    ui::Button* send = menu::CreateLabelButton("BtnRedeem", p, {.anchoredPosition = {120, -150}, .sizeDelta = {200, 70}}, "Tukar",
                                               menu::kGold, 30);
    menu::Bind(send->onClick, redeem, &RedeemKodeManager::BtnAction_RedeemVoucher);
    ui::Button* close = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {-120, -150}, .sizeDelta = {200, 70}}, "Tutup",
                                                menu::kGrey, 30);
    close->onClick.AddPersistentListener(redeem, [self] {
        if (self) self->BtnAction_OpenPanelRedeem(false);
    });
}

// The order of building matters: the toggle first, then the history panel, then the arrow inside
// the toggle and the binding between them, which needs both objects.
engine::Prefab PrizeTabTemplate() {
    return engine::Prefab(kPrizeTabKey, [](Transform* parent) {
        ui::Image* root = ui::CreateImage("CanvasHadiah", parent, RectSpec::Stretch(), {.color = menu::kPaper});
        auto* rect = ui::RectTransform::Of(root->gameObject());
        // The root stretches over its parent, then gives up kHeaderHeight at the top and
        // kFooterHeight at the bottom. The top offset is negative because it is measured upward
        // from the parent's top edge.
        rect->SetOffsetMax({0, -menu::kHeaderHeight});
        rect->SetOffsetMin({0, menu::kFooterHeight});
        auto* manager = root->gameObject()->AddComponent<HadiahManager>();
        Transform* t = root->transform();
        Label("TxtTitle", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -40}, .sizeDelta = {600, 60}},
              "Hadiahku", 42);
        ui::Button* refresh = menu::CreateLabelButton("BtnRefresh", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                        .anchoredPosition = {-220, -110}, .sizeDelta = {200, 60}},
                                                      "Refresh", menu::kGold, 28);
        menu::Bind(refresh->onClick, manager, &HadiahManager::ButtonActionRefresh);
        manager->btnHistory = menu::CreateToggle("TglHistory", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                    .anchoredPosition = {0, -110}, .sizeDelta = {200, 60}},
                                                 "Riwayat");
        manager->btnHistory->SetIsOnWithoutNotify(false);
        // Centres at y 280 and 160 with a row height of 110 leave 10 units between the two rows.
        manager->itemCashbackGolden = CashbackRow("ItemCashbackGolden", t, 280, CURRENCY::TG, "Cashback Tiket Emas");
        manager->itemCashbackSilver = CashbackRow("ItemCashbackSilver", t, 160, CURRENCY::TS, "Cashback Tiket Perak");
        Transform* content = nullptr;
        // Centred at y -180 with a height of 560, the list reaches up to 100, just under the
        // silver row, which ends at 160 - 55 = 105.
        menu::CreateScrollList("ScrollVoucher", t, {.anchoredPosition = {0, -180}, .sizeDelta = {kCardWidth + 20, 560}}, false,
                               content, 16);
        manager->parentContentHadiah = content;
        manager->prefabVoucherTiket = TicketCardTemplate();
        manager->prefabVoucherPulsa = FormCardTemplate();
        GameObject* loading = ui::CreateUIObject("ObjLoading", t, {.anchoredPosition = {0, -100}, .sizeDelta = {600, 120}, .active = false});
        manager->objLoading = loading;
        manager->txtInfoGetData = Label("TxtInfoGetData", loading->transform(), RectSpec::Stretch(), "", 28);
        manager->objZonk = Label("ObjZonk", t, {.anchoredPosition = {0, -100}, .sizeDelta = {600, 120}, .active = false},
                                 "Belum ada hadiah.\nAyo main dan menangkan hadiahnya!", 28)->gameObject();
        HistoryHadiahManager* history = HistoryPanel(t);
        manager->historyPanel = history->gameObject();
        // A ">" that BtnAction_openHistory turns by its z angle; being a child of the toggle, it
        // moves with the button.
        history->arrowSign = ui::CreateText("ArrowSign", manager->btnHistory->transform(),
                                            {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .anchoredPosition = {-20, 0},
                                             .sizeDelta = {30, 30}},
                                            {.text = ">", .fontSize = 26})->transform();
        // onValueChanged passes the new toggle state, which BtnAction_openHistory takes as open,
        // so panel and arrow follow the toggle.
        menu::Bind(manager->btnHistory->onValueChanged, history, &HistoryHadiahManager::BtnAction_openHistory);
        RedeemCodePanel(t);
        return root->gameObject();
    });
}

// A key must equal the itemImageUrl of the catalog items that use it, because HadiahVoucherClass
// loads its VoucherReward by that field. When the load finds no artwork, the card stays hidden.
void RegisterVoucherArtwork(content::ContentCatalog& assets) {
    struct Art { const char* key; const char* form; const char* icon; };
    // The first two entries share kFormPulsaKey. For a form card the form field must be a template
    // key, since the card passes it to MenuTemplateLoader; the ticket card does not use it.
    const Art art[] = {{"icon_voucher_pulsa", kFormPulsaKey, "iconVoucher_pulsa"},
                       {"icon_voucher_emoney", kFormPulsaKey, "iconVoucher_emoney"},
                       {"icon_voucher_game", kFormGameKey, "iconVoucher_game"},
                       {"icon_voucher_barang", kFormBarangKey, "iconVoucher_barang"},
                       {"icon_voucher_ticket", "", "iconVoucher_ticket"}};
    for (const Art& a : art) {
        VoucherReward reward;
        reward.formName = a.form;
        reward.iconVoucher = {a.icon};
        // Skips the four letters of "icon", so "iconVoucher_pulsa" gives "bannerVoucher_pulsa";
        // every icon name in the table must begin with them.
        reward.bannerVoucher = {std::string("banner") + (a.icon + 4)};
        assets.RegisterDataAsset(a.key, reward);
    }
}

} // namespace

namespace prize {

// Builds the field from a white image with two overlaid texts, one for the input and one for the
// hint. A caller that wants to change the hint later passes placeholderText to get it; null is
// accepted.
ui::InputField* CreateInput(std::string name, Transform* parent, const RectSpec& rect, std::string placeholder,
                            ui::Text** placeholderText) {
    ui::Image* field = ui::CreateImage(std::move(name), parent, rect, {.color = Color::white()});
    auto* input = field->gameObject()->AddComponent<ui::InputField>();
    input->textComponent = ui::CreateText("Text", field->transform(), RectSpec::Stretch(10), {.fontSize = 28, .color = menu::kInk});
    // Typed markup must appear as typed, not be applied as formatting.
    input->textComponent->richText = false;
    ui::Text* shown = ui::CreateText("Placeholder", field->transform(), RectSpec::Stretch(10),
                                     {.text = std::move(placeholder), .fontSize = 28, .color = Color::FromBytes(150, 150, 150)});
    input->placeholder = shown;
    if (placeholderText) *placeholderText = shown;
    return input;
}

} // namespace prize

// The tab's cards reach the form templates and the artwork by key, so the three registrations
// belong together: without the artwork the cards stay hidden, and without the forms a tap has
// nothing to create.
void RegisterPrizeTemplates(content::TemplateCatalog& templates, content::ContentCatalog& assets) {
    templates.RegisterTemplate(kPrizeTabKey, PrizeTabTemplate());
    RegisterRedeemFormTemplates(templates);
    RegisterVoucherArtwork(assets);
}
