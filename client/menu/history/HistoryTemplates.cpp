/*
 * Builds the object trees of the RESULT tab in code and registers them by key. Each template
 * function returns a prefab whose builder creates the objects under a given parent, adds the
 * component that drives them and fills its fields. Templates are joined in two ways: the tab holds
 * its two row prefabs directly, and the rumble row holds the detail's, while the leaderboard and
 * the reward pop-up are named by key. RegisterHistoryTemplates puts those two and the tab in the
 * catalog under the same history_keys constants, so a key is changed in one place.
 */
#include "client/menu/history/HistoryTemplates.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/event/GeneralEventContent.hpp"
#include "client/menu/history/HistoryAndLeaderboardManager.hpp"
#include "client/menu/history/HistoryMatchContentDuel.hpp"
#include "client/menu/history/HistoryMatchContentRumble.hpp"
#include "client/menu/history/HistoryMatchManager.hpp"
#include "client/menu/history/HistoryMatchRumbleDetail.hpp"
#include "client/menu/leaderboard/HistoryLeaderboardInfo.hpp"
#include "client/menu/leaderboard/LeaderboardManager.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerTable.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerUnit.hpp"
#include "client/models/LeaderboardSetting.hpp"
#include "client/menu/popup/PopupRewardCurrency.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

constexpr float kRowWidth = 640;
using menu::kBackdrop;


// Sets position and size and leaves the anchors, scale and active flag at the RectSpec defaults;
// rects that need those spell them out. The sums in the comments below count from an element's
// centre.
RectSpec At(float x, float y, float width, float height) { return {.anchoredPosition = {x, y}, .sizeDelta = {width, height}}; }

// The own profile: avatar in its frame, name, score, and the reward and rank texts the rows write.
ProfileAvatarFrameSelfLoader* SelfProfile(Transform* parent, const RectSpec& rect, bool withRank) {
    GameObject* root = ui::CreateUIObject("ProfileSelf", parent, rect);
    auto* self = root->AddComponent<ProfileAvatarFrameSelfLoader>();
    self->selfAvatarImage = ui::CreateUIObject("Avatar", root->transform(), At(0, 40, 100, 100))->AddComponent<ui::RawImage>();
    // The frame is 120 wide around an avatar of 100, which leaves a border of 10 on each side. It
    // is created after the avatar, so it comes later among the siblings, and it takes no clicks.
    self->selfFrameImage = ui::CreateImage("Frame", root->transform(), At(0, 40, 120, 120), {.raycastTarget = false});
    // The texts step down by 35: name at -35, score at -70, reward at -105. That leaves -140 for
    // the optional rank.
    self->txtSelfName = menu::CreateLabel("TxtName", root->transform(), At(0, -35, 200, 36), "", 24);
    self->txtSelfScore = menu::CreateLabel("TxtScore", root->transform(), At(0, -70, 200, 36), "", 28);
    self->txtReward = menu::CreateLabel("TxtReward", root->transform(), At(0, -105, 200, 36), "", 24);
    // Without a rank the field stays unset, so code that writes the rank has to test it first, as
    // HistoryMatchRumbleDetail does.
    if (withRank) self->txtRank = menu::CreateLabel("TxtRank", root->transform(), At(0, -140, 200, 36), "", 24);
    return self;
}

// Whatever a caller needs beyond the plain profile it adds to the returned loader, as the rumble
// detail does with its reward text.
ProfileAvatarFrameLoader* OtherProfile(std::string name, Transform* parent, const RectSpec& rect) {
    return ProfileAvatarFrameLoader::Create(std::move(name), parent, rect);
}

