// The duel and rumble result screens, laid out on the 720 x 1280 reference
// canvas (landscape on 1280 x 720). The canvas starts switched off: the end
// sequence shows it (ShowUIScore) two seconds after it loaded.
#include "client/match/MatchResultTemplates.hpp"

#include "client/match/MatchResultDuelManager.hpp"
#include "client/match/MatchResultRumbleManager.hpp"
#include "client/match/MatchTemplates.hpp"
#include "client/menu/friends/FriendStatusMatchResult.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/lottery/LotteryKeyDisplayer.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui::RectSpec;

const Color kGold = Color::FromBytes(255, 205, 60);
const Color kCard = Color::FromBytes(245, 246, 248);
// The bytes 33, 52, 61 are #21343D, the same tone as kDarkText of the result manager, so dark
// labels match the winner's text.
const Color kInk = Color::FromBytes(33, 52, 61);

// Decides three things that must stay in step: the template key, the screen class added to the
// canvas and the side built next to the player's card.
enum class Kind { Duel, Rumble };

// Where each part sits, per orientation (canvas units from the centre).
struct Layout {
    float column;     // x of the game, prize, title and win pop-up
    float header;     // y of the game's name
    float prize;
    float title;
    Vector2 own;      // the player's card; the opponent's (or the rank) mirrors it
    Vector2 other;
    Vector2 friendStatus;
    Vector2 countdown;  // also the lottery keys, shown once the count is over
    Vector2 wait;
    Vector2 popupWin;
    Vector2 down;
    Vector2 close;
    Vector2 lottery;
};

const Layout& LayoutOf(bool portrait) {
    // Portrait reaches 360 units sideways and 640 up and down from the centre, so the close button
    // at -595 with a height of 80 ends at -635, just inside the edge. The countdown and the
    // lottery keys share one spot here, and so do the registration wait and the win pop-up: two
    // parts of such a pair would cover each other if both were active.
    static const Layout kPortrait{.column = 0, .header = 520, .prize = 410, .title = 290,
                                  .own = {-170, 40}, .other = {170, 40}, .friendStatus = {170, -190},
                                  .countdown = {0, -310}, .wait = {0, -420}, .popupWin = {0, -420},
                                  .down = {0, -510}, .close = {0, -595}, .lottery = {0, -310}};
    // Landscape moves the game, prize, title and win pop-up into a column at -400 and leaves the
    // rest to the two cards. The x of 155 used by the countdown, the wait and the replay buttons
    // is the middle between the cards: (-20 + 330) / 2.
    static const Layout kLandscape{.column = -400, .header = 290, .prize = 160, .title = 40,
                                   .own = {-20, 110}, .other = {330, 110}, .friendStatus = {330, -100},
                                   .countdown = {155, -210}, .wait = {155, -240}, .popupWin = {-400, -90},
                                   .down = {155, -300}, .close = {-400, -310}, .lottery = {-400, -200}};
    return portrait ? kPortrait : kLandscape;
}

// The default colour has zero alpha, so a panel without a colour serves as an invisible group that
// switches its children on and off together. Raycasts are off, so a panel lying over a button does
// not take its clicks.
GameObject* Panel(std::string name, Transform* parent, Vector2 at, Vector2 size, bool active, Color color = Color{0, 0, 0, 0}) {
    ui::Image* image = ui::CreateImage(std::move(name), parent, {.anchoredPosition = at, .sizeDelta = size, .active = active},
                                       {.color = color, .raycastTarget = false});
    return image->gameObject();
}

ui::Text* Label(std::string name, Transform* parent, Vector2 at, Vector2 size, std::string text, float fontSize,
                Color color = Color::white()) {
    return ui::CreateText(std::move(name), parent, {.anchoredPosition = at, .sizeDelta = size},
                          {.text = std::move(text), .fontSize = fontSize, .color = color});
}

ui::Button* Button(std::string name, Transform* parent, Vector2 at, Vector2 size, Color color, std::string label,
                   float fontSize = 28) {
    ui::Button* button = ui::CreateButton(std::move(name), parent, {.anchoredPosition = at, .sizeDelta = size}, {.color = color},
                                          std::move(label));
    // The label is a child made by CreateButton, so its colour and size can only be set after the
    // button exists.
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) {
        text->color = kInk;
        text->fontSize = fontSize;
    }
    return button;
}

