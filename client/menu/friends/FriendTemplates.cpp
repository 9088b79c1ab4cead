/*
 * Builds the widget trees of the friends tab in code. Each template is a Prefab with a builder
 * that takes a parent, creates the objects, adds the controlling component, fills its fields and
 * returns the root object. Three templates are registered under friend_keys: the main canvas, the
 * tutorial and the battle pop-up. The others are reached through prefab fields, so the main canvas
 * builder creates the panel and row templates and hands them to the managers that use them. Object
 * names, keys and fields set here are the contract with those components.
 */
#include "client/menu/friends/FriendTemplates.hpp"

#include <string>
#include <vector>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/friends/EventChallengeListDisplayer.hpp"
#include "client/menu/friends/EventPropertyChallengeDisplayer.hpp"
#include "client/menu/friends/FriendChallengeList.hpp"
#include "client/menu/friends/FriendChallengeManager.hpp"
#include "client/menu/friends/FriendChallengeUnit.hpp"
#include "client/menu/friends/FriendDetailDisplayer.hpp"
#include "client/menu/friends/PropertyListChallengeDisplayer.hpp"
#include "client/menu/friends/FriendListManager.hpp"
#include "client/menu/friends/FriendMainPanelManager.hpp"
#include "client/menu/friends/FriendRequestManager.hpp"
#include "client/menu/friends/FriendSearchManager.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/friends/FriendUnitDisplayer.hpp"
#include "client/menu/prize/PrizeTemplates.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Shared by the status, friend and challenge rows and by the result area of the search panel, so a
// found player's row fits that area exactly in width.
constexpr float kRowWidth = 640;
using menu::kBackdrop;


// Both anchors sit at the middle of the parent's top edge, so x counts from the centre line and a
// negative y goes down. Top(0, -40, 600, 60) places a 600 by 60 box 40 below that edge.
RectSpec Top(float x, float y, float width, float height) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {x, y}, .sizeDelta = {width, height}};
}

// T is deduced from the target and from the member pointer, and both must give the same type. For
// an action declared in a base class the target has to be cast to that base first, as the close
// button of ChallengeTierPopup does. The button is returned for callers that keep it or attach
// something to it.
template <class T>
ui::Button* ActionButton(std::string name, Transform* parent, const RectSpec& rect, std::string label, T* target,
                         void (T::*action)(), Color color = menu::kGold, float fontSize = 28) {
    ui::Button* button = menu::CreateLabelButton(std::move(name), parent, rect, std::move(label), color, fontSize);
    menu::Bind(button->onClick, target, action);
    return button;
}

// A panel filling the tab, hidden until its button opens it.
GameObject* TabPanel(std::string name, Transform* parent, std::string title) {
    // The panel stretches over its parent and is handed back still active. A builder that needs it
    // hidden switches it off itself, at the moment that suits its component.
    ui::Image* panel = ui::CreateImage(std::move(name), parent, RectSpec::Stretch(), {.color = menu::kPaper});
    menu::CreateLabel("TxtTitle", panel->transform(), Top(0, -40, 600, 60), std::move(title), 40);
    return panel->gameObject();
}

// The builder captures the bare pointer, not a copy of the text, so the name must outlive the
// prefab. Both callers pass string literals, which last for the whole run.
engine::Prefab StatusRowTemplate(const char* name) {
    return engine::Prefab(name, [name](Transform* parent) {
        // The height is the sum of the unit's two parts: the avatar takes 260 from the top and the
        // state strip 70 from the bottom, 330 together. Changing either size in
        // FriendStatusUnit::Create means changing this number too.
        FriendStatusUnit* unit = FriendStatusUnit::Create(name, parent, {.sizeDelta = {kRowWidth, 330}}, true);
        return unit->gameObject();
    });
}