engine::Prefab DuelRowTemplate() {
    // The builder captures nothing, so each run makes a new row that shares no objects with the
    // others.
    return engine::Prefab("ResultDuel", [](Transform* parent) {
        ui::Image* root = ui::CreateImage("ResultDuel", parent, {.sizeDelta = {kRowWidth, 300}}, {.color = Color::white()});
        auto* row = root->gameObject()->AddComponent<HistoryMatchContentDuel>();
        Transform* t = root->transform();
        row->panelBackground = ui::CreateImage("PanelBackground", t, RectSpec::Stretch(), {.color = Color{1, 1, 1, 0.35f}, .raycastTarget = false});
        // The three columns fit the 640 wide row: the own profile spans -310 to -90, the status
        // label -80 to 80, and the opponent, 220 scaled by 0.8 to 176, spans 112 to 288.
        row->profileSelf = SelfProfile(t, At(-200, 10, 220, 280), false);
        row->profileOpponent = OtherProfile("ProfileOpponent", t, {.anchoredPosition = {200, 20}, .sizeDelta = {220, 260}, .scale = {0.8f, 0.8f}});
        GameObject* labels = ui::CreateUIObject("LabelStatus", t, At(0, 0, 160, 60));
        struct Mark { const char* status; const char* text; Color color; };
        // Each label object is named after its status string and the row is given just their
        // common parent, so the names, not the shown words, identify a label. A new status needs
        // an entry here with exactly that string.
        for (const Mark& mark : {Mark{"win", "MENANG", menu::kGold}, Mark{"lose", "KALAH", Color::FromBytes(230, 110, 100)},
                                 Mark{"draw", "SERI", Color::FromBytes(170, 200, 255)}, Mark{"pending", "MENUNGGU", menu::kGrey}}) {
            ui::Image* label = ui::CreateImage(mark.status, labels->transform(), RectSpec::Stretch(), {.color = mark.color});
            menu::CreateLabel("Text", label->transform(), RectSpec::Stretch(), mark.text, 26);
            // The labels lie on top of each other in the same rect, so all start hidden and the
            // row has to switch on the one that applies.
            label->gameObject()->SetActive(false);
        }
        row->labelStatusParent = labels->transform();
        return root->gameObject();
    });
}

engine::Prefab RumbleDetailTemplate() {
    return engine::Prefab("RumbleDetail", [](Transform* parent) {
        // The backdrop stretches over the whole parent and carries the component, so closing the
        // detail destroys backdrop and panel together.
        ui::Image* backdrop = ui::CreateImage("RumbleDetail", parent, RectSpec::Stretch(), {.color = kBackdrop});
        auto* detail = backdrop->gameObject()->AddComponent<HistoryMatchRumbleDetail>();
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {660, 980}}, {.color = menu::kPaper});
        Transform* p = panel->transform();
        detail->iconGame = ui::CreateImage("IconGame", p, At(-220, 400, 120, 120), {.raycastTarget = false});
        // Left-aligned texts of 400 centred at 60 begin at -140, which is 20 to the right of the
        // icon's edge at -160.
        detail->txtGameName = menu::CreateLabel("TxtGameName", p, At(60, 420, 400, 50), "", 34, ui::TextAlignment::Left);
        detail->txtPrizePool = menu::CreateLabel("TxtPrizePool", p, At(60, 370, 400, 50), "", 30, ui::TextAlignment::Left);
        detail->txtParticipant = menu::CreateLabel("TxtParticipant", p, At(60, 320, 400, 44), "", 28, ui::TextAlignment::Left);
        detail->txtTimerEvent = menu::CreateLabel("TxtTimerEvent", p, At(0, 250, 600, 50), "", 32);
        // Built with a rank, since the detail writes a rank for a decided rumble and question
        // marks for a pending one.
        detail->profileSelf = SelfProfile(p, At(0, 60, 220, 300), true);
        for (int i = 0; i < 3; ++i) {
            // The centres are -210, 0 and 210. At a scale of 0.75 a profile is 165 wide, so 45
            // remain between neighbours. The places start inactive, so a rumble with fewer than
            // three members has no empty profiles set up as visible.
            ProfileAvatarFrameLoader* member = OtherProfile("ProfileMember" + std::to_string(i), p,
                                                            {.anchoredPosition = {-210.0f + 210 * i, -230}, .sizeDelta = {220, 260},
                                                             .scale = {0.75f, 0.75f}, .active = false});
            // The reward text is a child of the profile, so it shares its scale and its active
            // state. The detail skips the reward of a place that has no such text.
            member->txtReward = menu::CreateLabel("TxtReward", member->transform(), At(0, -155, 220, 40), "", 30);
            // The order of adding is the order of ranks: the detail puts the member sorted first
            // into entry 0.
            detail->profileMember.emplace_back(member);
        }
        ui::Button* close = menu::CreateLabelButton("BtnClose", p, At(0, -430, 240, 70), "Tutup", menu::kGrey, 28);
        menu::Bind(close->onClick, detail, &HistoryMatchRumbleDetail::BtnAction_Close);
        return backdrop->gameObject();
    });
}

