// The coupon screen fills the menu (it hides the header and footer): the
// keys held, the countdown, the draw's row over the player's row, the open
// button before the coupon is opened and the matches and prize after.
#include "client/menu/lottery/LotteryTemplates.hpp"

#include <string>

#include "client/behaviour/DestroySelf.hpp"
#include "client/behaviour/TextUIValueInitializer.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/lottery/LotteryCouponManager.hpp"
#include "client/menu/lottery/LotteryNumberDisplayer.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::RectSpec;

// Side of a digit cell, used for its size, its layout size and the height of a row. Six cells with
// a spacing of 16 take 6 * 96 + 5 * 16 = 656, which just fits the row's 660; a seventh would bring
// it to 768.
constexpr float kCell = 96.0f;
const Color kNight = Color::FromBytes(34, 40, 78);
const Color kMatch = Color::FromBytes(90, 200, 110);

// White suits the dark coupon page. Labels on the paper-coloured cells and popups pass ink or gold
// instead, as white would hardly show there.
ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = Color::white()) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = color});
}

// Hangs an element from the middle of its parent's top edge. `y` is measured from that edge and
// grows upwards, so positions inside the parent are negative: -70 is the title line, -610 the
// player's row.
RectSpec Top(float y, float w, float h) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, y}, .sizeDelta = {w, h}};
}

// A close button that releases the template instance `root`.
void AddCloseButton(GameObject* root, Transform* parent, const RectSpec& rect, std::string label) {
    ui::Button* close = menu::CreateLabelButton("BtnClose", parent, rect, std::move(label));
    // The listener holds a handle, not the bare pointer: the instance may already be gone when the
    // click is handled, and then nothing is released.
    engine::Handle<GameObject> handle(root);
    close->onClick.AddPersistentListener(root, [handle] {
        menu::Click();
        if (GameObject* live = handle.Get()) menu::ReleaseInstance(live);
    });
}

// The root image is fully transparent and carries the layout size and the displayer. The marker is
// created before the face and fills the whole cell, while the face is inset by 6, so a match shows
// as a green border around the digit. Creating them in another order would let the marker cover
// the face.
engine::Prefab NumberCellTemplate() {
    return engine::Prefab("LotteryNumber", [](Transform* parent) {
        ui::Image* match = ui::CreateImage("LotteryNumber", parent, {.sizeDelta = {kCell, kCell}}, {.color = Color{0, 0, 0, 0}});
        auto* layout = match->gameObject()->AddComponent<ui::LayoutElement>();
        layout->preferredWidth = kCell;
        layout->preferredHeight = kCell;
        auto* cell = match->gameObject()->AddComponent<LotteryNumberDisplayer>();
        ui::Image* marker = ui::CreateImage("MatchNumber", match->transform(), RectSpec::Stretch(), {.color = kMatch, .raycastTarget = false});
        // LotteryNumberDisplayer reads a match from this active state, so a new cell has to start
        // with its marker off or it would count as matched before a digit is set.
        marker->gameObject()->SetActive(false);
        cell->objMatchNumber = marker->gameObject();
        ui::CreateImage("Face", match->transform(), RectSpec::Stretch(6), {.color = menu::kPaper, .raycastTarget = false});
        cell->txtNumber = Label("TxtNumber", match->transform(), RectSpec::Stretch(), "?", 56, menu::kInk);
        return match->gameObject();
    });
}

// The negative inset lets the effect reach 14 beyond its parent on each side. It takes no
// raycasts, so it doesn't block touches on what lies beneath.
engine::Prefab ExplodeEffectTemplate() {
    return engine::Prefab("EffectExplode", [](Transform* parent) {
        return ui::CreateImage("EffectExplode", parent, RectSpec::Stretch(-14), {.color = Color{1, 0.85f, 0.2f, 0.6f}, .raycastTarget = false})
            ->gameObject();
    });
}

// Makes an empty, centred row and returns its transform as the parent for cells. With forced
// expansion off, cells keep their preferred 96 and stay together in the middle; otherwise they
// would be spread over the full 660.
Transform* DigitRow(std::string name, Transform* parent, float y) {
    GameObject* row = ui::CreateUIObject(std::move(name), parent, Top(y, 660, kCell));
    auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row->transform();
}