engine::Prefab SearchPanelTemplate() {
    return engine::Prefab("PanelSearchFriend", [](Transform* parent) {
        GameObject* panel = TabPanel("PanelSearchFriend", parent, "Cari Teman");
        auto* search = panel->AddComponent<FriendSearchManager>();
        Transform* t = panel->transform();
        ui::Image* box = ui::CreateImage("DropSearch", t, Top(-200, -120, 200, 64), {.color = Color::white()});
        search->dropSearch = box->gameObject()->AddComponent<ui::Dropdown>();
        search->dropSearch->captionText = ui::CreateText("Label", box->transform(), RectSpec::Stretch(),
                                                         {.fontSize = 28, .color = menu::kInk});
        // The order is the meaning: index 0 searches by display name and index 1 by account id, as
        // FriendSearchManager reads dropSearch. Swapping the entries would make each label start
        // the other kind of search.
        search->dropSearch->AddOptions(std::vector<std::string>{"Nama", "ID"});
        search->inputSearchFriend = prize::CreateInput("InputSearch", t, Top(110, -120, 400, 64), "Nama atau ID");
        ActionButton("BtnSearch", t, Top(-110, -210, 200, 64), "Cari", search, &FriendSearchManager::BtnAction_SearchFriend);
        ActionButton("BtnClose", t, Top(110, -210, 200, 64), "Tutup", search, &FriendSearchManager::BtnAction_Close,
                     menu::kGrey);
        // The hint stands at the same height as the loading text below and inside the result area,
        // so these are meant to replace each other. The hint starts visible, the loading text
        // hidden.
        search->objPanelInfo = menu::CreateLabel("ObjPanelInfo", t, Top(0, -420, 600, 120),
                                     "Cari temanmu dengan nama panggilan\natau ID ZeLto-nya.", 28)->gameObject();
        // The pivot is at the top, so the area runs from 280 to 620 below the panel's top edge.
        // Its height of 340 holds a single result row of 330.
        GameObject* content = ui::CreateUIObject("Content", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                                                .anchoredPosition = {0, -280}, .sizeDelta = {kRowWidth, 340}});
        search->contentParent = content->transform();
        search->objPanelLoading = menu::CreateLabel("ObjPanelLoading", t, Top(0, -420, 600, 80), "Mencari ...", 30)->gameObject();
        search->objPanelLoading->SetActive(false);
        search->prefabSearchUnit = StatusRowTemplate("SearchUnit");
        // Hiding can wait until the end here, because FriendSearchManager declares no start-up
        // method that would run while the panel is still active.
        panel->SetActive(false);
        return panel;
    });
}

engine::Prefab RequestPanelTemplate() {
    return engine::Prefab("PanelRequestFriend", [](Transform* parent) {
        GameObject* panel = TabPanel("PanelRequestFriend", parent, "Permintaan Pertemanan");
        // Hidden before the component goes on, so its first load waits for the open button.
        panel->SetActive(false);
        auto* requests = panel->AddComponent<FriendRequestManager>();
        Transform* t = panel->transform();
        ActionButton("BtnClose", t, Top(0, -120, 200, 64), "Tutup", requests, &FriendRequestManager::BtnAction_Close,
                     menu::kGrey);
        // CreateScrollList returns the scroll view and sets this pointer to the transform that the
        // rows go under. The manager needs the inner transform: rows put on the scroll view itself
        // would not scroll.
        Transform* content = nullptr;
        ui::ScrollRect* scroll = menu::CreateScrollList("ScrollRequest", t, RectSpec::Stretch(), false, content, 16);
        auto* rect = ui::RectTransform::Of(scroll->gameObject());
        // The list is stretched over the whole panel, so its top edge is pulled down by 170 to
        // keep the title and the close button uncovered.
        rect->SetOffsetMax({0, -170});
        requests->contentParent = content;
        // The empty notice and the loading text share the middle of the panel. Both are created
        // inactive, so nothing shows until FriendRequestManager switches one on.
        requests->objZonk = menu::CreateLabel("ObjZonk", t, {.sizeDelta = {600, 80}, .active = false}, "Belum ada permintaan pertemanan.", 28)
                                ->gameObject();
        requests->objPanelLoading = menu::CreateLabel("ObjPanelLoading", t, {.sizeDelta = {600, 80}, .active = false}, "Memuat ...", 30)
                                        ->gameObject();
        requests->prefabRequestUnit = StatusRowTemplate("RequestUnit");
        return panel;
    });
}

