/*
 * Builds the island scene and the raid canvas in code, object by object, and registers the two
 * builder functions under their keys so that they can be run later. Small helpers make labels,
 * panels and bound buttons; the builders then store the objects in IslandManager,
 * IslandButtonScript, Raid_Init and RaidAttackAnimation, which do the work at run time. One index
 * from 0 to 4 ties a building's place, id, sprite, fire and button together. Creation order
 * matters: a later sibling on a canvas lies over an earlier one, and some links need objects that
 * must exist already.
 */
#include "client/island/IslandScene.hpp"

#include <string>

#include "client/island/IslandAssetData.hpp"
#include "client/island/IslandButtonScript.hpp"
#include "client/island/IslandManager.hpp"
#include "client/island/RaidAttackAnimation.hpp"
#include "client/island/Raid_Init.hpp"
#include "client/island/TutorialCanvas.hpp"
#include "client/models/IslandBuildings.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIObject.hpp"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

// The map gets one row per island from this number and RegisterIslandAssets gets the same one, so
// the map and the registered assets agree on how many islands there are.
constexpr int kIslandCount = 4;
// World places of the five buildings on the island picture.
constexpr engine::Vector2 kBuildingPlaces[5] = {{-1.8f, 1.6f}, {1.8f, 1.6f}, {0, 0.2f}, {-1.8f, -1.4f}, {1.8f, -1.4f}};

// The default empty text serves labels whose content is written later through the pointer the
// caller keeps, such as the counters in the top bar. No colour is passed, so these texts take the
// default one, while the texts on the paper-coloured panels ask for menu::kInk themselves.
ui::Text* Label(const char* name, Transform* parent, ui::RectSpec rect, std::string text = {}, float size = 28) {
    return ui::CreateText(name, parent, rect, {.text = std::move(text), .fontSize = size});
}

// Created inactive, so a building shows no fire until a script switches it on, as Raid_Init does
// for a damaged building. Being a child of the building, it follows that building's place and
// needs no position of its own. Sorting order 3 puts it over the island scene's buildings, which
// use 1.
GameObject* Fire(Transform* parent) {
    GameObject* fire = GameObject::Create("Fire", parent, false);
    render::AddSpriteRenderer(fire, {.sprite = "island_fire", .size = {0.9f, 0.9f}, .sortingOrder = 3});
    return fire;
}

// The panel is switched off before it is returned, and callers add their texts and buttons while
// it is off. It reaches from 360 down to -360, and the title takes the strip from 335 to 265.
// TxtNextName, 80 high at y 220, just fits below it with its upper edge at 260.
GameObject* Panel(const char* name, Transform* root, const char* title) {
    GameObject* panel = ui::CreateImage(name, root, {.sizeDelta = {640, 720}}, {.color = menu::kPaper})->gameObject();
    ui::CreateText("TxtTitle", panel->transform(), {.anchoredPosition = {0, 300}, .sizeDelta = {600, 70}},
                   {.text = title, .fontSize = 36, .color = menu::kInk});
    panel->SetActive(false);
    return panel;
}

// Ties a button to a member function without parameters. T is deduced from both the target and the
// method pointer, so the two have to name the same class. A handler that needs arguments, such as
// the one of the raid targets, is bound with a lambda instead.
template <class T>
ui::Button* Action(const char* name, Transform* parent, ui::RectSpec rect, const char* label, T* target, void (T::*action)()) {
    ui::Button* button = menu::CreateLabelButton(name, parent, rect, label, menu::kGold, 24);
    menu::Bind(button->onClick, target, action);
    return button;
}

