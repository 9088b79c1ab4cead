// Panels over the menu, 680 units wide. The tier list is a horizontal row of
// 220-unit cards in tier order, each with its highlight first and the tier's
// rewards (the demo title's bundle of the tier's reward id).
#include "client/menu/tier/TierTemplates.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/quest/DemoRewardBundles.hpp"
#include "client/menu/tier/TierContentDisplayer.hpp"
#include "client/menu/tier/TierManager.hpp"
#include "client/menu/tier/TierPopupDisplayer.hpp"
#include "client/menu/tier/TierRewardDisplayer.hpp"
#include "client/menu/tier/TierUpgradeDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Callers that pass an empty text keep the returned pointer in a component's field, so the words
// can be set once the tier data is known.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = menu::kInk});
}

// The anchors stay at RectSpec's defaults, so the position counts from the parent's default anchor
// point. Pieces that hang from the top or bottom edge of the page spell out their own anchors
// instead of using this.
RectSpec At(float x, float y, float w, float h) { return {.anchoredPosition = {x, y}, .sizeDelta = {w, h}}; }

// Returns the fill and not the grey back, because the fill is the part its owner changes to show
// progress. Both images have raycastTarget off, so the bar takes no presses.
ui::Image* Bar(Transform* parent, const RectSpec& rect) {
    ui::Image* back = ui::CreateImage("ProgressBar", parent, rect, {.color = menu::kGrey, .raycastTarget = false});
    ui::Image* fill = ui::CreateImage("Fill", back->transform(), RectSpec::Stretch(),
                                      {.color = Color::FromBytes(90, 190, 110), .type = ui::ImageType::Filled, .raycastTarget = false});
    // Goes with ImageType::Filled: the visible part of the image grows along its width and not
    // around a circle. The amount itself is not set here.
    fill->fillMethod = ui::FillMethod::Horizontal;
    return fill;
}

// Gives the parent for reward cells and creates no cells itself; the component that holds the row
// adds them. Size control and width expansion are off, so cells keep their own size and the group
// only spaces and centres them. In a 210-unit row, two cells 80 wide take 80 + 6 + 80 = 166 and
// fit, while three take 252 and spill over.
Transform* CellRow(Transform* parent, const RectSpec& rect) {
    GameObject* row = ui::CreateUIObject("Rewards", parent, rect);
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    return row->transform();
}

// Dark sheet at 60% opacity over the whole parent. It is the root of the pop-up, upgrade and
// reward templates and carries their displayer, so hiding or releasing that one object takes the
// panel and everything on it along.
ui::Image* Backdrop(const char* name, Transform* parent) {
    return ui::CreateImage(name, parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
}

// Tier icons by index: the demo title's five.
std::vector<std::string> TierIcons() { return {"tier_0", "tier_1", "tier_2", "tier_3", "tier_4"}; }

// The only one of the four builders that leaves its root active, so the pop-up is visible as soon
// as it is created.
GameObject* BuildPopup(Transform* parent) {
    ui::Image* backdrop = Backdrop("CanvasTierPopup", parent);
    auto* popup = backdrop->gameObject()->AddComponent<TierPopupDisplayer>();
    // The upgrade screen also takes its pictures from this component, through IconOf, so the
    // pop-up has to be alive for them to be found. The order of the list stands for the tier
    // index. BuildCard composes the same names itself as "tier_" plus the index, so a renamed icon
    // has to change in both places.
    popup->tiersIcon = TierIcons();
    popup->tierPageKey = tier_keys::Page;
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {620, 420}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, At(0, 160, 560, 50), "Pangkat", 40);
    popup->imgCurrentTier = ui::CreateImage("TierIcon", p, At(-200, 40, 140, 140), {.raycastTarget = false});
    popup->txtTierName = Label("TxtTierName", p, At(80, 80, 360, 50), "", 36);
    popup->imgProgressFill = Bar(p, At(80, 20, 360, 24));
    popup->txtProgress = Label("TxtProgress", p, At(80, -30, 400, 40), "", 26);
    ui::Button* open = menu::CreateLabelButton("BtnDetail", p, At(-120, -140, 240, 80), "Lihat Pangkat", menu::kGold, 28);
    // The detail button is bound here, while the close button further down is only handed to the
    // component through buttonClose.
    menu::Bind(open->onClick, popup, &TierPopupDisplayer::BtnAction_OpenDetailTier);
    // Parented to the detail button, so it moves and hides together with it.
    popup->objRedNotif = menu::CreateRedDot(open->transform());
    popup->buttonClose = menu::CreateLabelButton("BtnClose", p, At(140, -140, 200, 80), "Tutup", menu::kGrey, 28);
    return backdrop->gameObject();
}