engine::Prefab FriendRowTemplate() {
    return engine::Prefab("FriendUnit", [](Transform* parent) {
        ui::Image* root = ui::CreateImage("FriendUnit", parent, {.sizeDelta = {kRowWidth, 190}}, {.color = Color::white()});
        auto* row = root->gameObject()->AddComponent<FriendUnitDisplayer>();
        Transform* t = root->transform();
        // The avatar is laid out at 220 by 260 and then scaled by 0.65 to about 143 by 169, which
        // fits the row height of 190. Scaling keeps the proportions of the widget's inner parts,
        // which a smaller sizeDelta might not.
        row->friendProfile = ProfileAvatarFrameLoader::Create(
            "FriendProfile", t,
            {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {110, 5}, .sizeDelta = {220, 260},
             .scale = {0.65f, 0.65f}});
        row->txtLastLogin = menu::CreateLabel("TxtLastLogin", t, {.anchoredPosition = {90, 45}, .sizeDelta = {400, 44}}, "", 26,
                                  ui::TextAlignment::Left);
        const RectSpec button{.anchoredPosition = {0, -30}, .sizeDelta = {130, 60}};
        // Copies the common button rectangle and changes only x. The three centres are 140 apart
        // and the buttons 130 wide, so 10 remains between neighbours.
        auto at = [&](float x) {
            RectSpec r = button;
            r.anchoredPosition.x = x;
            return r;
        };
        ActionButton("BtnDetail", t, at(-40), "Detail", row, &FriendUnitDisplayer::BtnAction_Detail);
        ActionButton("BtnChallenge", t, at(100), "Tantang", row, &FriendUnitDisplayer::BtnAction_Challenge,
                     Color::FromBytes(240, 120, 60));
        ActionButton("BtnChat", t, at(240), "Chat", row, &FriendUnitDisplayer::BtnAction_Chat, menu::kGrey);
        return root->gameObject();
    });
}

engine::Prefab FriendDetailTemplate() {
    return engine::Prefab("FriendDetail", [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("FriendDetail", parent, RectSpec::Stretch(), {.color = kBackdrop});
        // The component sits on the backdrop, the root of the tree, so hiding or destroying its
        // object takes the dimmed background and the panel along.
        auto* detail = backdrop->gameObject()->AddComponent<FriendDetailDisplayer>();
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {600, 560}}, {.color = menu::kPaper});
        Transform* t = panel->transform();
        menu::CreateLabel("TxtTitle", t, Top(0, -40, 560, 60), "Detail Teman", 36);
        detail->profileAvatar = ProfileAvatarFrameLoader::Create("ProfileAvatar", t, Top(0, -90, 220, 260));
        ActionButton("BtnDelete", t, {.anchoredPosition = {-140, -200}, .sizeDelta = {240, 70}}, "Hapus Teman", detail,
                     &FriendDetailDisplayer::BtnAction_DeleteFriend, menu::kRed);
        ActionButton("BtnClose", t, {.anchoredPosition = {140, -200}, .sizeDelta = {240, 70}}, "Tutup", detail,
                     &FriendDetailDisplayer::BtnAction_Close, menu::kGrey);
        backdrop->gameObject()->SetActive(false);
        return backdrop->gameObject();
    });
}

// Shown once per device; it closes itself.
engine::Prefab TutorialTemplate() {
    // The same key names the prefab and registers it in RegisterFriendTemplates.
    return engine::Prefab(friend_keys::Tutorial, [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("TutorialFriend", parent, RectSpec::Stretch(), {.color = kBackdrop});
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {620, 520}}, {.color = menu::kPaper});
        menu::CreateLabel("TxtTitle", panel->transform(), Top(0, -50, 560, 60), "Teman", 40);
        menu::CreateLabel("TxtInfo", panel->transform(), {.anchoredPosition = {0, 20}, .sizeDelta = {560, 280}},
              "Salin ID-mu dan bagikan ke temanmu.\nCari teman dengan nama atau ID,\nterima permintaan pertemanan,\n"
              "lalu tantang temanmu bertanding!",
              28);
        // This tree has no controlling component, so the close listener needs its own way to the
        // root. The handle lets it find out whether the backdrop still exists before it destroys
        // it, and the panel and button go with it.
        engine::Handle<GameObject> self(backdrop->gameObject());
        ui::Button* close = menu::CreateLabelButton("BtnClose", panel->transform(), {.anchoredPosition = {0, -190}, .sizeDelta = {240, 70}},
                                                    "Mengerti", menu::kGold, 30);
        close->onClick.AddPersistentListener(backdrop, [self] {
            menu::Click();
            if (self) GameObject::Destroy(self.Get());
        });
        return backdrop->gameObject();
    });
}