// Fills the manager's panel fields from back to front: the shade, the panels, the ship and the
// white screen, and last the blocker. A panel created before the shade would be darkened by it.
void BuildPanels(Transform* root, IslandManager& m) {
    m.panelShade = ui::CreateImage("Shade", root, ui::RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.6f}})->gameObject();
    m.panelShade->SetActive(false);
    // The width of 580 leaves 30 free on each side of the 640 wide panel. Only the height on the
    // panel differs between calls, and the text stays empty until someone sets it.
    const auto text = [](const char* name, GameObject* panel, float y) {
        return ui::CreateText(name, panel->transform(), {.anchoredPosition = {0, y}, .sizeDelta = {580, 80}},
                              {.fontSize = 28, .color = menu::kInk});
    };

    m.panelInsufficientBrick = Panel("PanelInsufficientBrick", root, "Batu bata tidak cukup");
    text("TxtInfo", m.panelInsufficientBrick.Get(), 100)->SetText("Mainkan slot untuk mendapatkan batu bata.");
    Action("BtnClose", m.panelInsufficientBrick->transform(), {.anchoredPosition = {0, -280}, .sizeDelta = {240, 80}}, "TUTUP",
           &m, &IslandManager::CloseLackBrickPanel);

    m.panelRedeemGoldenTicket = Panel("PanelRedeem", root, "Storage Tiket Emas");
    m.textRedeemAmount = text("TxtAmount", m.panelRedeemGoldenTicket.Get(), 150);
    // A filled image shows just the part given by its fill amount, so the bar can keep its size of
    // 500 by 30 while the visible part changes.
    m.goldenTicketPercentage = ui::CreateImage("Fill", m.panelRedeemGoldenTicket->transform(),
                                               {.anchoredPosition = {0, 60}, .sizeDelta = {500, 30}},
                                               {.color = menu::kGold, .type = ui::ImageType::Filled});
    ui::Button* redeem = Action("BtnRedeem", m.panelRedeemGoldenTicket->transform(),
                                {.anchoredPosition = {0, -120}, .sizeDelta = {280, 90}}, "AMBIL", &m,
                                &IslandManager::RunRedeemStorage);
    m.buttonRedeem = redeem;
    Action("BtnClose", m.panelRedeemGoldenTicket->transform(), {.anchoredPosition = {0, -280}, .sizeDelta = {240, 80}},
           "TUTUP", &m, &IslandManager::CloseRedeemGoldenTicketPanel);
    m.panelGoldenTicketGain = Panel("PanelGain", root, "Kamu mendapatkan");
    m.textGain = text("TxtGain", m.panelGoldenTicketGain.Get(), 60);
    // The gain panel shares CloseRedeemGoldenTicketPanel with the redeem panel, so a change to
    // that method affects the close buttons of both.
    Action("BtnClose", m.panelGoldenTicketGain->transform(), {.anchoredPosition = {0, -280}, .sizeDelta = {240, 80}},
           "TUTUP", &m, &IslandManager::CloseRedeemGoldenTicketPanel);

    m.panelUpgradeIsland = Panel("PanelUpgradeIsland", root, "Pindah Pulau");
    GameObject* move = m.panelUpgradeIsland.Get();
    m.textNextIslandName = text("TxtNextName", move, 220);
    // Current values stand above the next ones so that they can be compared: regeneration at 150
    // and 90, capacity at 10 and -70.
    m.textCurrentRegen = text("TxtCurrentRegen", move, 150);
    m.textNextRegen = text("TxtNextRegen", move, 90);
    m.textCurrentCapacity = text("TxtCurrentCapacity", move, 10);
    m.textNextCapacity = text("TxtNextCapacity", move, -70);
    m.textMoveCost = text("TxtCost", move, -140);
    m.textMoveBuildingTotal = text("TxtBuildingTotal", move, -190);
    m.barIslandProgression2 = ui::CreateImage("Bar", move->transform(), {.anchoredPosition = {0, -225}, .sizeDelta = {500, 20}},
                                              {.color = menu::kGold, .type = ui::ImageType::Filled});
    Action("BtnMove", move->transform(), {.anchoredPosition = {-140, -300}, .sizeDelta = {240, 80}}, "PINDAH", &m,
           &IslandManager::RunUpgradeIsland);
    Action("BtnClose", move->transform(), {.anchoredPosition = {140, -300}, .sizeDelta = {240, 80}}, "TUTUP", &m,
           &IslandManager::CloseUpgradeIslandPanel);

    m.panelMap = Panel("PanelMap", root, "Peta");
    // The height is 605 for each of the 4 islands, 2420 in all. It is a fixed number, so a change
    // of kIslandCount has to be carried over here by hand.
    m.mapContent = ui::CreateUIObject("MapContent", m.panelMap->transform(), {.sizeDelta = {600, 2420}});
    // Rows climb by 605 with the index: the first island stands at -605, the second at 0 and the
    // fourth at 1210, so the way through the islands reads from bottom to top. The label shows i +
    // 1, while mapLockIcons is filled from index 0 and needs a slot for each row.
    for (int i = 0; i < kIslandCount; ++i) {
        GameObject* island = Label(("Island" + std::to_string(i)).c_str(), m.mapContent->transform(),
                                   {.anchoredPosition = {0, -605.0f + 605.0f * i}, .sizeDelta = {400, 80}},
                                   "Pulau " + std::to_string(i + 1))->gameObject();
        m.mapLockIcons[i] = ui::CreateImage("Lock", island->transform(), {.anchoredPosition = {180, 0}, .sizeDelta = {50, 50}},
                                            {.sprite = "icon_lock"})->gameObject();
    }
    Action("BtnClose", m.panelMap->transform(), {.anchoredPosition = {0, -300}, .sizeDelta = {240, 80}}, "TUTUP", &m,
           &IslandManager::CloseMapPanel);

    // The ship and the white screen start hidden and come after the panels, so they cover an open
    // panel once they are switched on. The white screen is made second and therefore covers the
    // ship as well.
    m.obj_ShipSailing = ui::CreateImage("ShipSailing", root, {.sizeDelta = {400, 300}}, {.sprite = "island_ship"})->gameObject();
    m.obj_ShipSailing->SetActive(false);
    m.obj_WhiteScreen = ui::CreateImage("WhiteScreen", root, ui::RectSpec::Stretch(), {.color = Color::white()})->gameObject();
    m.obj_WhiteScreen->SetActive(false);
    // As the last child of root it lies over all the buttons and panels, and unlike the shade it
    // is left switched on, so the scene starts out covered until it is switched off. An alpha of
    // 0.01 keeps it practically invisible.
    m.panelBlocker = ui::CreateImage("Blocker", root, ui::RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.01f}})->gameObject();
}