// Builds one card and leaves its reward content on the TierContentDisplayer. That content has a
// second reader: the upgrade screen copies it from the card to fill the reward pop-up.
GameObject* BuildCard(Transform* parent, const TierDataUnit& tier) {
    ui::Image* card = ui::CreateImage("TierCard" + std::to_string(tier.index), parent, {.sizeDelta = {220, 300}},
                                      {.color = Color::white()});
    // The row's layout group reads a child's preferred size from this element, so the 220 by 300
    // here repeats the card's sizeDelta. Change both together.
    auto* layout = card->gameObject()->AddComponent<ui::LayoutElement>();
    layout->preferredWidth = 220;
    layout->preferredHeight = 300;
    Transform* c = card->transform();
    // Made before the name, icon and rewards because later siblings are drawn on top; created
    // last, the gold would cover them. It starts switched off.
    ui::Image* highlight = ui::CreateImage("Highlight", c, RectSpec::Stretch(-6), {.color = menu::kGold, .raycastTarget = false});
    highlight->gameObject()->SetActive(false);
    auto* unit = card->gameObject()->AddComponent<TierContentDisplayer>();
    Label("TxtName", c, At(0, 110, 200, 44), tier.nama, 30);
    ui::CreateImage("Icon", c, At(0, 30, 100, 100), {.sprite = "tier_" + std::to_string(tier.index), .raycastTarget = false});
    unit->rewardParent = CellRow(c, At(0, -80, 210, 90));
    unit->rewardCellTemplate = QuestRewardUnit::Template(80);
    // A linear search by reward id. A tier with an empty id, or with an id that has no bundle,
    // keeps the default content. There is no early exit, so if a key occurred twice the later
    // bundle would win.
    for (const auto& [key, bundle] : DemoRewardBundles())
        if (!tier.rewardId.empty() && key == tier.rewardId) unit->rewardContent = bundle;
    return card->gameObject();
}

// Builds the page in one pass and hands each changing piece to TierManager. Anchors split it into
// three zones: the header, icon, progress and name panels hang from the top edge with negative y,
// the card list sits around the middle at full width, and the two buttons stand on the bottom edge
// with positive y. The cards come from DataCenter::tierData as it is at that moment, so the table
// must be filled before the page is created; tiers added later get no card.
GameObject* BuildPage(Transform* parent) {
    GameObject* page = menu::CreatePage("CanvasTierPage", parent);
    Transform* p = page->transform();
    auto* manager = page->AddComponent<TierManager>();
    manager->upgradeScreenKey = tier_keys::Upgrade;
    manager->txtHeader = Label("TxtHeader", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -50},
                                                .sizeDelta = {600, 60}},
                               "", 44);
    manager->imgCurrentTier = ui::CreateImage("TierIcon", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                              .anchoredPosition = {0, -170}, .sizeDelta = {160, 160}},
                                              {.raycastTarget = false});
    manager->imgProgressFill = Bar(p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -280},
                                       .sizeDelta = {520, 26}});
    manager->txtProgress = Label("TxtProgress", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -320},
                                                    .sizeDelta = {600, 40}},
                                 "", 28);
    // The current and next panels are both 280 wide with centres at -160 and 160, that is 320
    // apart, which leaves a gap of 40 between them.
    GameObject* current = ui::CreateImage("CurrentTierPanel", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                  .anchoredPosition = {-160, -390}, .sizeDelta = {280, 70}},
                                          {.color = Color::white(), .raycastTarget = false})
                              ->gameObject();
    manager->txtCurrentName = Label("TxtCurrentName", current->transform(), RectSpec::Stretch(), "", 28);
    GameObject* next = ui::CreateImage("NextTierPanel", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                            .anchoredPosition = {160, -390}, .sizeDelta = {280, 70}},
                                       {.color = Color::white(), .raycastTarget = false})
                           ->gameObject();
    manager->txtNextName = Label("TxtNextName", next->transform(), RectSpec::Stretch(), "", 28);
    manager->objCurrentPanel = current;
    manager->objNextPanel = next;

    // Filled by CreateScrollList as an output argument: it becomes the content object under which
    // the cards go, so the list must exist before the first BuildCard call.
    Transform* cards = nullptr;
    ui::ScrollRect* list = menu::CreateScrollList("TierList", p, {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f},
                                                                  .anchoredPosition = {0, -120}, .sizeDelta = {0, 320}},
                                                  true, cards);
    manager->scrollTier = list;
    manager->contentTier = cards;
    // Pointers are enough because the tiers are only put in order and read straight away; they
    // must not outlive a change of the table.
    std::vector<const TierDataUnit*> tiers;
    for (const auto& [id, tier] : DataCenter::tierData) tiers.push_back(&tier);
    // The order is more than looks: TierUpgradeDisplayer finds a tier's card with GetChild(index),
    // so a card's place among its siblings must equal its tier index. Indexes 0, 1, 2 match their
    // places, but with 0, 1, 3 the card of tier 3 would be child 2. For the same reason nothing
    // else may be added under this parent ahead of the cards.
    std::sort(tiers.begin(), tiers.end(), [](const TierDataUnit* a, const TierDataUnit* b) { return a->index < b->index; });
    for (const TierDataUnit* tier : tiers) BuildCard(cards, *tier);

    ui::Button* upgrade = menu::CreateLabelButton("BtnTingkatkan", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                       .anchoredPosition = {0, 200}, .sizeDelta = {320, 90}},
                                                  "Tingkatkan", menu::kGold, 34);
    // Starts hidden. The manager receives both the object, to show or hide it, and the button, to
    // react to presses.
    upgrade->gameObject()->SetActive(false);
    manager->objTingkatkan = upgrade->gameObject();
    manager->buttonTingkatkan = upgrade;
    manager->buttonKembali = menu::CreateLabelButton("BtnKembali", p, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0},
                                                                       .anchoredPosition = {0, 90}, .sizeDelta = {240, 70}},
                                                     "Kembali", menu::kGrey, 28);
    page->SetActive(false);  // the pop-up shows it
    return page;
}