// The tier rows are built in advance as a fixed set, so this is also the number of tiers the
// invite panel has rows for.
constexpr int kChallengeTierRows = 4;
const Color kPanelGrey = Color::FromBytes(235, 235, 225);

// The tier pop-up of a challenge: name, prize, rules and what `buttons` adds.
template <class Buttons>
EventPropertyChallengeDisplayer* ChallengeTierPopup(std::string name, Transform* parent, Buttons buttons) {
    // The pop-up gets its own canvas with overridden sorting at the pop-up order, so it is drawn
    // above the panel it is nested in. It is created inactive, and its displayer is added to an
    // object that is already hidden.
    ui::Canvas* canvas = ui::CreateCanvas(std::move(name), parent,
                                          {.sortingOrder = menu::kOrderPopup, .overrideSorting = true, .active = false});
    auto* popup = canvas->gameObject()->AddComponent<EventPropertyChallengeDisplayer>();
    ui::CreateImage("Backdrop", canvas->transform(), RectSpec::Stretch(), {.color = kBackdrop});
    ui::Image* panel = ui::CreateImage("Panel", canvas->transform(), {.sizeDelta = {640, 900}}, {.color = menu::kPaper});
    Transform* p = panel->transform();
    popup->txtPropertyName = menu::CreateLabel("TxtPropertyName", p, {.anchoredPosition = {0, 390}, .sizeDelta = {580, 70}}, "", 44);
    popup->txtPrizeValue = menu::CreateLabel("TxtPrizeValue", p, {.anchoredPosition = {0, 310}, .sizeDelta = {580, 80}}, "", 48);
    // An empty container: the rule entries are not part of the template and go under this
    // transform.
    popup->ruleContentParent = ui::CreateUIObject("RuleContent", p, {.anchoredPosition = {0, 20}, .sizeDelta = {580, 440}})->transform();
    // Runs after the shared text fields are set, so the callback gets a popup it can extend. It
    // receives the panel's transform and has the band around y -310 for its buttons, between the
    // rules and the close button at -410.
    buttons(popup, p);
    // BtnAction_Close belongs to the base class, so its member pointer has the base type. Without
    // the cast ActionButton would deduce two different types for T and not compile.
    ActionButton("BtnClose", p, {.anchoredPosition = {0, -410}, .sizeDelta = {240, 70}}, "Tutup",
                 static_cast<EventPropertyDisplayer*>(popup), &EventPropertyDisplayer::BtnAction_Close, menu::kGrey);
    return popup;
}

void TicketButton(EventPropertyChallengeDisplayer* popup, Transform* p, const char* name, const char* code, float x, Color color,
                  engine::Handle<ui::Text> EventPropertyDisplayer::*cost) {
    ui::Button* button = menu::CreateLabelButton(name, p, {.anchoredPosition = {x, -310}, .sizeDelta = {280, 100}}, "Main", color, 30);
    // The member pointer chooses which cost field of the popup receives this button's label. The
    // label is the same text object that starts as "Main", so whatever is written to the cost
    // field later replaces that word on the button.
    popup->*cost = button->GetComponentInChildren<ui::Text>(true);
    engine::Handle<EventPropertyChallengeDisplayer> self(popup);
    // The listener captures its own string, so it does not depend on how long the caller's pointer
    // stays valid.
    std::string ticket = code;
    button->onClick.AddPersistentListener(popup, [self, ticket] {
        if (self) self->BtnAction_PlayTicket(ticket);
    });
    // Only the button with code "TP" is recorded, which gives the popup a way to reach that one by
    // itself. The comparison goes through std::string because comparing two char pointers would
    // compare addresses.
    if (std::string(code) == "TP") popup->btnPlatinumTicket = button->gameObject();
}

