// Each wheel is a canvas drawn over the page (the wheel moves to the top of
// the scene when it starts). Its physics lives in world units beside the UI:
// a wheel of radius 2 at the wheel object's position (the wheels stand apart,
// so one wheel's slots never meet the other's sensors), 8 slots numbered
// clockwise from the top at rotation 0, the pointer's sensor at the top and
// the edge sensor one slot and a little before it (the wheel turns
// counter-clockwise). The drawn slots are spokes pivoted at the wheel's
// centre, so they turn with the body's rotation.
//
// Numbers: the kick gives about 720 degrees per second; the wheel's own
// damping brings it to 180 (armed) within about a second; the brake (damping
// 7 to 10 from 180 degrees per second) then turns it on by 18 to 26 degrees,
// plus a step or two of reaction, inside the 45 degrees of the slot.
#include "client/menu/roulette/RouletteTemplates.hpp"

#include <cmath>
#include <string>

#include "client/behaviour/PanelTabControler.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/gametask/RouletteTimer.hpp"
#include "client/menu/roulette/RouletteArrowDetector.hpp"
#include "client/menu/roulette/RouletteArrowJoint.hpp"
#include "client/menu/roulette/RouletteBoardManager.hpp"
#include "client/menu/roulette/RouletteEdgeDetector.hpp"
#include "client/menu/roulette/RouletteManager.hpp"
#include "client/menu/roulette/RoulettePageManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui::RectSpec;

constexpr int kSlots = 8;
constexpr float kSlotDegrees = 360.0f / kSlots;
// Physics, world units.
constexpr float kRadius = 2.0f;
constexpr float kInnerRadius = 0.3f;
constexpr float kSensorRadius = 1.6f;
constexpr float kSensorSize = 0.05f;
constexpr float kPegRadius = 1.9f;
// Degrees before the pointer where the edge sensor sits: a slot and twice the
// sensor's own span, so a slot under the edge sensor is never under the pointer yet.
constexpr float kEdgeLead = kSlotDegrees + 5.0f;
// The UI wheel, canvas units.
constexpr float kUiRadius = 270.0f;
constexpr float kWheelY = 40.0f;
constexpr float kPremiumOffset = 10.0f;  // world units between the two wheels
constexpr float kTabsY = -195.0f;         // the page's Basic and Premium tabs, from the top

const Color kNight = Color::FromBytes(34, 40, 78);

struct WheelLook {
    const char* name;
    const char* title;
    bool premium;
    const char* labels[kSlots];
    Color colours[2];
};

// The prizes of the demo's roulette catalog, slot by slot (its items' last digits).
const WheelLook kBasic{"WheelBasic", "Roulette Basic", false,
                       {"1 Tiket Perak", "5 Zelto Coin", "2 Tiket Perak", "10 Zelto Coin", "3 Tiket Perak", "15 Zelto Coin",
                        "1 Tiket Emas", "20 Zelto Coin"},
                       {Color::FromBytes(250, 190, 40), Color::FromBytes(255, 240, 200)}};
const WheelLook kPremium{"WheelPremium", "Roulette Premium", true,
                         {"1 Tiket Emas", "20 Zelto Coin", "5 Tiket Perak", "40 Zelto Coin", "2 Tiket Emas", "60 Zelto Coin",
                          "1 Tiket Platinum", "100 Zelto Coin"},
                         {Color::FromBytes(150, 90, 220), Color::FromBytes(230, 210, 255)}};

ui::Text* Label(std::string name, Transform* parent, const RectSpec& rect, std::string text, float size,
                Color color = Color::white()) {
    return ui::CreateText(std::move(name), parent, rect, {.text = std::move(text), .fontSize = size, .color = color});
}

RectSpec Top(float y, float w, float h) {
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, y}, .sizeDelta = {w, h}};
}

Vector2 OnCircle(float radius, float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    return {radius * std::cos(r), radius * std::sin(r)};
}

void PlaceInWorld(GameObject* object, Vector2 at) { object->transform()->localPosition = {at.x, at.y, 0}; }