// The order follows from the links. The manager comes first because later objects are stored in it
// or bound to its methods; the building sprites and fires come before the button slots that take
// them; the panels come last so that they lie over the bars and buttons.
void BuildIslandScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The island's sprites stand at z 0, so the camera is moved back to have them in front of it.
    cameraObject->transform()->localPosition = {0, 0, -10};
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::FromBytes(40, 120, 190);

    auto* m = GameObject::Create("IslandManager")->AddComponent<IslandManager>();
    m->bgmIsland = audio::AudioClip::Create("bgm_island", 90.0f);
    m->sfxBuild = audio::AudioClip::Create("sfx_islandBuild", 1.0f);
    m->buildingUpgradeButtonImageVariants[0] = "btn_island_upgrade";
    m->buildingUpgradeButtonImageVariants[2] = "btn_island_repair";
    m->buildingUpgradeButtonImageVariants[4] = "btn_island_finished";
    m->upgradeLevelIconVariants[0] = "icon_level_empty";
    m->upgradeLevelIconVariants[1] = "icon_level_built";
    m->destroyedBuildingSprite = "island_building_destroyed";
    // Order -1 keeps the background behind the buildings at 1 and their fires at 3.
    GameObject* bg = GameObject::Create("IslandBG");
    m->islandBG = render::AddSpriteRenderer(bg, {.size = {7.0f, 7.0f}, .sortingOrder = -1});
    // Arrays count from 0 and object names from 1, so Building1 is index 0 in kBuildingPlaces,
    // spriteBuilding and fireAnim.
    for (int b = 0; b < 5; ++b) {
        GameObject* building = GameObject::Create("Building" + std::to_string(b + 1));
        building->transform()->localPosition = {kBuildingPlaces[b].x, kBuildingPlaces[b].y, 0};
        m->spriteBuilding[b] = render::AddSpriteRenderer(building, {.size = {1.4f, 1.4f}, .sortingOrder = 1});
        m->fireAnim[b] = Fire(building->transform());
    }

    // Sorting order 10 leaves this canvas below the raid canvas, which uses 30.
    ui::Canvas* canvas = ui::CreateCanvas("CanvasIsland", nullptr, {.sortingOrder = 10});
    Transform* root = canvas->transform();
    // Anchors from 0 to 1 across and a pivot on the upper edge make the bar hang from the top of
    // the screen. A width of 0 in sizeDelta then means exactly as wide as the parent, and 230 is
    // the real height.
    GameObject* top = ui::CreateImage("Top", root, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                    .sizeDelta = {0, 230}}, {.color = Color{0, 0, 0, 0.4f}})->gameObject();
    m->textIslandLevel = Label("TxtIslandLevel", top->transform(), {.anchoredPosition = {0, -35}, .sizeDelta = {600, 50}}, "", 34);
    m->textIslandName = Label("TxtIslandName", top->transform(), {.anchoredPosition = {0, -80}, .sizeDelta = {600, 40}});
    m->textGoldenTicket = Label("TxtGolden", top->transform(), {.anchoredPosition = {-250, -130}, .sizeDelta = {160, 40}});
    m->textBrick = Label("TxtBrick", top->transform(), {.anchoredPosition = {-80, -130}, .sizeDelta = {160, 40}});
    m->textShield = Label("TxtShield", top->transform(), {.anchoredPosition = {90, -130}, .sizeDelta = {160, 40}});
    m->textRegen = Label("TxtRegen", top->transform(), {.anchoredPosition = {250, -130}, .sizeDelta = {160, 40}});
    m->textStorage = Label("TxtStorage", top->transform(), {.anchoredPosition = {-160, -185}, .sizeDelta = {200, 40}});
    m->barChestProgression = ui::CreateImage("StorageBar", top->transform(), {.anchoredPosition = {-160, -215}, .sizeDelta = {260, 14}},
                                             {.color = menu::kGold, .type = ui::ImageType::Filled});
    m->textBuildingTotal = Label("TxtBuildingTotal", top->transform(), {.anchoredPosition = {160, -185}, .sizeDelta = {200, 40}});
    m->barIslandProgression1 = ui::CreateImage("IslandBar", top->transform(), {.anchoredPosition = {160, -215}, .sizeDelta = {260, 14}},
                                               {.color = menu::kMenuGreen, .type = ui::ImageType::Filled});

    // The pointer is kept because each building script takes this button as its exitButton further
    // down.
    ui::Button* exit = Action("BtnExit", root, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {90, 70},
                                                .sizeDelta = {150, 80}}, "MENU", m, &IslandManager::ExitScene);
    ui::Button* storage = Action("BtnStorage", root, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .anchoredPosition = {-90, 70},
                                                      .sizeDelta = {150, 80}}, "STORAGE", m, &IslandManager::OpenRedeemGoldenTicketPanel);
    Action("BtnMove", root, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {-90, 70}, .sizeDelta = {150, 80}},
           "PINDAH", m, &IslandManager::OpenUpgradeIslandPanel);
    Action("BtnMap", root, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {90, 70}, .sizeDelta = {150, 80}},
           "PETA", m, &IslandManager::OpenMapPanel);
    Action("BtnRefresh", root, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-60, -270}, .sizeDelta = {90, 60}},
           "↻", m, &IslandManager::RunGetIslandData);
    Action("BtnTutorial", root, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {60, -270}, .sizeDelta = {90, 60}},
           "?", m, &IslandManager::OpenTutorialPanel);

    // Building 1 at (-1.8, 1.6) gets its slot at (-180, 50), which is 160 less the 110 that moves
    // it below the picture; building 5 at (1.8, -1.4) gets (180, -250). Moving an entry of
    // kBuildingPlaces therefore moves both the sprite and its button.
    for (int b = 0; b < 5; ++b) {
        // The building's button sits under the building's place (100 canvas units per world unit).
        GameObject* slot = ui::CreateUIObject("Building" + std::to_string(b + 1), root,
                                              {.anchoredPosition = {kBuildingPlaces[b].x * 100, kBuildingPlaces[b].y * 100 - 110},
                                               .sizeDelta = {200, 110}});
        ui::Button* button = ui::CreateButton("BtnUpgrade", slot->transform(), {.anchoredPosition = {0, 10}, .sizeDelta = {120, 60}},
                                              {.sprite = "btn_island_upgrade"});
        // The script is handed its objects here, so a new link needs a line in this block. The id
        // is taken from kIslandBuildingIds at the same index as the place and the sprite; if the
        // two orders differed, a button would act on another building than the one above it.
        auto* script = slot->AddComponent<IslandButtonScript>();
        script->islandManager = m;
        script->_buildingID = kIslandBuildingIds[b];
        script->button = button;
        script->buttonImage = button->gameObject()->GetComponent<ui::Image>();
        script->exitButton = exit;
        script->redeemButton = m->buttonRedeem;
        script->buildingImage = m->spriteBuilding[b];
        script->fireAnim = m->fireAnim[b];
        // Made after the button and larger than it, 150 by 100 against 120 by 60, so the
        // construction picture hides the button while it is shown. The level icons are made later
        // still and stay visible over it.
        script->buildAnim = ui::CreateImage("Build", slot->transform(), {.sizeDelta = {150, 100}}, {.sprite = "island_construction"})->gameObject();
        script->buildAnim->SetActive(false);
        menu::Bind(button->onClick, script, &IslandButtonScript::MainButtonFunction);
        // The cost is a child of the button and stretches over it, so it moves and disappears
        // together with the button.
        m->textCostValue[b] = Label("TxtCost", button->transform(), ui::RectSpec::Stretch(), "0", 24);
        // Steps of 24 from -48 give -48, -24, 0, 24 and 48, which centres the row of five below
        // the button and leaves a gap of 4 between icons 20 wide.
        for (int l = 0; l < 5; ++l)
            m->upgradeLevelIcons[b][l] = ui::CreateImage("Level" + std::to_string(l + 1), slot->transform(),
                                                         {.anchoredPosition = {-48.0f + 24.0f * l, -40}, .sizeDelta = {20, 20}},
                                                         {.sprite = "icon_level_empty"})->gameObject();
        m->buildingButtons[b] = script;
    }
    BuildPanels(root, *m);
    // The buttons built before the redeem panel learn its button now.
    for (auto& button : m->buildingButtons) button->redeemButton = m->buttonRedeem;
    (void)storage;
}