engine::Prefab RumbleRowTemplate() {
    return engine::Prefab("ResultRumble", [](Transform* parent) {
        ui::Image* root = ui::CreateImage("ResultRumble", parent, {.sizeDelta = {kRowWidth, 320}}, {.color = Color::white()});
        auto* row = root->gameObject()->AddComponent<HistoryMatchContentRumble>();
        Transform* t = root->transform();
        row->panelBackground = ui::CreateImage("PanelBackground", t, RectSpec::Stretch(), {.color = Color{1, 1, 1, 0.35f}, .raycastTarget = false});
        row->profileSelf = SelfProfile(t, At(-210, 0, 200, 300), true);
        row->txtStatus = menu::CreateLabel("TxtStatus", t, At(90, 120, 400, 44), "", 28);
        row->txtParticipant = menu::CreateLabel("TxtParticipant", t, At(90, 80, 400, 40), "", 26);
        // The pending text and the rank group below share the same area at the right, so the row
        // is given both objects to show one or the other.
        row->objStatusPending = menu::CreateLabel("ObjStatusPending", t, At(90, 0, 400, 60), "Pertandingan masih berjalan", 26)->gameObject();
        GameObject* ranks = ui::CreateUIObject("ObjStatusRank", t, At(90, -20, 420, 200));
        // Half-size profiles are 110 wide at centres -140, 0 and 140, so 30 remain between them
        // and all three stay inside the group's width of 420.
        for (int i = 0; i < 3; ++i)
            row->profileMembers.emplace_back(OtherProfile("ProfileMember" + std::to_string(i), ranks->transform(),
                                                          {.anchoredPosition = {-140.0f + 140 * i, 30}, .sizeDelta = {220, 260},
                                                           .scale = {0.5f, 0.5f}, .active = false}));
        row->objStatusRank = ranks;
        ui::Button* more = menu::CreateLabelButton("BtnDetail", t, At(220, -120, 160, 56), "Detail", menu::kGold, 26);
        menu::Bind(more->onClick, row, &HistoryMatchContentRumble::BtnAction_Detail);
        // The row carries the detail's prefab itself, so the detail needs no catalog key. Building
        // the row makes the prefab; the detail's objects come into being when that prefab is used.
        row->prefabDetailRumble = RumbleDetailTemplate();
        return root->gameObject();
    });
}

engine::Prefab RewardPopupTemplate() {
    return engine::Prefab(history_keys::RewardMC, [](Transform* parent) {
        ui::Image* backdrop = ui::CreateImage("PopupRewardMC", parent, RectSpec::Stretch(), {.color = kBackdrop});
        // Switched off before the component is added, so the fields below are filled while the
        // object is inactive. The builder returns it in that state.
        backdrop->gameObject()->SetActive(false);
        auto* popup = backdrop->gameObject()->AddComponent<PopupRewardCurrency>();
        // The same currency the rumble detail formats its prizes in; the title below names that
        // coin in fixed text, so the two have to change together.
        popup->currencyType = CURRENCY::MC;
        popup->analyticSource = "MatchHistory";
        popup->isDestroyOnFinish = true;
        ui::Image* panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {560, 420}}, {.color = menu::kPaper});
        menu::CreateLabel("TxtTitle", panel->transform(), At(0, 140, 500, 60), "Zelto Coin kamu bertambah!", 32);
        popup->txtCurrencyReward = menu::CreateLabel("TxtCurrencyReward", panel->transform(), At(0, 30, 500, 90), "", 60);
        ui::Button* ok = menu::CreateLabelButton("BtnOK", panel->transform(), At(0, -130, 220, 70), "OK", menu::kGold, 30);
        menu::Bind(ok->onClick, popup, &PopupRewardCurrency::BtnAction_OK);
        return backdrop->gameObject();
    });
}


// The number of row objects built for one table page; a longer result is shown by paging through
// the same rows.
constexpr int kTableRows = 10;

