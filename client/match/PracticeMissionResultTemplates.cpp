// The practice and mission result screens on the 720 x 1280 reference canvas
// (landscape on 1280 x 720). The canvas starts switched off: the end sequence
// shows it (ShowUIScore) once it has loaded, two seconds after the end.
#include "client/match/PracticeMissionResultTemplates.hpp"

#include "client/match/MatchResultGameTask.hpp"
#include "client/match/MatchResultPractice.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/EventTemplates.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/gametask/GameTaskAdsManager.hpp"
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"
#include "client/menu/gametask/GameTaskTemplates.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/UIObject.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui::RectSpec;

// The rows' container in PracticeScreen is sized for three rows with literal numbers, so changing
// this count means changing that height too.
constexpr int kTierCells = 3;
const Color kBackdrop = Color::FromBytes(24, 32, 70);
const Color kGold = Color::FromBytes(255, 205, 60);
const Color kCard = Color::FromBytes(245, 246, 248);
// For text on the light card. The grey buttons use menu::kGrey, and leaving out the qualifier
// inside this namespace picks this colour instead.
const Color kGrey = Color::FromBytes(90, 100, 110);

// White unless told otherwise, which suits the dark backdrop; text on a light surface has to pass
// its own colour.
ui::Text* Label(std::string name, Transform* parent, Vector2 at, Vector2 size, std::string text, float fontSize,
                Color color = Color::white()) {
    return ui::CreateText(std::move(name), parent, {.anchoredPosition = at, .sizeDelta = size},
                          {.text = std::move(text), .fontSize = fontSize, .color = color});
}

ui::Button* Button(std::string name, Transform* parent, Vector2 at, Vector2 size, std::string label, Color color = kGold) {
    return menu::CreateLabelButton(std::move(name), parent, {.anchoredPosition = at, .sizeDelta = size}, std::move(label), color, 30);
}

// The result canvas with its screen component and the fade-in clip.
template <class Screen>
Screen* ResultCanvas(Transform* parent, bool portrait, ui::Canvas*& canvas) {
    // Returns the screen component and hands the canvas back through the reference, since callers
    // need both. A Screen type must offer ANIM_FADE_IN and _thisAnimation, or the template does
    // not compile.
    canvas = ui::CreateCanvas("CanvasResult", parent,
                              {.renderMode = ui::RenderMode::ScreenSpaceCamera, .sortingOrder = 70,
                               .referenceResolution = portrait ? Vector2{720, 1280} : Vector2{1280, 720}});
    // Disables the canvas component only. The object stays active, so the screen component can run
    // and load its data while nothing is drawn.
    canvas->SetEnabled(false);
    auto* screen = canvas->gameObject()->AddComponent<Screen>();
    auto* fade = canvas->gameObject()->AddComponent<render::Animation>();
    // With automatic play the fade would run while the canvas is still off and be over before
    // anyone sees it. The screen starts it itself through _thisAnimation.
    fade->playAutomatically = false;
    fade->AddClip(Screen::ANIM_FADE_IN, 0.5f);
    screen->_thisAnimation = fade;
    ui::CreateImage("BGDefault", canvas->transform(), RectSpec::Stretch(), {.color = kBackdrop});
    return screen;
}

// The game's icon and name at the top.
template <class Screen>
void Header(Screen& screen, Transform* t, Vector2 at, const char* title) {
    // Everything is placed relative to one point: the icon 200 to its left, the texts 40 to its
    // right. The 380 wide texts begin at -150, about where the icon ends at -145. The screen keeps
    // the icon and the game name to fill in later, while the title is fixed here.
    screen.gameIcon = ui::CreateImage("GameIcon", t, {.anchoredPosition = at + Vector2{-200, 0}, .sizeDelta = {110, 110}},
                                      {.raycastTarget = false});
    screen.txtGameName = Label("TxtGameName", t, at + Vector2{40, 25}, {380, 56}, "", 44, kGold);
    Label("TxtTitle", t, at + Vector2{40, -30}, {380, 46}, title, 32);
}