// The ship below the enemy island, its cannonball, the burst and the shield's
// glow; shown from the first scout.
render::Animator* BuildAttackAnimation(Transform* world, const Raid_Init& raid) {
    // Serves both as the local place of the ship picture and as the start of the ball, which
    // RaidAttackAnimation sets as a world position. The two match as long as the parents stay at
    // the origin.
    constexpr engine::Vector3 kShip{0, -4.2f, 0};
    // The object starts inactive, and Raid_Init::OnScout has to switch it on before ShipAttack
    // plays a state on its animator.
    GameObject* attack = GameObject::Create("AttackAnimation", world, false);
    auto* animator = attack->AddComponent<render::Animator>();
    animator->SetController(RaidAttackAnimation::Controller());
    auto* shot = attack->AddComponent<RaidAttackAnimation>();
    shot->animator = animator;
    shot->shipPosition = kShip;
    // The ball of a blocked shot ends just inside the glow's lower rim: the glow is 6.4 across and
    // centred at 0.2, so its rim is at 0.2 - 3.2 = -3.0. Moving or resizing the glow calls for
    // moving this point too.
    shot->shieldPosition = {0, -2.9f, 0};
    // The parts share the buildings' foreground layer and use orders above their 51: ship 56, glow
    // 57, ball 58, burst 59. The ball thus passes in front of the ship and the glow.
    const auto sprite = [attack](const char* name, const char* picture, engine::Vector2 size, int order, bool active) {
        GameObject* object = GameObject::Create(name, attack->transform(), active);
        render::AddSpriteRenderer(object, {.sprite = picture, .size = size, .sortingLayerName = "foreground", .sortingOrder = order});
        return object;
    };
    sprite("Ship", "raid_ship", {2.2f, 1.4f}, 56, true)->transform()->localPosition = kShip;
    shot->cannonBall = sprite("CannonBall", "raid_cannonball", {0.4f, 0.4f}, 58, false)->transform();
    shot->explosion = sprite("Explosion", "raid_explosion", {1.6f, 1.6f}, 59, false);
    GameObject* glow = sprite("ShieldGlow", "raid_shield", {6.4f, 6.4f}, 57, false);
    glow->transform()->localPosition = {0, 0.2f, 0};
    shot->shieldGlow = glow;
    // The raid's buildings must be created before this runs. One that is missing leaves its slot
    // empty, and a shot at it then flies to shieldPosition.
    for (int b = 0; b < 5; ++b)
        if (raid.building[b]) shot->buildings[b] = raid.building[b]->transform();
    return animator;
}

