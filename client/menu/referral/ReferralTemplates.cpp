// The page covers the whole screen (it hides the header and the footer): the
// own code with its copy button, the friend's code entry with the welcome
// reward beside it, the milestone rows in a scrolling list and the back button.
#include "client/menu/referral/ReferralTemplates.hpp"

#include <string>
#include <utility>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/prize/PrizeTemplates.hpp"
#include "client/menu/referral/RefealCodeManager.hpp"
#include "client/menu/referral/ReferalCompleteDisplayer.hpp"
#include "client/menu/referral/ReferalRewardContent.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

constexpr const char* kPageKey = "prfMenu_Referal";

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                ui::TextAlignment alignment = ui::TextAlignment::Center) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = size, .alignment = alignment, .color = menu::kInk});
}

// Places a rectangle from the parent's top centre by its own top edge: y is negative going down
// and x shifts its middle. Top(-165, 180, 60, 220) covers x 130 to 310 and y -165 to -225.
RectSpec Top(float y, float w, float h, float x = 0) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {x, y}, .sizeDelta = {w, h}};
}

GameObject* RewardRow(Transform* parent, const RectSpec& rect) {
    GameObject* row = ui::CreateUIObject("Rewards", parent, rect);
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    // Cells keep their own size and are packed from the left, 8 apart, rather than being stretched
    // or spread across the row.
    layout->spacing = 8;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childAlignment = ui::TextAnchor::MiddleLeft;
    return row;
}

engine::Prefab MilestoneRowTemplate() {
    return engine::Prefab("ReferalRewardContent", [](Transform* parent) {
        // Hidden until its rewards are in.
        ui::Image* root = ui::CreateImage("ReferalRewardContent", parent, {.sizeDelta = {640, 150}, .active = false},
                                          {.color = Color::white()});
        // A layout group sizes its children by their layout elements, so the row's fixed 640 by
        // 150 is given again here.
        auto* layout = root->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = 640;
        layout->preferredHeight = 150;
        auto* row = root->gameObject()->AddComponent<ReferalRewardContent>();
        Transform* t = root->transform();
        row->txtReferalName = Label("TxtReferalName", t, {.anchoredPosition = {-110, 45}, .sizeDelta = {400, 44}}, "", 28,
                                    ui::TextAlignment::Left);
        row->contentRewardParent = RewardRow(t, {.anchoredPosition = {-110, -20}, .sizeDelta = {400, 90}})->transform();
        // Sits at the same position as the claim button; SetStateReferal hides the button when it
        // shows this label.
        ui::Text* check = Label("ObjCheck", t, {.anchoredPosition = {220, 0}, .sizeDelta = {160, 60}}, "Diambil", 26);
        check->gameObject()->SetActive(false);
        row->objCheck = check->gameObject();
        ui::Button* claim = menu::CreateLabelButton("BtnAmbil", t, {.anchoredPosition = {220, 0}, .sizeDelta = {160, 70}}, "Ambil",
                                                    menu::kGold, 28);
        menu::Bind(claim->onClick, row, &ReferalRewardContent::BtnAction_KlaimReferal);
        row->btnAmbil = claim;
        return root->gameObject();
    });
}

// The page component is added before the widgets, so that each button can be bound to it and each
// handle filled as its widget is made. No player data is read here.
engine::Prefab PageTemplate() {
    return engine::Prefab(kPageKey, [](Transform* parent) {
        ui::Image* root = ui::CreateImage("CanvasReferal", parent, RectSpec::Stretch(), {.color = menu::kPaper});
        auto* page = root->gameObject()->AddComponent<RefealCodeManager>();
        // Only prefabs are stored; InitialReferalReward later instantiates one row per milestone
        // and passes the cell prefab to each.
        page->referalRowTemplate = MilestoneRowTemplate();
        page->rewardCellTemplate = QuestRewardUnit::Template(80);
        Transform* p = root->transform();
        Label("TxtTitle", p, Top(-30, 640, 70), "Ajak Teman", 44);

        Label("TxtKodeLabel", p, Top(-120, 640, 40), "Kode referal kamu:", 26);
        // Empty until Start puts in the account id. It covers x -300 to 100, leaving 30 before the
        // copy button, which starts at 130.
        page->txtID = Label("TxtID", p, Top(-165, 400, 60, -100), "", 32);
        ui::Button* copy = menu::CreateLabelButton("BtnSalin", p, Top(-165, 180, 60, 220), "Salin", menu::kGold, 26);
        menu::Bind(copy->onClick, page, &RefealCodeManager::BtnAction_SimpanKode);

        Label("TxtInputLabel", p, Top(-250, 640, 40), "Masukkan kode teman dan dapatkan hadiah:", 26);
        page->inputKode = prize::CreateInput("InputKode", p, Top(-300, 360, 70, -130), "Kode teman");
        page->inputKode->interactable = false;  // until the progress read allows it
        ui::Button* send = menu::CreateLabelButton("BtnKirimKode", p, Top(-300, 160, 70, 150), "Kirim", menu::kGold, 28);
        menu::Bind(send->onClick, page, &RefealCodeManager::BtnAction_KirimKode);
        page->btnKirimKode = send;
        // Off like the input; SetInputEnabled switches both on unless the progress read finds RR
        // above 0.
        send->interactable = false;
        // This cell is a real instance, unlike the two prefabs stored above; the load in Start
        // fills it through baseRewardUI.
        GameObject* base = QuestRewardUnit::Template(90).Instantiate(p);
        auto* baseRect = ui::RectTransform::Of(base);
        // The cell template brings its own rectangle, so it is anchored again to the top centre
        // like the widgets placed by Top, with its top edge 290 down, beside the send button.
        baseRect->anchorMin = baseRect->anchorMax = {0.5f, 1};
        baseRect->pivot = {0.5f, 1};
        baseRect->anchoredPosition = {285, -290};
        base->name = "BaseReward";
        page->baseRewardUI = base->GetComponent<QuestRewardUnit>();

        Label("TxtMilestones", p, Top(-400, 640, 40), "Hadiah ajak teman", 30);
        Transform* rows = nullptr;
        // Anchored to all four edges, the list is 40 narrower and 580 shorter than the page. With
        // its top 450 down, 580 - 450 = 130 stays free at the bottom for the back button.
        menu::CreateScrollList("ReferalList", p, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                  .anchoredPosition = {0, -450}, .sizeDelta = {-40, -580}},
                               false, rows, 12);
        // CreateScrollList has set this to the transform that takes the rows, so it can be read
        // only after that call.
        page->referalContentParent = rows;

        ui::Button* back = menu::CreateLabelButton("BtnKembali", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                     .anchoredPosition = {0, 70}, .sizeDelta = {260, 80}},
                                                   "Kembali", menu::kGrey, 30);
        menu::Bind(back->onClick, page, &RefealCodeManager::BtnAction_Kembali);
        return root->gameObject();
    });
}

// The shared builder makes the pop-up's layout, and the lambda supplies the component that it
// adds.
GameObject* BuildCompletePopup(Transform* parent) {
    return quest::BuildRewardBundlePopup(parent, "PopupReferalReward", "Hadiah Referal", "Ambil",
                                         [](GameObject* go) { return go->AddComponent<ReferalCompleteDisplayer>(); });
}

} // namespace

void RegisterReferralTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(kPageKey, PageTemplate());
    // Uses the page's own constant, so the key ShowPopupReward asks for is the one registered.
    catalog.RegisterTemplate(RefealCodeManager::kCompleteKey, engine::Prefab(RefealCodeManager::kCompleteKey, BuildCompletePopup));
}