// Builds the player's card and wires the loader to its parts. Avatar and frame share a centre, so
// the 180 frame stands out 15 around the 150 picture.
ProfileAvatarFrameSelfLoader* SelfCard(Transform* parent, Vector2 at) {
    GameObject* root = ui::CreateUIObject("ProfileSelf", parent, {.anchoredPosition = at, .sizeDelta = {300, 320}});
    auto* self = root->AddComponent<ProfileAvatarFrameSelfLoader>();
    ui::CreateImage("Card", root->transform(), RectSpec::Stretch(), {.color = kCard, .raycastTarget = false});
    GameObject* avatar = ui::CreateUIObject("Avatar", root->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {150, 150}});
    self->selfAvatarImage = avatar->AddComponent<ui::RawImage>();
    self->selfFrameImage = ui::CreateImage("Frame", root->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {180, 180}},
                                           {.color = Color::FromBytes(255, 255, 255, 200), .raycastTarget = false});
    // The grey is needed here: Label's default white would hardly show on the near-white card.
    self->txtSelfName = Label("TxtName", root->transform(), {0, -55}, {280, 44}, "", 30, kGrey);
    self->txtSelfScore = Label("TxtScore", root->transform(), {0, -110}, {280, 60}, "0", 48, kGrey);
    return self;
}

engine::Prefab PracticeScreen(bool portrait) {
    const char* key = portrait ? match_keys::MatchResPracticeVerti : match_keys::MatchResPracticeHori;
    return engine::Prefab(key, [portrait](Transform* parent) {
        ui::Canvas* canvas = nullptr;
        auto* screen = ResultCanvas<MatchResultPractice>(parent, portrait, canvas);
        Transform* t = canvas->transform();
        // Portrait stacks header, card and buttons around x = 0. Landscape puts header and card at
        // -300 and the buttons at +300.
        Header(*screen, t, portrait ? Vector2{0, 520} : Vector2{-300, 290}, "Latihan selesai");
        screen->profileSelf = SelfCard(t, portrait ? Vector2{0, 200} : Vector2{-300, 20});

        // Play again, pick a tier, back to the menu.
        const Vector2 buttons = portrait ? Vector2{0, -200} : Vector2{300, 120};
        // The three buttons hang from one base point in steps of 120; at 96 high this leaves 24
        // between them. In portrait they sit at -200, -320 and -440.
        ui::Button* again = Button("BtnPlayAgain", t, buttons, {420, 96}, "Latihan lagi", Color::FromBytes(120, 200, 120));
        menu::Bind(again->onClick, screen, &MatchResultPractice::BtnAction_Play);
        ui::Button* tiers = Button("BtnOpenProperty", t, buttons + Vector2{0, -120}, {420, 96}, "Main pertandingan");
        menu::Bind(tiers->onClick, screen, &MatchResultPractice::BtnAction_OpenProperty);
        ui::Button* exit = Button("BtnExit", t, buttons + Vector2{0, -240}, {420, 96}, "Keluar", menu::kGrey);
        menu::Bind(exit->onClick, screen, &MatchResultPractice::BtnAction_Exit);

        // The tier list over the screen, and the tier pop-up over the list.
        ui::Image* list = ui::CreateImage("PropertyListPanel", t, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.7f}});
        // The panel is created after the buttons and stretched over the whole canvas, so it covers
        // them while open. The screen gets this reference to show and hide it.
        screen->propertyListPanel = list->gameObject();
        Label("TxtPropertyTitle", list->transform(), {0, portrait ? 360.0f : 270.0f}, {640, 60}, "Pilih pertandingan", 40);
        // Room for three rows of 150 and the two gaps of 16 between them: 450 + 32 = 482.
        GameObject* rows = ui::CreateUIObject("PropertyRows", list->transform(), {.sizeDelta = {640, 3 * 150 + 2 * 16}});
        auto* column = rows->AddComponent<ui::VerticalLayoutGroup>();
        column->spacing = 16;
        // Without this, spare height would be shared out among the rows. Together with the upper
        // alignment, a shorter list stays packed at the top.
        column->childForceExpandHeight = false;
        column->childAlignment = ui::TextAnchor::UpperCenter;
        // Built before the rows because each row is given this pop-up. It hangs from the canvas
        // and not from the list, so hiding the list does not hide it.
        EventPropertyDuelDisplayer* popup = BuildTierPopup(t);
        // Above this screen's canvas, as on the event page above the page.
        if (auto* popupCanvas = popup->GetComponent<ui::Canvas>()) popupCanvas->sortingOrder = 80;
        // The rows go into propertyUnit in the same order as their index, and all of them share
        // the one pop-up.
        for (int i = 0; i < kTierCells; ++i) screen->propertyUnit.emplace_back(BuildTierRow(rows->transform(), i, popup));
        ui::Button* close = Button("BtnCloseProperty", list->transform(), {0, portrait ? -330.0f : -290.0f}, {260, 80}, "Tutup",
                                   menu::kGrey);
        menu::Bind(close->onClick, screen, &MatchResultPractice::BtnAction_CloseProperty);
        list->gameObject()->SetActive(false);

        // Flush with the bottom edge: -600 - 40 = -640 is half of 1280, and -320 - 40 = -360 is
        // half of 720. In portrait the exit button ends at -488, well above the banner's top at
        // -560.
        GameObject* banner = ui::CreateImage("DefaultBanner", t, {.anchoredPosition = {0, portrait ? -600.0f : -320.0f}, .sizeDelta = {640, 80}},
                                             {.sprite = "defaultBannerResult", .color = Color::FromBytes(240, 240, 240)})
                                 ->gameObject();
        banner->SetActive(false);
        screen->objectDefaultBanner = banner;
        return canvas->gameObject();
    });
}