// The own profile: frame over avatar, name, score, and the winner mark.
void OwnProfile(MatchResultManager& screen, Transform* parent, Vector2 at, bool withRank) {
    GameObject* root = ui::CreateUIObject("ProfileSelf", parent, {.anchoredPosition = at, .sizeDelta = {260, 340}});
    auto* self = root->AddComponent<ProfileAvatarFrameSelfLoader>();
    screen.profileSelf = self;
    // Made first so that the avatar, the frame and the texts that follow lie on top of it.
    ui::CreateImage("Card", root->transform(), RectSpec::Stretch(), {.color = kCard, .raycastTarget = false});
    GameObject* avatar = ui::CreateUIObject("Avatar", root->transform(), {.anchoredPosition = {0, 70}, .sizeDelta = {150, 150}});
    self->selfAvatarImage = avatar->AddComponent<ui::RawImage>();
    // Shares the avatar's centre and is 30 units larger, which leaves a rim of 15 on each side.
    self->selfFrameImage = ui::CreateImage("Frame", root->transform(), {.anchoredPosition = {0, 70}, .sizeDelta = {180, 180}},
                                           {.color = Color::FromBytes(255, 255, 255, 200), .raycastTarget = false});
    self->txtSelfName = Label("TxtName", root->transform(), {0, -45}, {250, 44}, "", 30, Color::FromBytes(90, 100, 110));
    self->txtSelfScore = Label("TxtScore", root->transform(), {0, -95}, {250, 52}, "0", 42, Color::FromBytes(90, 100, 110));
    // Only the rumble asks for a rank. In a duel txtRank stays unset, so code that uses it must
    // test it first.
    if (withRank)
        self->txtRank = Label("TxtRank", root->transform(), {0, -145}, {250, 40}, "", 28, Color::FromBytes(90, 100, 110));
    screen.objWinPanelPlayer = Panel("WinMark", root->transform(), {0, 190}, {120, 50}, false, kGold);
    Label("TxtWin", screen.objWinPanelPlayer->transform(), {0, 0}, {120, 50}, "Menang", 26, kInk);
}

void Titles(MatchResultManager& screen, Transform* parent, Vector2 at) {
    // The three titles share one position and start hidden, so the screen must switch on no more
    // than one of them. The lambda captures by reference and is used only inside this function.
    auto title = [&](const char* name, const char* text, Color color) {
        GameObject* panel = Panel(name, parent, at, {520, 110}, false);
        Label("TxtTitle", panel->transform(), {0, 0}, {520, 110}, text, 84, color);
        return panel;
    };
    screen.panelWinTitle = title("PanelWinTitle", "MENANG!", kGold);
    screen.panelLoseTitle = title("PanelLoseTitle", "KALAH", Color::FromBytes(230, 110, 100));
    screen.panelDrawTitle = title("PanelDrawTitle", "SERI", Color::FromBytes(170, 200, 255));
}

void Navigation(MatchResultManager& screen, Transform* parent, bool portrait) {
    // The click handlers below capture this handle instead of the reference and test it on each
    // click, so a click after the screen is gone has no effect.
    engine::Handle<MatchResultManager> self(&screen);
    const Layout& at = LayoutOf(portrait);
    ui::Button* close = Button("BtnClose", parent, at.close, {260, 80},
                               Color::FromBytes(200, 205, 210), "Keluar");
    // Starts hidden, like the replay buttons below; the screen reaches it through btnClose when
    // leaving is to be offered.
    close->gameObject()->SetActive(false);
    close->onClick.AddPersistentListener(&screen, [self] {
        if (self) self->BtnAction_Exit();
    });
    screen.btnClose = close->gameObject();

    GameObject* down = ui::CreateUIObject("DownPanel", parent, {.anchoredPosition = at.down,
                                                                .sizeDelta = {700, 110}, .active = false});
    screen.downPanel = down;
    // Lies inside DownPanel, and both start inactive, so the replay buttons appear only once both
    // objects have been switched on.
    GameObject* play = ui::CreateUIObject("PanelButtonPlay", down->transform(), {.sizeDelta = {700, 110}, .active = false});
    screen.panelButtonPlay = play;
    // Two buttons of 340 centred at -175 and 175 cover -345 to -5 and 5 to 345, which leaves a gap
    // of 10 and fits the 700 units of the panel.
    ui::Button* tg = Button("BtnPlayTG", play->transform(), {-175, 0}, {340, 110}, kGold, "Main lagi", 20);
    tg->onClick.AddPersistentListener(&screen, [self] {
        if (self) self->BtnAction_PlayTicket("TG");
    });
    // Points at the button's own label, so text set through this field replaces "Main lagi".
    screen.txtTicketTG = tg->GetComponentInChildren<ui::Text>(true);
    ui::Button* tp = Button("BtnPlayTP", play->transform(), {175, 0}, {340, 110}, Color::FromBytes(190, 220, 255), "Main lagi", 20);
    tp->onClick.AddPersistentListener(&screen, [self] {
        if (self) self->BtnAction_PlayTicket("TP");
    });
    // Needs a switch of its own besides the two panels around it, so the "TG" button can be
    // offered alone.
    tp->gameObject()->SetActive(false);
    screen.btnTP = tp->gameObject();
    screen.txtTicketTP = tp->GetComponentInChildren<ui::Text>(true);
}