LeaderboardWinnerUnit* Place(std::string name, Transform* parent, const RectSpec& rect, float scale, bool withRank) {
    GameObject* root = ui::CreateUIObject(std::move(name), parent, rect);
    auto* place = root->AddComponent<LeaderboardWinnerUnit>();
    place->profileAvatar = ProfileAvatarFrameLoader::Create("ProfileAvatar", root->transform(),
                                                            {.anchoredPosition = {0, 20}, .sizeDelta = {220, 260}, .scale = {scale, scale}});
    // Placed 20 above the lower edge whatever the height: for the podium's 240 that is -120 + 20 =
    // -100.
    place->txtStatisticValue = menu::CreateLabel("TxtStatisticValue", root->transform(), At(0, -rect.sizeDelta.y / 2 + 20, 220, 36), "", 24);
    if (withRank) place->txtRank = menu::CreateLabel("TxtRank", root->transform(), At(-rect.sizeDelta.x / 2 + 40, 0, 70, 40), "", 26);
    return place;
}

// A table row: rank and badge at the left, the player, the value at the right.
LeaderboardWinnerUnit* TableRow(int index, Transform* parent) {
    // Rows start hidden, so a table without data, or a last page that is not full, need not show
    // blank rows.
    ui::Image* root = ui::CreateImage("Row" + std::to_string(index), parent, {.sizeDelta = {kRowWidth, 90}, .active = false},
                                      {.color = Color::white()});
    auto* row = root->gameObject()->AddComponent<LeaderboardWinnerUnit>();
    Transform* t = root->transform();
    row->txtRank = menu::CreateLabel("TxtRank", t, At(-280, 0, 70, 40), "", 26);
    row->imgBadge = ui::CreateImage("ImgBadge", t, At(-220, 0, 50, 50), {.raycastTarget = false});
    // At a scale of 0.3 the profile is 66 wide and spans -153 to -87, clear of the badge that ends
    // at -195 and the value that begins at 90.
    row->profileAvatar = ProfileAvatarFrameLoader::Create("ProfileAvatar", t,
                                                          {.anchoredPosition = {-120, 25}, .sizeDelta = {220, 260}, .scale = {0.3f, 0.3f}});
    row->txtStatisticValue = menu::CreateLabel("TxtStatisticValue", t, At(200, 0, 220, 40), "", 26);
    return row;
}