// Builds the screen with empty pictures and names, which InitialUpgradeTier fills before it shows
// the object.
GameObject* BuildUpgrade(Transform* parent) {
    ui::Image* backdrop = Backdrop("CanvasTierUpgrade", parent);
    auto* screen = backdrop->gameObject()->AddComponent<TierUpgradeDisplayer>();
    // EnumUpgrade opens the reward pop-up by this key, so it has to be the one BuildReward is
    // registered under.
    screen->rewardPopupKey = tier_keys::Reward;
    screen->clipUpgrade = audio::AudioClip::Create("sfx_tierUpgrade", 2.0f);
    Transform* b = backdrop->transform();
    Label("TxtTitle", b, At(0, 300, 600, 70), "Pangkat Naik!", 52);
    screen->imgOldTier = ui::CreateImage("OldTier", b, At(-170, 80, 180, 180), {.raycastTarget = false});
    screen->imgNewTier = ui::CreateImage("NewTier", b, At(170, 80, 180, 180), {.raycastTarget = false});
    screen->txtOldTier = Label("TxtOldTier", b, At(-170, -40, 260, 50), "", 32);
    screen->txtNewTier = Label("TxtNewTier", b, At(170, -40, 260, 50), "", 32);
    screen->btnKembali = menu::CreateLabelButton("BtnKembali", b, At(0, -260, 260, 80), "Kembali", menu::kGold, 30);
    backdrop->gameObject()->SetActive(false);  // InitialUpgradeTier shows it
    return backdrop->gameObject();
}

// Starts hidden and without cells. The upgrade screen creates it by key and passes the bundle to
// SetRewardInfo on the TierRewardDisplayer, which must therefore sit on the root object.
GameObject* BuildReward(Transform* parent) {
    ui::Image* backdrop = Backdrop("PopupTierReward", parent);
    auto* popup = backdrop->gameObject()->AddComponent<TierRewardDisplayer>();
    ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {560, 480}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    Label("TxtTitle", p, At(0, 180, 520, 60), "Hadiah Pangkat", 40);
    popup->rewardParent = CellRow(p, At(0, 20, 520, 140));
    popup->rewardCellTemplate = QuestRewardUnit::Template(120);
    popup->buttonClose = menu::CreateLabelButton("BtnClose", p, At(0, -170, 260, 80), "Ambil");
    backdrop->gameObject()->SetActive(false);
    return backdrop->gameObject();
}

} // namespace

// Hands over the builders as functions, so no panel is made here and registering does not need the
// tier table. The pop-up's key also stands in the AddressLocationMenu table, so the two spellings
// must stay equal.
void RegisterTierTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(tier_keys::Popup, engine::Prefab(tier_keys::Popup, BuildPopup));
    catalog.RegisterTemplate(tier_keys::Page, engine::Prefab(tier_keys::Page, BuildPage));
    catalog.RegisterTemplate(tier_keys::Upgrade, engine::Prefab(tier_keys::Upgrade, BuildUpgrade));
    catalog.RegisterTemplate(tier_keys::Reward, engine::Prefab(tier_keys::Reward, BuildReward));
}