engine::Prefab MissionScreen(bool portrait) {
    const char* key = portrait ? match_keys::MatchResGameTaskVerti : match_keys::MatchResGameTaskHori;
    return engine::Prefab(key, [portrait](Transform* parent) {
        ui::Canvas* canvas = nullptr;
        auto* screen = ResultCanvas<MatchResultGameTask>(parent, portrait, canvas);
        Transform* t = canvas->transform();
        Header(*screen, t, portrait ? Vector2{0, 540} : Vector2{-330, 290}, "Misi Harian");

        // Both outcome panels use this one place and size, so only one may be shown at a time.
        // Both start inactive, which keeps either verdict from appearing before the result is
        // known.
        const Vector2 outcome = portrait ? Vector2{0, 400} : Vector2{-330, 150};
        GameObject* success = ui::CreateImage("PanelSuccess", t, {.anchoredPosition = outcome, .sizeDelta = {560, 110}},
                                              {.color = Color::FromBytes(60, 150, 80)})->gameObject();
        Label("TxtSuccess", success->transform(), {0, 0}, {560, 110}, "Misi Berhasil!", 56, Color::white());
        success->SetActive(false);
        screen->panelSuccess = success;
        GameObject* failed = ui::CreateImage("PanelFailed", t, {.anchoredPosition = outcome, .sizeDelta = {560, 110}},
                                             {.color = Color::FromBytes(170, 70, 70)})->gameObject();
        Label("TxtFailed", failed->transform(), {0, 0}, {560, 110}, "Misi Gagal", 56, Color::white());
        failed->SetActive(false);
        screen->panelFailed = failed;

        // The task list fills this area once it has loaded.
        const Vector2 listAt = portrait ? Vector2{0, 20} : Vector2{300, 40};
        // In portrait the area runs from 330 down to -290. The outcome panel ends above it at 345,
        // and the advert error text starts below it at -310, so a taller list would run into one
        // of them.
        screen->contentTaskParent =
            ui::CreateUIObject("ContentTaskParent", t, {.anchoredPosition = listAt, .sizeDelta = portrait ? Vector2{600, 620} : Vector2{520, 560}})
                ->transform();

        // Next task behind the Campaign gate, retry of a failed claim, exit.
        const Vector2 buttons = portrait ? Vector2{0, -400} : Vector2{-330, -60};
        // The play button, the waiting cover and the reload button fill the same 420 x 96 area and
        // take turns. Only play is active at first; the GameTaskAdsManager holds all three so that
        // it can switch between them.
        GameObject* gate = ui::CreateUIObject("GameTaskAds", t, {.anchoredPosition = buttons, .sizeDelta = {420, 96}});
        auto* ads = gate->AddComponent<GameTaskAdsManager>();
        screen->gameTaskAds = ads;
        ui::Button* play = Button("BtnPlay", gate->transform(), {0, 0}, {420, 96}, "Main misi berikutnya");
        // The click goes to the screen, not to the advert manager, which only holds the button's
        // object.
        menu::Bind(play->onClick, screen, &MatchResultGameTask::BtnAction_Play);
        screen->buttonPlay = play;
        ads->objButtonPlay = play->gameObject();
        // Created after the play button and stretched over the gate, so while active it lies on
        // top of that button and darkens it by half.
        GameObject* wait = ui::CreateImage("WaitAds", gate->transform(), RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.5f}})->gameObject();
        Label("TxtWaitAds", wait->transform(), {0, 0}, {420, 96}, "Memuat iklan ...", 28);
        wait->SetActive(false);
        ads->objWaitAds = wait;
        ui::Button* reload = Button("BtnReloadAds", gate->transform(), {0, 0}, {420, 96}, "Muat ulang iklan", menu::kGrey);
        reload->gameObject()->SetActive(false);
        ads->buttonReloadAds = reload;
        // Sits 70 above the gate's centre, outside the button area, so a message can be read
        // together with whichever button is showing.
        ads->txtError = Label("TxtErrorAds", gate->transform(), {0, 70}, {560, 40}, "", 22);

        // Has a slot of its own between play and exit, so nothing moves when it appears. It stays
        // hidden until the screen shows it through buttonRetry.
        ui::Button* retry = Button("BtnRetry", t, buttons + Vector2{0, -110}, {420, 86}, "Ambil hadiah lagi", Color::FromBytes(250, 150, 60));
        menu::Bind(retry->onClick, screen, &MatchResultGameTask::PFClaimReward);
        retry->gameObject()->SetActive(false);
        screen->buttonRetry = retry;
        ui::Button* exit = Button("BtnExit", t, buttons + Vector2{0, -220}, {420, 86}, "Keluar", menu::kGrey);
        menu::Bind(exit->onClick, screen, &MatchResultGameTask::BtnAction_Exit);

        // Built last under the canvas so that it comes after, and therefore over, the other parts
        // of the screen.
        screen->popupRewardTask = BuildGameTaskRewardPopup(t);
        return canvas->gameObject();
    });
}

} // namespace

// The key passed here and the one chosen inside each builder must match for both orientations. The
// task templates do not depend on orientation here, so they are registered once, after the loop.
void RegisterPracticeMissionResultTemplates() {
    auto& catalog = content::TemplateCatalog::Main();
    for (bool portrait : {true, false}) {
        catalog.RegisterTemplate(portrait ? match_keys::MatchResPracticeVerti : match_keys::MatchResPracticeHori,
                                 PracticeScreen(portrait));
        catalog.RegisterTemplate(portrait ? match_keys::MatchResGameTaskVerti : match_keys::MatchResGameTaskHori,
                                 MissionScreen(portrait));
    }
    RegisterGameTaskTemplates(catalog);
}

// Lists the four result screens in the order they are registered. The templates added through
// RegisterGameTaskTemplates are not part of it.
std::vector<std::string> PracticeMissionResultTemplateKeys() {
    return {match_keys::MatchResPracticeVerti, match_keys::MatchResGameTaskVerti, match_keys::MatchResPracticeHori,
            match_keys::MatchResGameTaskHori};
}