void DuelSide(MatchResultDuelManager& duel, Transform* parent, bool portrait) {
    const Vector2 at = LayoutOf(portrait).other;
    ProfileAvatarFrameLoader* opponent =
        ProfileAvatarFrameLoader::Create("ProfileOpponent", parent, {.anchoredPosition = at, .sizeDelta = {260, 340}});
    opponent->gameObject()->SetActive(false);  // shown with the outcome
    duel.profileOpponent = opponent;
    // Parented to the screen and not to the opponent's card, so the card's position is added by
    // hand and the mark has to be shown separately. In portrait it lands at 40 + 190 = 230, level
    // with the player's own mark.
    duel.objWinPanelOponent = Panel("WinMarkOpponent", parent, at + Vector2{0, 190}, {120, 50}, false, kGold);
    Label("TxtWin", duel.objWinPanelOponent->transform(), {0, 0}, {120, 50}, "Menang", 26, kInk);
    // Sits below the opponent's card: in portrait the card ends at 40 - 170 = -130 and this part
    // begins at -190 + 40 = -150. In landscape both edges meet at -60.
    duel.friendStatus = FriendStatusMatchResult::Create(
        "FriendStatus", parent, {.anchoredPosition = LayoutOf(portrait).friendStatus, .sizeDelta = {280, 80}});
}

void RumbleSide(MatchResultRumbleManager& rumble, Transform* parent, bool portrait) {
    const Vector2 at = LayoutOf(portrait).other;
    // Takes the place the opponent's card has in a duel and stays hidden until SetResultMatch has
    // found the player's row.
    GameObject* rank = Panel("ObjRankPanel", parent, at, {260, 300}, false, Color::FromBytes(40, 50, 90, 220));
    rumble.objRankPanel = rank;
    rumble.imgTrophy = ui::CreateImage("ImgTrophy", rank->transform(), {.anchoredPosition = {0, 60}, .sizeDelta = {140, 140}},
                                       {.sprite = "icon_trophy", .color = kGold, .raycastTarget = false});
    Label("TxtParticipantCaption", rank->transform(), {0, -45}, {250, 36}, "Peserta", 26);
    rumble.txtParticipant = Label("TxtParticipant", rank->transform(), {0, -95}, {250, 50}, "", 40, kGold);
    // Must not become a child of the rank panel: that panel is hidden while the result is pending,
    // which is just when the waiting text has to be visible. The offset of -200 puts it under the
    // panel, whose lower edge is 150 below its centre.
    rumble.txtStatusOpponent =
        Label("TxtStatusOpponent", parent, at + Vector2{0, -200}, {320, 44}, MatchResultRumbleManager::MSG_WAITING, 28);
}