// Puts the enemy island, the shot and the canvas under one root that also carries Raid_Init. That
// is why EndRaid can hide the whole raid by switching off its own object.
GameObject* BuildRaidCanvas(Transform* parent) {
    GameObject* rootObject = GameObject::Create("CanvasRaidIsland", parent);
    auto* raid = rootObject->AddComponent<Raid_Init>();
    raid->sfxRaidInit = audio::AudioClip::Create("sfx_raidInit", 1.0f);
    raid->sfxRaidFinish = audio::AudioClip::Create("sfx_raidFinish", 1.0f);
    raid->sfxRaidCannon = audio::AudioClip::Create("sfx_raidCannon", 1.0f);
    raid->destroyedBuildingSprite = "island_building_destroyed";
    GameObject* world = GameObject::Create("EnemyIsland", rootObject->transform());
    raid->islandBG = render::AddSpriteRenderer(GameObject::Create("IslandBG", world->transform()),
                                               {.size = {7.0f, 7.0f}, .sortingLayerName = "foreground", .sortingOrder = 50});
    for (int b = 0; b < 5; ++b) {
        GameObject* building = GameObject::Create("Building" + std::to_string(b + 1), world->transform());
        building->transform()->localPosition = {kBuildingPlaces[b].x, kBuildingPlaces[b].y, 0};
        raid->building[b] = render::AddSpriteRenderer(building, {.size = {1.4f, 1.4f}, .sortingLayerName = "foreground", .sortingOrder = 51});
        raid->fireAnims[b] = Fire(building->transform());
    }
    raid->attackAnimation = BuildAttackAnimation(world->transform(), *raid);
    ui::Canvas* canvas = ui::CreateCanvas("CanvasRaid", rootObject->transform(), {.sortingOrder = 30});
    Transform* root = canvas->transform();
    GameObject* top = ui::CreateImage("Top", root, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                    .sizeDelta = {0, 220}}, {.color = Color{0, 0, 0, 0.6f}})->gameObject();
    raid->profilePicture = ProfileAvatarFrameLoader::Create("EnemyAvatar", top->transform(), {.anchoredPosition = {-260, -110}, .sizeDelta = {120, 120}});
    raid->textEnemyName = Label("TxtEnemyName", top->transform(), {.anchoredPosition = {40, -50}, .sizeDelta = {440, 50}}, "", 32);
    raid->textEnemyIsland = Label("TxtEnemyIsland", top->transform(), {.anchoredPosition = {40, -100}, .sizeDelta = {440, 40}});
    raid->textStorageInfo = Label("TxtStorage", top->transform(), {.anchoredPosition = {40, -150}, .sizeDelta = {440, 40}});
    raid->barFill = ui::CreateImage("StorageBar", top->transform(), {.anchoredPosition = {40, -190}, .sizeDelta = {400, 14}},
                                    {.color = menu::kGold, .type = ui::ImageType::Filled});
    // Each target lies right on its building, without the offset of the island scene's slots:
    // building 3 at (0, 0.2) gives (0, 20). The size of 140 matches the 1.4 wide sprite at 100
    // units per world unit, and the alpha of 0.01 lets the building show through.
    for (int b = 0; b < 5; ++b) {
        ui::Button* target = ui::CreateButton("Target" + std::to_string(b + 1), root,
                                              {.anchoredPosition = {kBuildingPlaces[b].x * 100, kBuildingPlaces[b].y * 100}, .sizeDelta = {140, 140}},
                                              {.color = Color{1, 1, 1, 0.01f}});
        const std::string anim = RaidAttackAnimation::ShotState(b);
        // The lambda holds its own copies of b and anim because it runs on a click, after this
        // loop has ended. Making the state name from the same b keeps the tinted building and the
        // animated target the same.
        menu::Bind(target->onClick, raid, [b, anim](Raid_Init* r) { r->ShipAttack(b, anim); });
    }
    raid->panelTimer = ui::CreateUIObject("PanelTimer", root, {.anchoredPosition = {0, -380}, .sizeDelta = {300, 80}});
    // The 30 stands in the text until EnumTimer writes the seconds left.
    raid->textRaidTimer = Label("TxtTimer", raid->panelTimer->transform(), ui::RectSpec::Stretch(), "30", 48);
    raid->panelTimer->SetActive(false);
    // The blocker lies under the result panel: a raid at once answers before the island is drawn.
    raid->panelBlocker = ui::CreateImage("Blocker", root, ui::RectSpec::Stretch(), {.color = Color{0, 0, 0, 0.5f}})->gameObject();
    // As a child of the blocker this button can be seen while the island is still loading and goes
    // away with the blocker when DrawEnemyIsland hides it.
    Action("BtnBack", raid->panelBlocker->transform(), {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {90, 70},
                                                        .sizeDelta = {150, 80}}, "KEMBALI", raid, &Raid_Init::EndRaid);
    GameObject* result = ui::CreateImage("AttackPopup", root, {.sizeDelta = {560, 420}}, {.color = menu::kPaper})->gameObject();
    ui::CreateText("TxtTitle", result->transform(), {.anchoredPosition = {0, 130}, .sizeDelta = {500, 60}},
                   {.text = "Serangan berhasil!", .fontSize = 34, .color = menu::kInk});
    raid->textGoldenTicketGain = ui::CreateText("TxtGain", result->transform(), {.sizeDelta = {500, 80}},
                                                {.fontSize = 44, .color = menu::kInk});
    // Closing the result goes through EndRaid just as BtnBack does, so both ways out do the same
    // reset.
    Action("BtnClose", result->transform(), {.anchoredPosition = {0, -140}, .sizeDelta = {240, 80}}, "TUTUP", raid, &Raid_Init::EndRaid);
    result->SetActive(false);
    raid->attackPopup = result;
    return rootObject;
}

} // namespace

// Has to run before the scene, the tutorial or the raid canvas is asked for by its key. The
// builders are passed as functions, so no scene or raid object is created by this call.
void RegisterIsland() {
    content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::ISLAND_SCENE, BuildIslandScene);
    content::TemplateCatalog::Main().RegisterTemplate(kRaidCanvasKey, engine::Prefab(kRaidCanvasKey, BuildRaidCanvas));
    RegisterTutorialCanvas(kIslandTutorialKey,
                           "Bangun lima bangunan pulaumu dengan batu bata dari slot.\n"
                           "Storage mengisi tiket emas; ambil isinya secara berkala.\n"
                           "Bila semua bangunan level 5, pindahlah ke pulau berikutnya.");
    RegisterIslandAssets(kIslandCount);
}
