/*
 * Builds the menu's pop-ups in code and registers two of them, the announcement board and the
 * tournament rules, under their keys. Each builder creates the object tree under the given parent,
 * adds the displayer component, stores the created controls in its fields and binds the buttons to
 * its methods. Texts that depend on data are left empty here and filled by the component's Start.
 * The tournament detail is not registered: the rules template carries it as a prefab and opens it
 * itself.
 */
#include "client/menu/popup/PopupTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/popup/AnnouncementBoardDisplayer.hpp"
#include "client/menu/popup/TurnamentRuleContent.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Builds the board in the state of its first page: page 1 visible, next shown, previous and close
// hidden. The component's Start does not set up all of this, so the initial active flags here must
// agree with the paging logic.
engine::Prefab AnnouncementTemplate() {
    return engine::Prefab(kAnnouncementKey, [](Transform* parent) {
        // A plain image stretched over the parent; unlike the tournament detail it brings no
        // canvas, so it relies on one above it.
        ui::Image* root = ui::CreateImage("CanvasAnnouncement", parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
        auto* board = root->gameObject()->AddComponent<AnnouncementBoardDisplayer>();
        ui::Image* panel = ui::CreateImage("Panel", root->transform(), {.sizeDelta = {640, 900}}, {.color = menu::kPaper});
        Transform* p = panel->transform();
        ui::CreateText("TxtTitle", p, {.anchoredPosition = {0, 390}, .sizeDelta = {580, 70}},
                       {.text = "Pengumuman", .fontSize = 44, .color = menu::kInk});
        GameObject* pages = ui::CreateUIObject("Pages", p, {.anchoredPosition = {0, 40}, .sizeDelta = {580, 560}});
        // Start takes every child of this object as a page, so only pages may be placed under it,
        // in display order.
        board->pageParent = pages->transform();
        const char* texts[] = {"Selamat datang di ZeLto!\nMain game, kumpulkan tiket, tukar dengan hadiah.",
                               "Event baru setiap minggu.\nCek halaman Home untuk game terbaru.",
                               "Ikuti Instagram kami untuk info promo."};
        // The index serves twice: i = 0 makes "Page1", the only active one, and its press opens
        // announcement link 0. Reordering the pages therefore also changes which link belongs to
        // which text.
        for (int i = 0; i < 3; ++i) {
            ui::Button* page = ui::CreateButton("Page" + std::to_string(i + 1), pages->transform(),
                                                {.sizeDelta = {560, 540}, .active = i == 0}, {.color = Color::FromBytes(255, 230, 200)});
            ui::CreateText("TxtPage", page->transform(), RectSpec::Stretch(20), {.text = texts[i], .fontSize = 32, .color = menu::kInk});
            // The press goes through a handle that is tested first, so a board that no longer
            // exists is not called. The index is captured by value because the loop variable ends
            // with the loop.
            engine::Handle<AnnouncementBoardDisplayer> self(board);
            page->onClick.AddPersistentListener(board, [self, i] {
                if (self) self->BtnAction_HyperLink(i);
            });
        }
        // Created without text, as Start writes the counter; with these three pages it begins as
        // "1 / 3".
        board->txtPage = ui::CreateText("TxtPageCount", p, {.anchoredPosition = {0, -280}, .sizeDelta = {200, 50}},
                                        {.fontSize = 30, .color = menu::kInk});
        // Inactive because there is nothing before the first page; BtnAction_Next activates it on
        // the first step forward.
        ui::Button* prev = menu::CreateLabelButton("BtnPrev", p, {.anchoredPosition = {-200, -280}, .sizeDelta = {120, 64}, .active = false},
                                                   "<", menu::kGrey);
        menu::Bind(prev->onClick, board, &AnnouncementBoardDisplayer::BtnAction_Prev);
        board->btnPrev = prev->gameObject();
        ui::Button* next = menu::CreateLabelButton("BtnNext", p, {.anchoredPosition = {200, -280}, .sizeDelta = {120, 64}}, ">", menu::kGold);
        menu::Bind(next->onClick, board, &AnnouncementBoardDisplayer::BtnAction_Next);
        board->btnNext = next->gameObject();
        // Stays hidden until the last page is reached. Start shows it at once if there is just one
        // page.
        ui::Button* close = menu::CreateLabelButton("BtnTutup", p, {.anchoredPosition = {0, -380}, .sizeDelta = {240, 70}, .active = false},
                                                    "Tutup", menu::kGold, 30);
        menu::Bind(close->onClick, board, &AnnouncementBoardDisplayer::btnAction_tutup);
        board->btnTutup = close->gameObject();
        // The toggle gets an empty label of its own; the wording is the separate left-aligned text
        // created next.
        ui::Toggle* dontShow = menu::CreateToggle("TglDontShow", p, {.anchoredPosition = {-250, -380}, .sizeDelta = {60, 60}}, "");
        ui::CreateText("TxtDontShow", p, {.anchoredPosition = {-90, -380}, .sizeDelta = {240, 60}},
                       {.text = "Jangan tampilkan lagi", .fontSize = 22, .alignment = ui::TextAlignment::Left, .color = menu::kInk});
        menu::Bind(dontShow->onValueChanged, board, &AnnouncementBoardDisplayer::btnAction_dontShow);
        board->tglDontShow = dontShow;
        return root->gameObject();
    });
}

// Builds the detail pop-up as a self-contained object with its own canvas, so it can be
// instantiated without a parent, as TurnamentRuleContent does.
engine::Prefab TournamentDetailTemplate() {
    return engine::Prefab("DetailTurnament", [](Transform* parent) {
        // The order is 5 above the common pop-up order, which puts the detail over the pop-up that
        // holds the rules.
        ui::Canvas* canvas = ui::CreateCanvas("CanvasDetailTurnament", parent, {.sortingOrder = menu::kOrderPopup + 5});
        auto* detail = canvas->gameObject()->AddComponent<DetailTurnamentDisplayer>();
        detail->canvas = canvas;
        ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
        ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {620, 760}}, {.color = menu::kPaper});
        Transform* p = panel->transform();
        detail->txtTitleInfo = ui::CreateText("TxtTitleInfo", p, {.anchoredPosition = {0, 320}, .sizeDelta = {560, 60}},
                                              {.fontSize = 40, .color = menu::kInk});
        detail->subTitleInfo = ui::CreateText("SubTitleInfo", p, {.anchoredPosition = {0, 250}, .sizeDelta = {560, 50}},
                                              {.fontSize = 30, .color = menu::kInk});
        ui::CreateText("TxtRules", p, {.anchoredPosition = {0, 20}, .sizeDelta = {540, 360}},
                       {.text = "1. Bayar tiket untuk masuk pertandingan.\n2. Skor tertinggi menang.\n"
                                "3. Hadiah dikirim setelah pertandingan selesai.",
                        .fontSize = 28, .alignment = ui::TextAlignment::TopLeft, .color = menu::kInk});
        detail->txtPrizeValue = ui::CreateText("TxtPrizeValue", p, {.anchoredPosition = {0, -220}, .sizeDelta = {560, 70}},
                                               {.fontSize = 40, .color = menu::kInk});
        ui::Button* close = menu::CreateLabelButton("BtnClose", p, {.anchoredPosition = {0, -320}, .sizeDelta = {240, 70}},
                                                    "Tutup", menu::kGrey, 28);
        // Close is bound to the method that also restores the screen orientation; merely
        // destroying the object would leave the screen in the portrait mode set by Start.
        menu::Bind(close->onClick, detail, &DetailTurnamentDisplayer::BtnAction_SetOrientation);
        return canvas->gameObject();
    });
}