engine::Prefab LeaderboardTemplate() {
    return engine::Prefab(history_keys::Leaderboard, [](Transform* parent) {
        GameObject* root = ui::CreateUIObject("Leaderboard", parent, RectSpec::Stretch());
        auto* manager = root->AddComponent<LeaderboardManager>();
        Transform* t = root->transform();
        auto* info = root->AddComponent<HistoryLeaderboardInfo>();
        info->txtPeriode = menu::CreateLabel("TxtPeriode", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -20}, .sizeDelta = {600, 36}}, "", 24);
        info->txtTotalMC = menu::CreateLabel("TxtTotalMC", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -55}, .sizeDelta = {600, 36}}, "", 24);
        GameObject* podium = ui::CreateUIObject("Podium", t, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -200}, .sizeDelta = {640, 240}});
        // Entry 0 stands in the centre, entry 1 at the left and entry 2 at the right. The list
        // order is therefore the order of places, not the order from left to right; entry 0 is
        // also larger and 20 higher.
        const float xs[] = {0, -215, 215};
        for (int i = 0; i < 3; ++i)
            manager->top3Leaderboard.emplace_back(Place("Top" + std::to_string(i + 1), podium->transform(),
                                                        At(xs[i], i == 0 ? 10 : -10, 200, 240), i == 0 ? 0.6f : 0.5f, false));
        GameObject* tableRoot = ui::CreateUIObject("WinnerTable", t, RectSpec::Stretch());
        // Keeps the top 330 free for the info texts and the podium, which is centred 200 below the
        // top and ends at 200 + 120 = 320.
        ui::RectTransform::Of(tableRoot)->SetOffsetMax({0, -330});
        auto* table = tableRoot->AddComponent<LeaderboardWinnerTable>();
        table->invisImage = "badge_none";
        // Ordered from the first place down, so the index of a badge is the rank less one.
        table->badgeSprite = {"badge_gold", "badge_silver", "badge_bronze"};
        GameObject* rows = ui::CreateUIObject("Rows", tableRoot->transform(), RectSpec::Stretch());
        // Keeps 80 free at the bottom for the page buttons, which are centred at 40 with a height
        // of 60 and so reach from 10 to 70.
        ui::RectTransform::Of(rows)->SetOffsetMin({0, 80});
        auto* layout = rows->AddComponent<ui::VerticalLayoutGroup>();
        layout->spacing = 6;
        // With child control off the layout moves the rows but leaves their own size of 640 by 90.
        // Ten rows with nine gaps of 6 need a height of 954.
        layout->childControlHeight = false;
        layout->childControlWidth = false;
        layout->childForceExpandHeight = false;
        layout->childAlignment = ui::TextAnchor::UpperCenter;
        for (int i = 0; i < kTableRows; ++i) TableRow(i, rows->transform());
        // The row pointers are not kept here; the table reaches its rows through this parent, so
        // nothing but rows should be added under it.
        table->winParent = rows->transform();
        const RectSpec bottom{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .sizeDelta = {140, 60}};
        auto bottomAt = [&](float x) {
            RectSpec r = bottom;
            r.anchoredPosition = {x, 40};
            return r;
        };
        ui::Button* prev = menu::CreateLabelButton("BtnPrev", tableRoot->transform(), bottomAt(-180), "<", menu::kGold, 32);
        // The listener holds a handle, not the bare pointer, so a click that comes after the table
        // is gone does nothing.
        prev->onClick.AddPersistentListener(table, [h = engine::Handle<LeaderboardWinnerTable>(table)] {
            if (h) h->BtnAction_MovePage(false);
        });
        ui::Button* next = menu::CreateLabelButton("BtnNext", tableRoot->transform(), bottomAt(180), ">", menu::kGold, 32);
        next->onClick.AddPersistentListener(table, [h = engine::Handle<LeaderboardWinnerTable>(table)] {
            if (h) h->BtnAction_MovePage(true);
        });
        table->objPrev = prev->gameObject();
        table->objNext = next->gameObject();
        table->txtPage = menu::CreateLabel("TxtPage", tableRoot->transform(), bottomAt(0), "", 28);
        manager->winnerTable = table;
        return root;
    });
}