// Builds the page and hands its parts to LotteryCouponManager through the manager's fields. The
// exit, information and open buttons get no listeners here, so a button added to this page does
// nothing until code that uses the field connects it.
GameObject* BuildCouponScreen(Transform* parent) {
    ui::Image* page = ui::CreateImage("CanvasLottery", parent, RectSpec::Stretch(), {.color = kNight});
    Transform* p = page->transform();
    // The manager is added before the children exist, and its fields are filled as they are built.
    // Its references are complete only when this function returns.
    auto* screen = page->gameObject()->AddComponent<LotteryCouponManager>();
    Label("TxtTitle", p, Top(-70, 600, 70), "Kupon Undian", 52, menu::kGold);
    screen->btnExit = menu::CreateLabelButton("BtnExit", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {90, -70},
                                                             .sizeDelta = {140, 70}},
                                              "Kembali", menu::kGrey, 28);
    screen->btnInfo = menu::CreateLabelButton("BtnInfo", p, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-70, -70},
                                                             .sizeDelta = {80, 70}},
                                              "?", menu::kGold, 40);
    ui::CreateImage("IconKey", p, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {-120, -170}, .sizeDelta = {60, 60}},
                    {.sprite = "icon_lottery_key", .raycastTarget = false});
    // The key amount and the timer start empty, so no made-up value shows before real ones are
    // written.
    screen->txtKeyAmount = Label("TxtKeyAmount", p, Top(-170, 200, 60), "", 40);
    screen->txtTimer = Label("TxtTimer", p, Top(-240, 660, 50), "", 30);

    Label("TxtDrawTitle", p, Top(-330, 660, 50), "Angka Undian", 34, menu::kGold);
    screen->parentNumberServer = DigitRow("NumberServer", p, -410);
    Label("TxtPlayerTitle", p, Top(-530, 660, 50), "Kupon Kamu", 34, menu::kGold);
    screen->parentNumberPlayer = DigitRow("NumberPlayer", p, -610);
    // Cells and the explosion are kept as prefabs rather than built into the page, so the two rows
    // above are still empty when the screen is returned.
    screen->numberTemplate = NumberCellTemplate();
    screen->effectExplode = ExplodeEffectTemplate();

    GameObject* open = ui::CreateUIObject("PanelOpenCoupon", p, Top(-800, 660, 200));
    ui::Button* openButton = menu::CreateLabelButton("BtnOpen", open->transform(), {.sizeDelta = {480, 110}}, "Buka Kupon", menu::kGold, 34);
    screen->btnOpen = openButton;
    // This is the button's own label, found by searching below the button. Text written through
    // txtKeyRequire therefore replaces "Buka Kupon".
    screen->txtKeyRequire = openButton->gameObject()->GetComponentInChildren<ui::Text>();
    screen->panelOpenCoupon = open;

    GameObject* result = ui::CreateUIObject("PanelResultRaffle", p, Top(-820, 660, 260));
    Label("TxtMatchTitle", result->transform(), {.anchoredPosition = {-80, 70}, .sizeDelta = {360, 60}}, "Angka cocok:", 34);
    screen->txtMatchCount = Label("TxtMatchCount", result->transform(), {.anchoredPosition = {150, 70}, .sizeDelta = {100, 60}}, "", 44, menu::kGold);
    screen->txtRewardName = Label("TxtRewardName", result->transform(), {.anchoredPosition = {0, -30}, .sizeDelta = {640, 80}}, "", 36);
    // The result panel lies over the same area as the open panel (-820 and 260 high against -800
    // and 200 high), so the two must not be shown together. The screen starts with the open panel.
    result->SetActive(false);
    screen->panelResultRaffle = result;

    // These are catalogue keys, not objects. Each has to stay registered in
    // RegisterLotteryTemplates, or the manager has nothing to create under it.
    screen->refDetailInfo = lottery_keys::DetailInfo;
    screen->refJackpotReward = lottery_keys::Jackpot;
    screen->refConfetti = lottery_keys::Confetti;
    screen->clipOpen = audio::AudioClip::Create("sfx_lotteryOpen", 0.3f);
    return page->gameObject();
}

// A centred panel over a dark backdrop; `panel` receives the panel's transform.
GameObject* Popup(std::string name, Transform* parent, float height, Transform*& panel) {
    // The backdrop is the root and the panel its child. Callers put their content under `panel`
    // but return and release the backdrop, which takes the panel along.
    ui::Image* backdrop = ui::CreateImage(std::move(name), parent, RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}});
    panel = ui::CreateImage("Panel", backdrop->transform(), {.sizeDelta = {600, height}}, {.color = menu::kPaper})->transform();
    return backdrop->gameObject();
}