// A rectangle from the wheel's centre outwards, turned `degrees` from the top.
GameObject* Spoke(std::string name, Transform* parent, float width, float degrees) {
    GameObject* spoke = ui::CreateUIObject(std::move(name), parent, {.pivot = {0.5f, 0}, .sizeDelta = {width, kUiRadius}});
    spoke->transform()->localEulerAngles.z = degrees;
    return spoke;
}

// Slot i, centred `-i * kSlotDegrees` from the top: a wedge of the slot's
// angle in its own space, where the spoke points along +y.
void BuildSlot(Transform* content, int i, const WheelLook& look) {
    GameObject* slot = Spoke("Slot" + std::to_string(i + 1), content, 2 * kUiRadius * std::tan(kSlotDegrees * 0.5f * engine::Mathf::Deg2Rad),
                             -kSlotDegrees * static_cast<float>(i));
    slot->tag = RouletteArrowDetector::kSlotTag;
    ui::Image* fill = ui::CreateImage("Fill", slot->transform(), RectSpec::Stretch(), {.color = look.colours[i % 2], .raycastTarget = false});
    ui::RectTransform::Of(fill->gameObject())->pivot = {0.5f, 0};
    ui::Text* text = Label("TxtSlot", slot->transform(), RectSpec::Stretch(), look.labels[i], 20, menu::kInk);
    ui::RectTransform::Of(text->gameObject())->pivot = {0.5f, 0};
    text->alignment = ui::TextAlignment::Top;
    const float half = kSlotDegrees * 0.5f;
    auto* wedge = slot->AddComponent<physics::PolygonCollider2D>(physics::PolygonColliderDef{
        .points = {OnCircle(kInnerRadius, 90 - half), OnCircle(kRadius, 90 - half), OnCircle(kRadius, 90 + half),
                   OnCircle(kInnerRadius, 90 + half)},
        .isTrigger = true});
    wedge->SetEnabled(false);  // only the target slot, once armed
}

// The pegs between the slots, which tick the flap; drawn as the slot borders.
void BuildPegs(Transform* content) {
    GameObject* pegs = GameObject::Create("Pegs", content);
    for (int i = 0; i < kSlots; ++i) {
        const float border = -kSlotDegrees * (static_cast<float>(i) + 0.5f);
        GameObject* line = Spoke("Border" + std::to_string(i + 1), pegs->transform(), 4, border);
        ui::Image* drawn = ui::CreateImage("Line", line->transform(), RectSpec::Stretch(), {.color = menu::kInk, .raycastTarget = false});
        ui::RectTransform::Of(drawn->gameObject())->pivot = {0.5f, 0};
        GameObject* peg = GameObject::Create("Peg" + std::to_string(i + 1), pegs->transform());
        peg->tag = RouletteArrowJoint::kPegTag;
        PlaceInWorld(peg, OnCircle(kPegRadius, 90 + border));
        peg->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.06f, .isTrigger = true});
    }
}