// The battle panel: the challenge's tier with the golden and platinum ticket buttons.
engine::Prefab BattleChallengeTemplate() {
    return engine::Prefab(friend_keys::BattleChallenge, [](Transform* parent) {
        EventPropertyChallengeDisplayer* popup = ChallengeTierPopup("BattleChallenge", parent, [](EventPropertyChallengeDisplayer* panel, Transform* p) {
            // The buttons are 280 wide with centres at -150 and 150, so a gap of 20 stays between
            // them. Each call pairs a ticket code with the cost field of the same ticket; mixing
            // them up would show one price and play with the other.
            TicketButton(panel, p, "BtnGoldenTicket", "TG", -150, menu::kGold, &EventPropertyDisplayer::txtTGCost);
            TicketButton(panel, p, "BtnPlatinumTicket", "TP", 150, Color::FromBytes(200, 210, 230), &EventPropertyDisplayer::txtTPCost);
        });
        return popup->gameObject();
    });
}

engine::Prefab EventEntryTemplate() {
    return engine::Prefab("EventChallenge", [](Transform* parent) {
        ui::Button* card = ui::CreateButton("EventChallenge", parent, {.sizeDelta = {200, 240}}, {.color = Color::white()});
        auto* entry = card->gameObject()->AddComponent<EventChallengeListDisplayer>();
        // The card itself is the button and the icon covers most of it. With raycastTarget off the
        // icon takes no pointer input, so a press on the picture reaches the card.
        entry->iconListGame = ui::CreateImage("IconGame", card->transform(), {.anchoredPosition = {0, 25}, .sizeDelta = {160, 160}},
                                              {.raycastTarget = false});
        entry->txtGameName = menu::CreateLabel("TxtGameName", card->transform(), {.anchoredPosition = {0, -90}, .sizeDelta = {190, 50}}, "", 26);
        menu::Bind(card->onClick, entry, &EventChallengeListDisplayer::BtnAction_DetailEvent);
        // Entries start hidden, so a copy made from this template has to be activated once it is
        // filled.
        card->gameObject()->SetActive(false);
        return card->gameObject();
    });
}

// A tier row of the invite panel whose detail is the pop-up with the send button.
UnitEventProperty* ChallengeTierRow(Transform* parent, int index, EventPropertyDisplayer* popup) {
    ui::Image* background = ui::CreateImage("UnitProperty" + std::to_string(index), parent, {.sizeDelta = {600, 120}},
                                            {.color = Color::white()});
    // States the row's preferred size for a layout group, with the same 600 by 120 as the
    // rectangle above. The two should be changed together.
    auto* layout = background->gameObject()->AddComponent<ui::LayoutElement>();
    layout->preferredHeight = 120;
    layout->preferredWidth = 600;
    auto* row = background->gameObject()->AddComponent<UnitEventProperty>();
    Transform* r = background->transform();
    row->txtNameProperty = menu::CreateLabel("TxtNameProperty", r, {.anchoredPosition = {-100, 25}, .sizeDelta = {360, 50}}, "", 32,
                                 ui::TextAlignment::Left);
    row->txtPrize = menu::CreateLabel("TxtPrize", r, {.anchoredPosition = {-100, -25}, .sizeDelta = {360, 50}}, "", 30, ui::TextAlignment::Left);
    ui::Button* play = menu::CreateLabelButton("BtnPlay", r, {.anchoredPosition = {200, 0}, .sizeDelta = {160, 80}}, "Pilih",
                                               menu::kGold, 30);
    row->btnPlay = play;
    menu::Bind(play->onClick, row, &UnitEventProperty::BtnAction_DetailProperty);
    // Covers the whole row and is created after the button, so when shown it lies over the button
    // as well. The black at 65 percent opacity dims the row but leaves it readable.
    ui::Image* soon = ui::CreateImage("ComingSoon", r, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.65f}});
    menu::CreateLabel("TxtComingSoon", soon->transform(), RectSpec::Stretch(), "Segera Hadir", 36)->color = Color::white();
    soon->gameObject()->SetActive(false);
    row->objComingSoon = soon->gameObject();
    // The popup is passed in, not created here: all tier rows of a panel open the same one, so it
    // shows one tier at a time.
    row->eventPropertyDetail = popup;
    return row;
}