GameObject* BuildDetailInfo(Transform* parent) {
    Transform* panel = nullptr;
    GameObject* root = Popup("LotteryDetailInfo", parent, 620, panel);
    Label("TxtTitle", panel, Top(-60, 560, 60), "Cara Main Undian", 40, menu::kInk);
    // The 620 high panel reaches 310 either way from its centre. The title covers 220 to 280, this
    // text -160 to 200 and the close button -280 to -200, so a taller text needs a taller panel.
    Label("TxtBody", panel, {.anchoredPosition = {0, 20}, .sizeDelta = {540, 360}},
          "Kumpulkan kunci undian dari pertandingan. Buka satu kupon di setiap undian dengan kuncimu, lalu cocokkan angka "
          "kuponmu dengan angka undian. Makin banyak angka yang cocok, makin besar hadiahnya.",
          28, menu::kInk);
    AddCloseButton(root, panel, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 70}, .sizeDelta = {260, 80}},
                   "Tutup");
    return root;
}

// The jackpot carries no timer of its own, unlike the confetti, and is released by its close
// button.
GameObject* BuildJackpot(Transform* parent) {
    Transform* panel = nullptr;
    GameObject* root = Popup("LotteryJackpot", parent, 480, panel);
    Label("TxtTitle", panel, Top(-80, 560, 80), "JACKPOT!", 64, menu::kGold);
    Label("TxtBody", panel, {.anchoredPosition = {0, 10}, .sizeDelta = {540, 160}},
          "Semua angka kuponmu cocok! Tim ZeLto akan menghubungimu untuk hadiah utama.", 30, menu::kInk);
    AddCloseButton(root, panel, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 70}, .sizeDelta = {260, 80}},
                   "Tutup");
    return root;
}

// A canvas of its own: it is created at the top of the scene.
GameObject* BuildConfetti(Transform* parent) {
    ui::Canvas* canvas = ui::CreateCanvas("LotteryConfetti", parent, {.sortingOrder = menu::kOrderPopup});
    const Color colours[] = {menu::kGold, kMatch, menu::kRed, Color::FromBytes(80, 160, 240)};
    // Spreads the pieces evenly from x = -330 to 330 at five heights. Piece 7 lands at x = 90, y =
    // -200 - 37 * 2 = -274 and takes colour 3. Heights repeat every 5 pieces and colours every 4,
    // so no two of the 12 share both.
    for (int i = 0; i < 12; ++i)
        ui::CreateImage("Piece" + std::to_string(i), canvas->transform(),
                        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                         .anchoredPosition = {-330.0f + 60.0f * static_cast<float>(i), -200.0f - 37.0f * static_cast<float>(i % 5)},
                         .sizeDelta = {24, 36}},
                        {.color = colours[i % 4], .raycastTarget = false});
    // The confetti has no close button, so DestroySelf gets the duration after which it goes.
    // IsFromAddressable is set because the object is created from the template catalogue.
    auto* gone = canvas->gameObject()->AddComponent<DestroySelf>();
    gone->_duration = 2.0f;
    gone->IsFromAddressable = true;
    return canvas->gameObject();
}

GameObject* BuildDetailKey(Transform* parent) {
    Transform* panel = nullptr;
    GameObject* root = Popup("LotteryDetailKey", parent, 460, panel);
    Label("TxtTitle", panel, Top(-60, 560, 60), "Kunci Undian", 40, menu::kInk);
    // The initializer sits on the root, the object that creating the template returns, so the
    // creator can reach it directly and fill in the value. The text stays empty until then.
    auto* value = root->AddComponent<TextUIValueInitializer>();
    value->txtValue = Label("TxtValue", panel, Top(-140, 560, 70), "", 52, menu::kGold);
    Label("TxtBody", panel, {.anchoredPosition = {0, -30}, .sizeDelta = {540, 120}},
          "Kunci yang kamu dapat dari pertandingan ini. Pakai kunci untuk membuka kupon undian.", 28, menu::kInk);
    AddCloseButton(root, panel, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 70}, .sizeDelta = {260, 80}},
                   "Tutup");
    return root;
}

} // namespace

// Registers the build functions under their keys; no object is built until a prefab is
// instantiated. This has to run before any of the keys is asked for.
void RegisterLotteryTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(lottery_keys::MainCanvas, engine::Prefab(lottery_keys::MainCanvas, BuildCouponScreen));
    catalog.RegisterTemplate(lottery_keys::DetailInfo, engine::Prefab(lottery_keys::DetailInfo, BuildDetailInfo));
    catalog.RegisterTemplate(lottery_keys::Jackpot, engine::Prefab(lottery_keys::Jackpot, BuildJackpot));
    catalog.RegisterTemplate(lottery_keys::Confetti, engine::Prefab(lottery_keys::Confetti, BuildConfetti));
    catalog.RegisterTemplate(lottery_keys::DetailKey, engine::Prefab(lottery_keys::DetailKey, BuildDetailKey));
}