engine::Prefab ResultScreen(Kind kind, bool portrait) {
    // Picks the same key that RegisterMatchResultTemplates registers the prefab under; the two
    // choices have to be changed together.
    const char* key = kind == Kind::Duel ? (portrait ? match_keys::MatchResDuelVerti : match_keys::MatchResDuelHori)
                                         : (portrait ? match_keys::MatchResRumbleVerti : match_keys::MatchResRumbleHori);
    // The builder is kept in the prefab after this function has returned, so kind and orientation
    // are captured by value.
    return engine::Prefab(key, [kind, portrait](Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas(
            "CanvasResult", parent,
            {.renderMode = ui::RenderMode::ScreenSpaceCamera, .sortingOrder = 70,
             .referenceResolution = portrait ? Vector2{720, 1280} : Vector2{1280, 720}});
        // Switches off the canvas component and not its object, so ShowUIScore only has to enable
        // the canvas again.
        canvas->SetEnabled(false);
        GameObject* root = canvas->gameObject();
        MatchResultManager* screen = nullptr;
        // Both classes are handled through the base pointer from here on, since the shared view
        // references are all fields of MatchResultManager.
        if (kind == Kind::Duel) screen = root->AddComponent<MatchResultDuelManager>();
        else screen = root->AddComponent<MatchResultRumbleManager>();
        auto* group = root->AddComponent<ui::CanvasGroup>();
        group->alpha = 0.85f;  // full once the countdown has run
        screen->_thisCanvasGroup = group;
        auto* fade = root->AddComponent<render::Animation>();
        // The fade must wait for ShowUIScore; playing by itself it could be over before the canvas
        // is visible. The clip is added under the constant by which it is later played.
        fade->playAutomatically = false;
        fade->AddClip(MatchResultManager::ANIM_FADE_IN, 0.5f);
        screen->_thisAnimation = fade;
        screen->clipWin = audio::AudioClip::Create("sfx_resultWin", 1.8f);
        screen->cliplLose = audio::AudioClip::Create("sfx_resultLose", 1.6f);
        screen->cliplDraw = audio::AudioClip::Create("sfx_resultDraw", 1.4f);
        Transform* t = canvas->transform();

        // The three backgrounds fill the canvas and come before all other parts, so they stay
        // behind them. Only the default one starts active.
        screen->objBGDefault = ui::CreateImage("BGDefault", t, RectSpec::Stretch(), {.color = Color::FromBytes(24, 32, 70)})->gameObject();
        // Anchors from 0 to 1 with a zero sizeDelta stretch the image over its parent; the
        // rectangle is written out here because it also has to start inactive.
        screen->objBGWin = ui::CreateImage("BGWin", t, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}, .active = false},
                                           {.color = Color::FromBytes(70, 52, 20)})->gameObject();
        screen->objBGLose = ui::CreateImage("BGLose", t, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}, .active = false},
                                            {.color = Color::FromBytes(45, 45, 55)})->gameObject();

        // Header: the game, the tier and the prize.
        const Layout& at = LayoutOf(portrait);
        const float header = at.header;
        const float column = at.column;
        screen->gameIcon = ui::CreateImage("GameIcon", t, {.anchoredPosition = {column - 200, header}, .sizeDelta = {110, 110}},
                                           {.raycastTarget = false});
        // The game's name and the mode lie on either side of the header line: with the portrait
        // header of 520 they are at 545 and 490. Both texts start empty.
        screen->txtGameName = Label("TxtGameName", t, {column + 40, header + 25}, {380, 56}, "", 44, kGold);
        screen->txtModeName = Label("TxtModeName", t, {column + 40, header - 30}, {380, 46}, "", 32);
        const Vector2 prize{column, at.prize};
        // The pending and the result panel share this spot, the first active and the second
        // hidden. The state line is a separate panel 90 units lower, so going over to the result
        // means switching three objects.
        screen->panelinfoPending = Panel("PanelInfoPending", t, prize, {460, 110}, true);
        Label("TxtPrizeCaption", screen->panelinfoPending->transform(), {0, 30}, {460, 40}, "Total Hadiah", 28);
        screen->txtPrizeValuePending = Label("TxtPrizeValuePending", screen->panelinfoPending->transform(), {0, -20}, {460, 56}, "", 44, kGold);
        screen->panelStatePending = Panel("PanelStatePending", t, prize + Vector2{0, -90}, {460, 50}, true);
        Label("TxtPending", screen->panelStatePending->transform(), {0, 0}, {460, 50}, "Menunggu hasil pertandingan", 26);
        screen->panelStateResult = Panel("PanelStateResult", t, prize, {460, 110}, false);
        screen->txtPrizeResultInfo = Label("TxtPrizeResultInfo", screen->panelStateResult->transform(), {0, 30}, {460, 40},
                                           "Hadiah Kamu", 28);
        screen->txtPrizeValueResult = Label("TxtPrizeValueResult", screen->panelStateResult->transform(), {0, -20}, {460, 56}, "", 44, kGold);
        Titles(*screen, t, {column, at.title});

        // The two sides and the swords between them.
        OwnProfile(*screen, t, at.own, kind == Kind::Rumble);
        // The casts are not checked at run time; they hold only because the same test on kind
        // chose the class above.
        if (kind == Kind::Duel) DuelSide(static_cast<MatchResultDuelManager&>(*screen), t, portrait);
        else RumbleSide(static_cast<MatchResultRumbleManager&>(*screen), t, portrait);
        // Small, in the gap between the two cards.
        GameObject* swords = ui::CreateUIObject("SwordParent", t, {.anchoredPosition = (at.own + at.other) * 0.5f,
                                                                   .sizeDelta = {100, 100}, .scale = {0.35f, 0.35f}});
        screen->swordParent = swords->transform();
        // Only the key is stored; the effect itself is not created while the screen is being
        // built.
        screen->refSwordParticle = match_keys::SwordClash;

        // Countdown, registration wait, lottery keys.
        screen->matchmakingWaitPanel = Panel("MatchmakingWaitPanel", t, at.countdown, {300, 140}, false, Color::FromBytes(0, 0, 0, 120));
        // The initial "5" agrees with COUNTDOWN_START, so the panel shows the right number even
        // before the first tick writes to it.
        screen->txtCounterWait = Label("TxtCounterWait", screen->matchmakingWaitPanel->transform(), {0, 0}, {300, 140}, "5", 110, kGold);
        screen->objWaitPanel = Panel("ObjWaitPanel", t, at.wait, {420, 50}, false);
        Label("TxtWait", screen->objWaitPanel->transform(), {0, 0}, {420, 50}, "Mendaftarkan skor ...", 28);
        screen->lotteryKey = LotteryKeyDisplayer::Create("LotteryKey", t, {.anchoredPosition = at.lottery, .sizeDelta = {360, 80}});

        Navigation(*screen, t, portrait);

        // Made after the navigation so that it lies on top: in portrait it reaches down to -470
        // while the replay panel begins at -455. As a Panel it takes no raycasts, so the buttons
        // under that strip can still be clicked.
        screen->panelPopupWin = Panel("PanelPopupWin", t, at.popupWin, {420, 100}, false,
                                      Color::FromBytes(255, 205, 60, 230));
        Label("TxtSelamat", screen->panelPopupWin->transform(), {0, 25}, {420, 40}, "Selamat!", 30, kInk);
        screen->txtPrizeWin = Label("TxtPrizeWin", screen->panelPopupWin->transform(), {0, -20}, {420, 50}, "", 40, kInk);

        screen->parentBrandPlacement = ui::CreateUIObject("ParentBrandPlacement", t, {.anchoredPosition = {0, portrait ? -630.0f : -340.0f},
                                                                                       .sizeDelta = {640, 100}})->transform();
        // Stretched over the brand slot, so it follows the slot's position and size in both
        // orientations.
        screen->objectDefaultBanner = ui::CreateImage("DefaultBanner", screen->parentBrandPlacement.Get(), RectSpec::Stretch(),
                                                      {.sprite = "defaultBannerResult", .color = Color::FromBytes(240, 240, 240)})
                                          ->gameObject();
        // Starts hidden; the screen decides through objectDefaultBanner whether it is shown.
        screen->objectDefaultBanner->SetActive(false);
        return root;
    });
}

} // namespace

void RegisterMatchResultTemplates() {
    auto& catalog = content::TemplateCatalog::Main();
    // Two orientations times two kinds give four templates, each registered under its own key.
    for (bool portrait : {true, false}) {
        catalog.RegisterTemplate(portrait ? match_keys::MatchResDuelVerti : match_keys::MatchResDuelHori, ResultScreen(Kind::Duel, portrait));
        catalog.RegisterTemplate(portrait ? match_keys::MatchResRumbleVerti : match_keys::MatchResRumbleHori,
                                 ResultScreen(Kind::Rumble, portrait));
    }
}

std::vector<std::string> MatchResultTemplateKeys() {
    // Lists the same four keys as the registration above, portrait ones first. A template added
    // there has to be added here too, or users of this list will miss it.
    return {match_keys::MatchResDuelVerti, match_keys::MatchResRumbleVerti, match_keys::MatchResDuelHori,
            match_keys::MatchResRumbleHori};
}