engine::Prefab InvitePanelTemplate() {
    return engine::Prefab("FriendChallenge", [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("FriendChallenge", parent, RectSpec::Stretch(), {.color = kBackdrop});
        // Hidden before the component goes on: it is shown for a friend by ShowPanelInviteChallenge.
        backdrop->gameObject()->SetActive(false);
        auto* invite = backdrop->gameObject()->AddComponent<FriendChallengeManager>();
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {680, 1000}}, {.color = menu::kPaper});
        Transform* t = panel->transform();
        invite->txtTitle = menu::CreateLabel("TxtTitle", t, Top(0, -45, 620, 60), "", 38);
        invite->txtChallengeLimit = menu::CreateLabel("TxtChallengeLimit", t, Top(0, -100, 620, 44), "", 28);
        Transform* events = nullptr;
        menu::CreateScrollList("ScrollEvents", t, Top(0, -270, 640, 260), true, events, 16);
        // The event cards are created later from prefabGameGeneral under this transform; the
        // template itself holds none.
        invite->contentGeneralEventParent = events;
        invite->prefabGameGeneral = EventEntryTemplate();
        ActionButton("BtnClose", t, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 55}, .sizeDelta = {240, 70}},
                     "Tutup", invite, &FriendChallengeManager::BtnAction_Close, menu::kGrey);

        ui::Image* tiers = ui::CreateImage("PanelListProperty", t, Top(0, -420, 640, 460), {.color = kPanelGrey});
        auto* list = tiers->gameObject()->AddComponent<PropertyListChallengeDisplayer>();
        list->txtTitle = menu::CreateLabel("TxtTitle", tiers->transform(), Top(0, -30, 600, 50), "", 32);
        list->txtInfoTitle = menu::CreateLabel("TxtInfoTitle", tiers->transform(), Top(0, -80, 600, 50), "", 28);
        Transform* rows = nullptr;
        menu::CreateScrollList("ScrollProperty", tiers->transform(), Top(0, -110, 620, 340), false, rows, 10);
        // Has to exist before the loop below, because each row stores a pointer to it. It hangs
        // from the backdrop, not from the tier panel, so hiding the tier list leaves it alone
        // while closing the whole invite panel hides it.
        EventPropertyChallengeDisplayer* detail = ChallengeTierPopup("PopupPropertyChallenge", backdrop->transform(),
                                                                     [](EventPropertyChallengeDisplayer* popup, Transform* p) {
            ActionButton("BtnChallengeFriend", p, {.anchoredPosition = {0, -310}, .sizeDelta = {320, 100}}, "Tantang", popup,
                         &EventPropertyChallengeDisplayer::BtnAction_ChallengeFriend, Color::FromBytes(240, 120, 60), 32);
        });
        // Adds UnitProperty0 to UnitProperty3 in order, so the index in propertyUnit matches the
        // position in the list.
        for (int i = 0; i < kChallengeTierRows; ++i) list->propertyUnit.emplace_back(ChallengeTierRow(rows, i, detail));
        invite->panelListProperty = tiers->gameObject();
        // The tier list starts hidden inside the panel. FriendChallengeManager holds it as
        // panelListProperty and can show it separately from the event cards.
        tiers->gameObject()->SetActive(false);
        return backdrop->gameObject();
    });
}