engine::Prefab ResultTabTemplate() {
    return engine::Prefab(history_keys::ResultTab, [](Transform* parent) {
        ui::Image* root = menu::CreateTabCanvas("CanvasResult", parent);
        auto* tab = root->gameObject()->AddComponent<HistoryAndLeaderboardManager>();
        Transform* t = root->transform();
        // A key, not a prefab: it has to be the one under which RegisterHistoryTemplates registers
        // the leaderboard.
        tab->prefabLeaderboard = history_keys::Leaderboard;
        tab->leaderboardSetting = LeaderboardSetting{.leaderboardId = "leaderboard_ev1", .maxResultCount = 100,
                                                     .currencyId = CURRENCY::NONE, .currencySize = 40};
        GameObject* board = ui::CreateUIObject("LeaderboardParent", t, RectSpec::Stretch());
        // Both views begin 80 below the top, under the two switch buttons, which are centred at
        // -40 with a height of 64 and so end at -72. The views cover the same area, so one has to
        // be hidden while the other shows.
        ui::RectTransform::Of(board)->SetOffsetMax({0, -80});
        tab->leaderboardParent = board->transform();

        GameObject* listRoot = ui::CreateUIObject("HistoryMatch", t, RectSpec::Stretch());
        ui::RectTransform::Of(listRoot)->SetOffsetMax({0, -80});
        auto* history = listRoot->AddComponent<HistoryMatchManager>();
        Transform* l = listRoot->transform();
        const RectSpec top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .sizeDelta = {150, 60}};
        // Copies the shared rect and changes the position alone. Prev, page text and Next touch
        // each other at -155 and -5, and Refresh begins at 155, 10 after Next ends.
        auto topAt = [&](float x) {
            RectSpec r = top;
            r.anchoredPosition = {x, -35};
            return r;
        };
        history->btnPrev = menu::CreateLabelButton("BtnPrev", l, topAt(-230), "<", menu::kGold, 32);
        history->btnPrev->onClick.AddPersistentListener(history, [h = engine::Handle<HistoryMatchManager>(history)] {
            if (h) h->BtnAction_MovePage(false);
        });
        // The text before the first update; it matches the manager's start page of 1 and its
        // MaxPage of 50.
        history->txtPage = menu::CreateLabel("TxtPage", l, topAt(-80), "1/50", 30);
        history->btnNext = menu::CreateLabelButton("BtnNext", l, topAt(70), ">", menu::kGold, 32);
        history->btnNext->onClick.AddPersistentListener(history, [h = engine::Handle<HistoryMatchManager>(history)] {
            if (h) h->BtnAction_MovePage(true);
        });
        ui::Button* refresh = menu::CreateLabelButton("BtnRefresh", l, topAt(230), "Refresh", menu::kGold, 26);
        menu::Bind(refresh->onClick, history, &HistoryMatchManager::BtnAction_Refresh);
        // Filled in by CreateScrollList through a reference. The rows go under this content, not
        // under the scroll view itself.
        Transform* content = nullptr;
        ui::ScrollRect* scroll = menu::CreateScrollList("ScrollHistory", l, RectSpec::Stretch(), false, content, 14);
        ui::RectTransform::Of(scroll->gameObject())->SetOffsetMax({0, -80});
        history->historyParent = content;
        history->objLoading = menu::CreateLabel("ObjLoading", l, {.sizeDelta = {600, 80}, .active = false}, "Memuat ...", 30)->gameObject();
        // The manager gets prefabs, not rows: it picks the duel or the rumble one for each entry
        // when a page is shown.
        history->prefabResultDuel = DuelRowTemplate();
        history->prefabResultRumble = RumbleRowTemplate();
        history->refCanvasMCReward = history_keys::RewardMC;

        // Two buttons switch between the history and the leaderboard, created on the first look.
        engine::Handle<GameObject> historyView(listRoot), boardView(board);
        // The tab opens on the history, so the leaderboard's parent starts hidden.
        board->SetActive(false);
        const RectSpec head{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .sizeDelta = {280, 64}};
        auto headAt = [&](float x) {
            RectSpec r = head;
            r.anchoredPosition = {x, -40};
            return r;
        };
        ui::Button* showHistory = menu::CreateLabelButton("BtnHistory", t, headAt(-150), "Riwayat", menu::kGold, 30);
        showHistory->onClick.AddPersistentListener(tab, [historyView, boardView] {
            menu::Click();
            if (historyView) historyView->SetActive(true);
            if (boardView) boardView->SetActive(false);
        });
        ui::Button* showBoard = menu::CreateLabelButton("BtnLeaderboard", t, headAt(150), "Peringkat", menu::kGold, 30);
        // The parent is made active before the load is asked for, so the leaderboard is created
        // under a visible object. The request goes out on every click, so the called method has to
        // cope with being called again.
        showBoard->onClick.AddPersistentListener(tab, [historyView, boardView, self = engine::Handle<HistoryAndLeaderboardManager>(tab)] {
            menu::Click();
            if (historyView) historyView->SetActive(false);
            if (boardView) boardView->SetActive(true);
            if (self) self->ButtonActionLoadLeaderboard();
        });
        return root->gameObject();
    });
}

} // namespace

// Has to run before the tab is created from the catalog, since the tab names the leaderboard and
// the pop-up by key and the rows ask for artwork by key.
void RegisterHistoryTemplates(content::TemplateCatalog& templates, content::ContentCatalog& assets) {
    templates.RegisterTemplate(history_keys::ResultTab, ResultTabTemplate());
    templates.RegisterTemplate(history_keys::RewardMC, RewardPopupTemplate());
    templates.RegisterTemplate(history_keys::Leaderboard, LeaderboardTemplate());
    // The asset key has to equal what HistoryMatchManager::ArtworkKey makes of a title, "history_"
    // and the name without spaces. "Jewel Catch" gives history_JewelCatch, whose icon is
    // iconGame_JewelCatch and whose banner is bannerGame_JewelCatch.
    for (const char* game : {"JewelCatch", "MinionCrush", "BlockPuzzle", "ChickenTap", "BoxJump", "MonsterShoot", "Slingshot"})
        assets.RegisterDataAsset(std::string("history_") + game,
                                 GeneralEventContent{.iconGameList = {std::string("iconGame_") + game},
                                                     .bannerGameDetail = {std::string("bannerGame_") + game}});
}