// Builds the rules as a panel that fills whatever parent it is given, so its controls are anchored
// to the edges instead of having fixed places.
engine::Prefab TournamentRulesTemplate() {
    return engine::Prefab(kDemoTournamentRulesKey, [](Transform* parent) {
        ui::Image* root = ui::CreateImage("TurnamentRule", parent, RectSpec::Stretch(), {.color = Color::FromBytes(255, 240, 215)});
        auto* rules = root->gameObject()->AddComponent<TurnamentRuleContent>();
        // Assigned while building, because Start may open the detail by itself the first time
        // rules are shown on the device.
        rules->detailTemplate = TournamentDetailTemplate();
        // Anchored across the top edge, so the width is the parent's minus 40: a parent 600 wide
        // gives a title 560 wide.
        rules->txtTitle = ui::CreateText("TxtTitle", root->transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                                         .anchoredPosition = {0, -40}, .sizeDelta = {-40, 56}},
                                         {.fontSize = 32, .color = menu::kInk});
        // Stretched both ways and reduced by 40 and 180: in a 600 by 400 parent the text gets 560
        // by 220, leaving height for the title above and the button below.
        ui::CreateText("TxtRules", root->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -180}},
                       {.text = "Lawan pemain lain dengan skor tertinggi.\nPemenang mendapat hadiah.", .fontSize = 26,
                        .color = menu::kInk});
        ui::Button* info = menu::CreateLabelButton("BtnDetailInfo", root->transform(),
                                                   {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 50},
                                                    .sizeDelta = {220, 64}},
                                                   "Detail", menu::kGold, 28);
        menu::Bind(info->onClick, rules, &TurnamentRuleContent::BtnAction_DetailInfo);
        return root->gameObject();
    });
}

} // namespace

void RegisterPopupTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(kAnnouncementKey, AnnouncementTemplate());
    catalog.RegisterTemplate(kDemoTournamentRulesKey, TournamentRulesTemplate());
}