engine::Prefab ChallengeRowTemplate() {
    return engine::Prefab("ChallengeUnit", [](Transform* parent) {
        ui::Image* root = ui::CreateImage("ChallengeUnit", parent, {.sizeDelta = {kRowWidth, 300}}, {.color = Color::white()});
        auto* row = root->gameObject()->AddComponent<FriendChallengeUnit>();
        // The battle pop-up is referred to by its catalog key, not held as a prefab. The key must
        // be the one RegisterFriendTemplates uses, or the row's reference would lead nowhere.
        row->refBattleChallenge = friend_keys::BattleChallenge;
        Transform* t = root->transform();
        row->profileFriend = ProfileAvatarFrameLoader::Create(
            "ProfileFriend", t,
            {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {120, 10}, .sizeDelta = {220, 260},
             .scale = {0.7f, 0.7f}});
        row->iconGame = ui::CreateImage("IconGame", t, {.anchoredPosition = {-40, 80}, .sizeDelta = {90, 90}}, {.raycastTarget = false});
        row->txtGameName = menu::CreateLabel("TxtGameName", t, {.anchoredPosition = {140, 100}, .sizeDelta = {300, 44}}, "", 28,
                                 ui::TextAlignment::Left);
        row->txtPrizeValue = menu::CreateLabel("TxtPrizeValue", t, {.anchoredPosition = {140, 55}, .sizeDelta = {300, 44}}, "", 28,
                                   ui::TextAlignment::Left);
        row->txtTimer = menu::CreateLabel("TxtTimer", t, {.anchoredPosition = {80, -5}, .sizeDelta = {420, 70}}, "", 22, ui::TextAlignment::Left);
        row->txtStatus = menu::CreateLabel("TxtStatus", t, {.anchoredPosition = {80, -65}, .sizeDelta = {420, 44}}, "", 24, ui::TextAlignment::Left);
        // NavConfirm and NavBattle use the same rectangle and both start inactive. They are
        // alternatives for one place in the row: answering a challenge, or playing it. Showing
        // both would stack their buttons.
        GameObject* confirm = ui::CreateUIObject("NavConfirm", t, {.anchoredPosition = {80, -115}, .sizeDelta = {420, 70}, .active = false});
        ActionButton("BtnAccept", confirm->transform(), {.anchoredPosition = {-100, 0}, .sizeDelta = {180, 64}}, "Terima", row,
                     &FriendChallengeUnit::BtnAction_AcceptChallenge, Color::FromBytes(46, 160, 90));
        ActionButton("BtnDeny", confirm->transform(), {.anchoredPosition = {100, 0}, .sizeDelta = {180, 64}}, "Tolak", row,
                     &FriendChallengeUnit::BtnAction_DenyChallenge, Color::FromBytes(200, 70, 60));
        row->objNavConfirm = confirm;
        GameObject* battle = ui::CreateUIObject("NavBattle", t, {.anchoredPosition = {80, -115}, .sizeDelta = {420, 70}, .active = false});
        // The button is kept in its own field besides its container, so the row can address it
        // without touching the visibility of NavBattle.
        row->btnPlayBattle = ActionButton("BtnPlayBattle", battle->transform(), {.sizeDelta = {240, 64}}, "Main", row,
                                          &FriendChallengeUnit::BtnAction_BeginChallenge);
        row->objNavBattle = battle;
        return root->gameObject();
    });
}

engine::Prefab ChallengeListPanelTemplate() {
    return engine::Prefab("PanelChallengeList", [](Transform* parent) {
        GameObject* panel = TabPanel("PanelChallengeList", parent, "Tantangan");
        auto* list = panel->AddComponent<FriendChallengeList>();
        Transform* t = panel->transform();
        list->txtChallengeLimit = menu::CreateLabel("TxtChallengeLimit", t, Top(-200, -110, 220, 50), "", 30, ui::TextAlignment::Left);
        ActionButton("BtnRefresh", t, Top(40, -110, 180, 60), "Refresh", list, &FriendChallengeList::BtnAction_Refresh);
        ActionButton("BtnClose", t, Top(240, -110, 160, 60), "Tutup", list, &FriendChallengeList::BtnAction_Close, menu::kGrey);
        Transform* content = nullptr;
        ui::ScrollRect* scroll = menu::CreateScrollList("ScrollChallenge", t, RectSpec::Stretch(), false, content, 14);
        // The top 160 stay free for the title, the challenge limit and the two buttons.
        ui::RectTransform::Of(scroll->gameObject())->SetOffsetMax({0, -160});
        list->listParent = content;
        list->objZonk = menu::CreateLabel("ObjZonk", t, {.sizeDelta = {600, 80}, .active = false}, "Belum ada tantangan.", 30)->gameObject();
        list->panelLoading = menu::CreateLabel("PanelLoading", t, {.sizeDelta = {600, 80}, .active = false}, "Memuat ...", 30)->gameObject();
        list->prefabChallengeUnit = ChallengeRowTemplate();
        return panel;
    });
}