RouletteBoardManager* BuildBoard(GameObject* wheel, const WheelLook& look) {
    Transform* w = wheel->transform();
    auto* board = wheel->AddComponent<RouletteBoardManager>();
    board->torque = 25.0f;
    board->angularVelocLimit = 180.0f;

    ui::Image* disk = ui::CreateImage("Board", w, {.anchoredPosition = {0, kWheelY}, .sizeDelta = {2 * kUiRadius, 2 * kUiRadius}},
                                      {.color = menu::kInk, .raycastTarget = false});
    GameObject* content = ui::CreateUIObject("Content", disk->transform(), RectSpec::Stretch());
    for (int i = 0; i < kSlots; ++i) BuildSlot(content->transform(), i, look);
    BuildPegs(content->transform());
    board->contentParent = content->transform();
    disk->gameObject()->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kRadius});
    board->thisRbd = disk->gameObject()->AddComponent<physics::Rigidbody2D>(
        physics::BodyDef{.gravityScale = 0.0f, .angularDamping = 1.5f});
    // On its axle: an armed slot shifts the centre of mass, not the wheel.
    disk->gameObject()->AddComponent<physics::HingeJoint2D>();

    // The pointer above the wheel and its sensor at the top of the slots.
    ui::Image* pointer = ui::CreateImage("Pointer", w, {.anchoredPosition = {0, kWheelY + kUiRadius + 14}, .sizeDelta = {36, 48}},
                                         {.color = menu::kRed, .raycastTarget = false});
    PlaceInWorld(pointer->gameObject(), OnCircle(kSensorRadius, 90));
    auto* pointerSensor = pointer->gameObject()->AddComponent<physics::CircleCollider2D>(
        physics::CircleColliderDef{.radius = kSensorSize, .isTrigger = true});
    pointerSensor->SetEnabled(false);
    auto* arrow = pointer->gameObject()->AddComponent<RouletteArrowDetector>();
    arrow->boardRigidbody = board->thisRbd;
    arrow->dragMin = 7.0f;
    arrow->dragMax = 10.0f;
    board->rouletteArrow = arrow;

    GameObject* edge = GameObject::Create("EdgeSensor", w);
    PlaceInWorld(edge, OnCircle(kSensorRadius, 90 - kEdgeLead));
    edge->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = kSensorSize, .isTrigger = true});
    auto* edgeSensor = edge->AddComponent<RouletteEdgeDetector>();
    edgeSensor->arrowDetector = pointerSensor;
    board->rouletteEdge = edgeSensor;
    board->edgeJoint = edge;

    // The flap hangs from a pin over the rim, its tip among the pegs.
    ui::Image* flap = ui::CreateImage("Flap", w, {.pivot = {0.5f, 1}, .anchoredPosition = {0, kWheelY + kUiRadius + 30}, .sizeDelta = {14, 56}},
                                      {.color = menu::kGold, .raycastTarget = false});
    PlaceInWorld(flap->gameObject(), {0, kRadius + 0.25f});
    flap->gameObject()->AddComponent<physics::BoxCollider2D>(
        physics::BoxColliderDef{.size = {0.08f, 0.4f}, .offset = {0, -0.25f}, .isTrigger = true});
    flap->gameObject()->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.mass = 0.1f, .angularDamping = 4.0f});
    flap->gameObject()->AddComponent<physics::HingeJoint2D>(
        physics::HingeJointDef{.useLimits = true, .limits = {-40, 40}});
    auto* tick = flap->gameObject()->AddComponent<RouletteArrowJoint>();
    tick->torque = 0.04f;
    tick->clipArrow = audio::AudioClip::Create("sfx_rouletteTick", 0.05f);
    return board;
}

GameObject* BuildWheel(Transform* page, const WheelLook& look) {
    ui::Canvas* canvas = ui::CreateCanvas(look.name, page, {.sortingOrder = menu::kOrderCreated + 1});
    GameObject* wheel = canvas->gameObject();
    Transform* w = wheel->transform();
    PlaceInWorld(wheel, {look.premium ? kPremiumOffset : 0.0f, 0});
    BuildBoard(wheel, look);
    auto* manager = wheel->AddComponent<RouletteManager>();
    manager->isPremiumRoulette = look.premium;
    manager->clipReward = audio::AudioClip::Create("sfx_rouletteReward", 1.0f);
    manager->txtReward = Label("TxtReward", w, {.anchoredPosition = {0, kWheelY - kUiRadius - 50}, .sizeDelta = {660, 50}}, "", 30, menu::kGold);
    manager->txtQuota = Label("TxtQuota", w, {.anchoredPosition = {0, kWheelY - kUiRadius - 110}, .sizeDelta = {400, 50}}, "", 30);
    ui::Button* spin = menu::CreateLabelButton("BtnSpin", w, {.anchoredPosition = {0, kWheelY - kUiRadius - 200}, .sizeDelta = {360, 100}},
                                               "Putar", look.premium ? look.colours[0] : menu::kGold, 36);
    manager->btnSpin = spin;
    manager->txtCost = spin->gameObject()->GetComponentInChildren<ui::Text>();
    // Over the page's tabs while the wheel spins.
    ui::Image* blocker = ui::CreateImage("TabBlocker", w, Top(kTabsY, 720, 100), {.color = Color{0, 0, 0, 0.25f}});
    blocker->gameObject()->SetActive(false);
    manager->objPanelTabBlocker = blocker->gameObject();
    // Between the page's tabs and the pointer over the wheel's top.
    Label("TxtWheelTitle", w, {.anchoredPosition = {0, kWheelY + kUiRadius + 58}, .sizeDelta = {600, 40}}, look.title, 30, menu::kGold);
    return wheel;
}