engine::Prefab MainCanvasTemplate() {
    return engine::Prefab(friend_keys::MainCanvas, [](Transform* parent) {
        ui::Image* root = menu::CreateTabCanvas("CanvasFriends", parent);
        auto* main = root->gameObject()->AddComponent<FriendMainPanelManager>();
        Transform* t = root->transform();
        menu::CreateLabel("TxtTitle", t, Top(0, -40, 600, 60), "Teman", 42);
        main->txtSelfId = menu::CreateLabel("TxtSelfId", t, Top(-100, -110, 420, 50), "", 28, ui::TextAlignment::Left);
        ActionButton("BtnCopyId", t, Top(220, -110, 180, 60), "Salin ID", main, &FriendMainPanelManager::BtnAction_CopyId);
        ActionButton("BtnSearch", t, Top(-160, -185, 280, 64), "Cari Teman", main,
                     &FriendMainPanelManager::BtnAction_OpenSearchFriend);
        ui::Button* requests = ActionButton("BtnRequest", t, Top(160, -185, 280, 64), "Permintaan", main,
                                            &FriendMainPanelManager::BtnAction_OpenRequestFriend);
        // The dot is a child of the button, so it moves and hides with it. The manager keeps the
        // dot to switch it without changing the button, and the challenge button gets one the same
        // way.
        main->redNotifRequestFriend = menu::CreateRedDot(requests->transform());
        ui::Button* challenges = ActionButton("BtnChallengeList", t, Top(0, -255, 280, 60), "Tantangan", main,
                                              &FriendMainPanelManager::BtnAction_OpenChallengeList);
        main->redNotifChallenge = menu::CreateRedDot(challenges->transform());
        // Only the templates are stored here. Their panels are not part of the canvas until
        // FriendMainPanelManager creates them from these fields.
        main->prefabPanelSearchFriend = SearchPanelTemplate();
        main->prefabPanelChallengeList = ChallengeListPanelTemplate();
        main->prefabPanelRequestFriend = RequestPanelTemplate();

        GameObject* listRoot = ui::CreateUIObject("FriendList", t, RectSpec::Stretch());
        // The friend list has its own root with its own manager. It starts 290 below the canvas
        // top, under the header buttons, the lowest of which is placed at -255.
        ui::RectTransform::Of(listRoot)->SetOffsetMax({0, -290});
        auto* list = listRoot->AddComponent<FriendListManager>();
        Transform* l = listRoot->transform();
        list->txtFriendCount = menu::CreateLabel("TxtFriendCount", l, Top(-200, -30, 220, 50), "", 30, ui::TextAlignment::Left);
        ActionButton("BtnRefresh", l, Top(220, -30, 180, 60), "Refresh", list, &FriendListManager::BtnAction_Refresh);
        Transform* content = nullptr;
        ui::ScrollRect* scroll = menu::CreateScrollList("ScrollFriends", l, RectSpec::Stretch(), false, content, 14);
        // Measured from the list root, not from the canvas: 290 plus 70 puts the top of the scroll
        // area 360 below the canvas top. The strip of 70 holds the friend count and the refresh
        // button.
        ui::RectTransform::Of(scroll->gameObject())->SetOffsetMax({0, -70});
        list->listParent = content;
        list->objZonk = menu::CreateLabel("ObjZonk", l, {.sizeDelta = {600, 80}, .active = false}, "Kamu belum punya teman.", 30)->gameObject();
        list->panelLoading = menu::CreateLabel("PanelLoading", l, {.sizeDelta = {600, 80}, .active = false}, "Memuat ...", 30)->gameObject();
        // The list manager gets the row and the two windows opened for a single friend, details
        // and invitation. They are prefabs as well, so their widgets are not built as part of this
        // tree.
        list->prefabFriendUnit = FriendRowTemplate();
        list->prefabFriendDetail = FriendDetailTemplate();
        list->prefabFriendChallenge = InvitePanelTemplate();
        return root->gameObject();
    });
}

} // namespace

// Puts the three templates that are looked up by key into the catalog. This has to happen before
// anything asks for one of these keys, including a challenge row that opens the battle pop-up.
// Search, request and challenge panels need no entry, since the main canvas carries them in its
// fields.
void RegisterFriendTemplates(content::TemplateCatalog& templates) {
    templates.RegisterTemplate(friend_keys::MainCanvas, MainCanvasTemplate());
    templates.RegisterTemplate(friend_keys::Tutorial, TutorialTemplate());
    templates.RegisterTemplate(friend_keys::BattleChallenge, BattleChallengeTemplate());
}