// A tab button: its off-look (child 0) and on-look (child 1).
ui::Button* Tab(std::string name, Transform* parent, float x, const char* label) {
    ui::Button* button = ui::CreateButton(std::move(name), parent, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                    .anchoredPosition = {x, kTabsY}, .sizeDelta = {300, 80}},
                                          {.color = Color{0, 0, 0, 0}});
    ui::Image* off = ui::CreateImage("Off", button->transform(), RectSpec::Stretch(), {.color = menu::kGrey, .raycastTarget = false});
    Label("Text", off->transform(), RectSpec::Stretch(), label, 30, menu::kInk);
    ui::Image* on = ui::CreateImage("On", button->transform(), RectSpec::Stretch(), {.color = menu::kGold, .raycastTarget = false});
    Label("Text", on->transform(), RectSpec::Stretch(), label, 30, menu::kInk);
    return button;
}

GameObject* BuildRoulettePage(Transform* parent) {
    ui::Image* background = ui::CreateImage("CanvasRoulette", parent, RectSpec::Stretch(), {.color = kNight});
    GameObject* page = background->gameObject();
    Transform* p = page->transform();
    auto* timer = page->AddComponent<RouletteTimer>();
    auto* screen = page->AddComponent<RoulettePageManager>();
    Label("TxtTitle", p, Top(-70, 500, 70), "Roulette", 52, menu::kGold);
    screen->btnClose = menu::CreateLabelButton("BtnClose", p, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {90, -70},
                                                               .sizeDelta = {140, 70}},
                                               "Kembali", menu::kGrey, 28);
    const RectSpec timerRect = Top(-122, 660, 44);
    ui::Text* timerText = Label("TxtTimer", p, timerRect, "", 28);
    timer->txtTimer = timerText;
    timer->objectTextTimer = timerText->gameObject();
    timer->objectWait = Label("TxtTimerWait", p, timerRect, "Memuat...", 28)->gameObject();

    auto* tabs = page->AddComponent<PanelTabControler>();
    const char* labels[] = {"Basic", "Premium"};
    for (int i = 0; i < 2; ++i) {
        ui::Button* tab = Tab(i == 0 ? "TabBasic" : "TabPremium", p, i == 0 ? -160.0f : 160.0f, labels[i]);
        tab->transform()->GetChild(1)->gameObject()->SetActive(i == 0);
        tab->transform()->GetChild(0)->gameObject()->SetActive(i != 0);
        engine::Handle<PanelTabControler> bar(tabs);
        tab->onClick.AddPersistentListener(tabs, [bar, i] {
            if (bar) bar->BtnAction_OpenTab(i);
        });
        tabs->buttonTabs.emplace_back(tab->gameObject());
    }
    GameObject* basic = BuildWheel(p, kBasic);
    GameObject* premium = BuildWheel(p, kPremium);
    premium->SetActive(false);
    tabs->panelTabs = {basic, premium};
    screen->rouletteBasic = basic;
    screen->roulettePremium = premium;
    return page;
}

} // namespace

void RegisterRouletteTemplates(content::TemplateCatalog& catalog) {
    catalog.RegisterTemplate(roulette_keys::MainCanvas, engine::Prefab(roulette_keys::MainCanvas, BuildRoulettePage));
}
