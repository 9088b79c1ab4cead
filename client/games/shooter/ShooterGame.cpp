/*
 * Builds the whole shooter scene in code: physics layers, camera rig, arena, walking grid, player
 * with four guns, shared settings object, enemy content and touch interface. Control starts at
 * registration, which hands the scene catalogue one builder function, and that builder runs top to
 * bottom, wiring objects together through plain pointers as it creates them. The settings
 * component is the meeting point: templates, parents, arena points, sounds and interface parts are
 * stored in it for the rest of the game to read. Order matters, because the enemy content is added
 * to settings that are already filled, and the interface needs the manager, camera, player and
 * guns to exist. A separate reset clears the static state that would otherwise last from one test
 * to the next.
 */
#include "client/games/shooter/ShooterGame.hpp"

#include <array>

#include "client/brand/BrandTemplates.hpp"
#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShooterEnemyTemplates.hpp"
#include "client/games/shooter/ShooterTemplates.hpp"
#include "client/games/shooter/ShtComboManager.hpp"
#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtShooterManager.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponBeam.hpp"
#include "client/games/shooter/ShtWeaponFlame.hpp"
#include "client/games/shooter/ShtWeaponInventory.hpp"
#include "client/games/shooter/ShtWeaponMachineGun.hpp"
#include "client/games/shooter/ShtWeaponShootgun.hpp"
#include "client/match/CameraFlasher.hpp"
#include "client/match/DeactiveSelf.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchHud.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/services/PathService.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIObject.hpp"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using namespace shootergame;
using ui::RectSpec;

namespace {

// The position is local, so it is an offset from the parent and moves and turns with it; leaving
// it out puts the child exactly on the parent.
GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform()->localPosition = at;
    return child;
}

/// A gun under the player's hand: its picture, its muzzle 0.7 units ahead.
template <class Gun>
Gun* BuildGun(const char* name, Transform* hand, Color color) {
    // The name does double duty as the object's name and as the sprite key of its picture, so
    // renaming a gun also changes which sprite it asks for.
    GameObject* object = Child(name, hand);
    auto* gun = object->AddComponent<Gun>();
    GameObject* visual = Child("Visual", object->transform());
    // Only the picture hangs under this object. The gun component and the muzzle sit outside it,
    // so hiding the visual leaves both of them active.
    gun->visualComponent = visual;
    gun->weaponTransform = object->transform();
    // The offset is half the width: a centred picture 0.7 long at x = 0.35 runs from 0 at the hand
    // to 0.7, which is where the muzzle is placed.
    gun->weaponSprite = render::AddSpriteRenderer(Child("Sprite", visual->transform(), {0.35f, 0, 0}),
                                                  {.sprite = name, .color = color, .size = {0.7f, 0.25f}, .sortingOrder = 1});
    gun->shootPoint = Child("ShootPoint", object->transform(), {0.7f, 0, 0})->transform();
    // Each gun starts hidden. The scene builder shows just the starting gun once all four exist.
    visual->SetActive(false);
    return gun;
}

// Makes one touch stick out of three nested images: an invisible area that takes the touch, a ring
// inside it and a handle inside the ring. The stick component sits on the area, and the three
// rectangles and the canvas are handed to it.
ShtJoystick* BuildStick(const char* name, Transform* root, engine::Vector2 anchorMin, engine::Vector2 anchorMax, ui::Canvas* canvas) {
    // With a zero sizeDelta the area fills its anchor rectangle exactly, whatever the canvas size.
    // Its colour is fully transparent, so the player sees only the ring and the handle.
    ui::Image* area = ui::CreateImage(name, root, {.anchorMin = anchorMin, .anchorMax = anchorMax, .sizeDelta = {0, 0}},
                                      {.color = Color{0, 0, 0, 0}});
    auto* stick = area->gameObject()->AddComponent<ShtJoystick>();
    // The ring and the handle are not raycast targets, so a touch that lands on them still goes to
    // the area that carries the stick.
    ui::Image* background = ui::CreateImage("Background", area->transform(), {.anchoredPosition = {0, -120}, .sizeDelta = {220, 220}},
                                            {.sprite = "shooter_stick", .color = Color{1, 1, 1, 0.25f}, .raycastTarget = false});
    ui::Image* handle = ui::CreateImage("Handle", background->transform(), {.sizeDelta = {100, 100}},
                                        {.sprite = "shooter_stickHandle", .color = Color{1, 1, 1, 0.6f}, .raycastTarget = false});
    stick->baseRect = area->rectTransform();
    stick->background = background->rectTransform();
    stick->handle = handle->rectTransform();
    stick->canvas = canvas;
    return stick;
}

// A picture whose visible part is set by its fill amount. It ignores raycasts because several of
// these bars lie on top of buttons and would otherwise swallow the clicks.
ui::Image* Bar(const char* name, Transform* parent, const RectSpec& rect, Color color) {
    return ui::CreateImage(name, parent, rect, {.color = color, .type = ui::ImageType::Filled, .raycastTarget = false});
}

void BuildShooterGame() {
    physics::LayerMask::SetLayerName(kLayerGround, "Ground");
    physics::LayerMask::SetLayerName(kLayerEnemy, "Enemy");
    physics::LayerMask::SetLayerName(kLayerPlayer, "Player");
    physics::LayerMask::SetLayerName(kLayerProjectile, "Projectile");
    // Projectiles pass through each other and through the player. Whatever has to hit the player
    // by physics contact must therefore be on some other layer.
    physics::Physics2D::IgnoreLayerCollision(kLayerProjectile, kLayerProjectile);
    physics::Physics2D::IgnoreLayerCollision(kLayerProjectile, kLayerPlayer);

    // The rig follows the player; the camera inside it shakes about local zero.
    GameObject* rig = GameObject::Create("CameraRig");
    // The rig carries the depth of -10, so the camera child can stay at local zero and still stand
    // back from the sprites at z = 0.
    rig->transform()->localPosition = {0, 0, -10};
    GameObject* cameraObject = Child("Main Camera", rig->transform());
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.0f;
    camera->backgroundColor = Color::FromBytes(30, 40, 35);
    cameraObject->AddComponent<CameraShake::CameraShaker>();

    ArenaTemplate().Instantiate();
    // The walkers' paths: half-unit cells over the arena's floor, for an agent
    // of the enemies' size; built at Start, once the walls are in the world.
    constexpr float kPathCell = 0.5f;
    // The cast drops any fraction. A half size of 10 would give 2 * 10 / 0.5 = 40 cells, covering
    // the arena exactly, but 10.1 would give 40.4, cut to 40, and leave a 0.2 strip uncovered
    // along the top and right. Half sizes in steps of 0.25 divide evenly.
    constexpr int kPathCells = static_cast<int>(2 * kArenaHalfSize / kPathCell);
    // The grid starts at the arena's lower left corner, so the arena has to be centred on the
    // world origin. Walls count as obstacles only if they are on the ground layer; the mask is a
    // bit, not the layer number.
    GameObject::Create("PathService")->AddComponent<services::PathService>()->gridLayout = {
        .origin = {-kArenaHalfSize, -kArenaHalfSize}, .width = kPathCells, .height = kPathCells, .cellSize = kPathCell,
        .agentRadius = 0.5f, .wallLayerMask = 1 << kLayerGround};

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<ShtShooterManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_shooter", 90.0f);
    manager->clipBGMBoss = audio::AudioClip::Create("bgm_shooterBoss", 90.0f);

    // Three empty parents at the scene root. They are handed to the settings further down as the
    // places for bullets, for enemies and for basic enemies.
    GameObject* projectiles = GameObject::Create("Projectiles");
    GameObject* fixedEnemies = GameObject::Create("FixedEnemies");
    GameObject* basicEnemies = GameObject::Create("BasicEnemies");

    // The player, hidden until play starts.
    GameObject* playerObject = GameObject::Create("Player", nullptr, false);
    playerObject->tag = TAG_PLAYER;
    playerObject->layer = kLayerPlayer;
    playerObject->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
    playerObject->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 0.4f});
    render::AddSpriteRenderer(Child("Body", playerObject->transform()),
                              {.sprite = "shooter_player", .color = Color::FromBytes(90, 160, 255), .size = {0.9f, 0.9f}, .sortingOrder = 0});
    auto* player = playerObject->AddComponent<ShtPlayerMain>();
    player->cameraPos = rig->transform();
    // Both fields take bit masks, while the object's own layer above is a plain index. Mixing the
    // two would select the wrong layers.
    player->enemyLayer = 1 << kLayerEnemy;
    player->groundLayer = 1 << kLayerGround;
    GameObject* stun = Child("Stun", playerObject->transform(), {0, 0.7f, 0});
    render::AddSpriteRenderer(stun, {.sprite = "shooter_stun", .color = Color::FromBytes(255, 255, 120), .size = {0.6f, 0.3f}, .sortingOrder = 3});
    stun->SetActive(false);
    player->stunAnim = stun;
    // Makes one dash effect under the player, using its name as the sprite key too. Each is built
    // once and left inactive with a 0.25 second duration, and the player receives its transform.
    auto effect = [&](const char* name) {
        GameObject* made = Child(name, playerObject->transform());
        render::AddSpriteRenderer(made, {.sprite = name, .color = Color{1, 1, 1, 0.6f}, .size = {0.8f, 0.8f}, .sortingOrder = 4});
        made->AddComponent<DeactiveSelf>()->_duration = 0.25f;
        made->SetActive(false);
        return made->transform();
    };
    player->dashStart = effect("shooter_dashStart");
    player->dashEnd = effect("shooter_dashEnd");
    player->dashTrail = effect("shooter_dashTrail");
    player->clipDash = audio::AudioClip::Create("sfx_shooterDash", 0.3f);

    // The hand has no offset, so it turns about the player's centre. All four guns hang from it
    // and share its direction.
    Transform* hand = Child("Hand", playerObject->transform())->transform();
    auto* shotgun = BuildGun<ShtWeaponShootgun>("shooter_shotgun", hand, Color::FromBytes(200, 120, 60));
    auto* machineGun = BuildGun<ShtWeaponMachineGun>("shooter_machinegun", hand, Color::FromBytes(150, 150, 160));
    // Three muzzles side by side, 0.08 apart across the barrel and level with the ordinary muzzle
    // at 0.7. The middle one falls on the same spot as shootPoint.
    for (float y : {0.08f, 0.0f, -0.08f})
        machineGun->shootPoints.emplace_back(Child("Muzzle", machineGun->transform(), {0.7f, y, 0})->transform());
    auto* beam = BuildGun<ShtWeaponBeam>("shooter_beamgun", hand, Color::FromBytes(120, 230, 255));
    auto* flame = BuildGun<ShtWeaponFlame>("shooter_flamegun", hand, Color::FromBytes(255, 120, 60));
    flame->blockLayer = 1 << kLayerGround;
    // A triangle that widens from near the muzzle to 1.8 units at x = 4. As a trigger it reports
    // overlaps without pushing anything. It sits on the gun object and not on the visual, so
    // hiding the gun's picture does not switch it off.
    flame->thisCollider = flame->gameObject()->AddComponent<physics::PolygonCollider2D>(physics::PolygonColliderDef{
        .points = {{4.0f, 0.9f}, {0.6f, 0.2f}, {4.0f, -0.9f}}, .isTrigger = true});
    // The picture is matched to the trigger's length: centred at 2.3 and 3.4 wide, it runs from
    // 0.6 to 4.0. Change the reach of one and the other has to follow.
    GameObject* fire = Child("Flame", flame->transform(), {2.3f, 0, 0});
    render::AddSpriteRenderer(fire, {.sprite = "shooter_flame", .color = Color::FromBytes(255, 150, 40, 180), .size = {3.4f, 1.4f}, .sortingOrder = 4});
    fire->SetActive(false);
    flame->objFlame = fire;
    // The list is typed by the guns' common base, which holds the sound, so one loop can serve
    // four different gun classes.
    for (ShtWeaponManager* gun : std::array<ShtWeaponManager*, 4>{shotgun, machineGun, beam, flame})
        gun->clipWeapon = audio::AudioClip::Create("sfx_shooterGun", 0.2f);

    auto* settings = GameObject::Create("GameSingleton")->AddComponent<ShtSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();
    settings->blockLayerEnemy = 1 << kLayerGround;
    settings->bulletTransform = projectiles->transform();
    settings->enemiesTransform = fixedEnemies->transform();
    settings->basicEnemyTransform = basicEnemies->transform();
    settings->playerTransform = playerObject->transform();
    settings->bulletMachineGun = BulletTemplate("prfShooter_bulletMG", 0.12f);
    settings->bulletShootgun = BulletTemplate("prfShooter_bulletShotgun", 0.1f);
    settings->bulletBeam = BeamTemplate();
    settings->explodeMachineGun = EffectTemplate("prfShooter_muzzleMG", 0.35f, 0.08f);
    settings->explodeShootgun = EffectTemplate("prfShooter_muzzleShotgun", 0.5f, 0.1f);
    settings->hitWeapon = EffectTemplate("prfShooter_hitWeapon", 0.5f, 0.2f);
    settings->deathEnemy = EffectTemplate("prfShooter_deathEnemy", 1.2f, 0.4f);
    settings->hitMelee = EffectTemplate("prfShooter_hitMelee", 0.6f, 0.2f);
    settings->spawnEnemy = EffectTemplate("prfShooter_spawnEnemy", 1.2f, 0.5f);
    settings->explodeStar = EffectTemplate("prfShooter_explodeStar", 0.8f, 0.3f);
    settings->itemHeal = HealTemplate();
    settings->itemStar = StarTemplate();
    // Kinds a test set (stand-ins) are kept; the rest are the real ones.
    const EnemyTemplates enemies = WithDefaultEnemies(ShooterEnemyTemplates());
    settings->enemyMelee = enemies.melee;
    settings->enemyRange = enemies.range;
    settings->enemyBomber = enemies.bomber;
    settings->enemyBoxStar = enemies.chest;
    settings->enemyBossLaser = enemies.bossLaser;
    settings->enemyBossBomerang = enemies.bossBomerang;
    settings->obstacleTNT = enemies.tnt;
    settings->obstacleElectric = enemies.electric;
    const ArenaPoints& points = ShooterArenaPoints();
    settings->misilePoints = points.misile;
    settings->tntPoints = points.tnt;
    settings->electricPoints = points.electric;
    settings->chestPoints = points.chest;
    settings->enemyPoints = points.enemy;
    // Each pair carries the address of a settings field, so the assignment at the end of the loop
    // writes into the settings themselves. With a copy of the field, both effects would be built
    // but never stored.
    for (auto [field, name] : {std::pair{&settings->spawnBoss, "SpawnBoss"}, std::pair{&settings->deathBoss, "DeathBoss"}}) {
        GameObject* made = GameObject::Create(name);
        render::AddSpriteRenderer(made, {.sprite = "shooter_bossEffect", .color = Color{1, 1, 1, 0.7f}, .size = {3, 3}, .sortingOrder = 6});
        made->AddComponent<DeactiveSelf>()->_duration = 0.8f;
        made->SetActive(false);
        *field = made;
    }
    // An empty, inactive parent. It must be in the settings before the enemy content is built,
    // because the spike floors are placed under it there.
    GameObject* spikes = GameObject::Create("Spikes");
    spikes->SetActive(false);
    settings->spikeParent = spikes;
    settings->clipEnemyDeath = audio::AudioClip::Create("sfx_shooterEnemyDeath", 0.4f);
    settings->clipEffHeal = audio::AudioClip::Create("sfx_shooterHeal", 0.4f);
    settings->clipWarning = audio::AudioClip::Create("sfx_shooterWarning", 1.5f);
    // One unit in front of the camera and parented to it, so it follows every move and shake. It
    // starts fully transparent, and sorting order 50 puts it above the other sprites made here,
    // whose highest order is 6.
    GameObject* black = Child("FlashBlack", cameraObject->transform(), {0, 0, 1});
    render::AddSpriteRenderer(black, {.color = Color{0, 0, 0, 0}, .size = {60, 40}, .sortingOrder = 50});
    settings->cameraFlashBlack = black->AddComponent<CameraFlasher>();
    // Needs the settings filled up to this point, spikeParent above all, and the camera for the
    // white flash.
    BuildShooterEnemyContent(*settings, *cameraObject);

    // The interface: the shared match HUD, then the sticks, guns and combo.
    const MatchHud hud = BuildMatchHud(*manager, camera, {1280, 720});
    Transform* root = hud.canvas->transform();
    // The sticks lie under every button: built first.
    ShtJoystick* move = BuildStick("JoystickMove", root, {0, 0}, {0.5f, 0.75f}, hud.canvas);
    ShtJoystick* aim = BuildStick("JoystickAim", root, {0.5f, 0}, {1, 0.75f}, hud.canvas);
    // Only the aiming stick has this set. The same stick goes to both the player and the manager.
    aim->resetOnUp = true;
    player->jsMovement = move;
    player->jsAim = aim;
    manager->jsAim = aim;
    // The match HUD has already put its elements under this root, so creation order alone would
    // leave the sticks above them. Moving the sticks to the first two places puts them beneath the
    // HUD's buttons as well as those added later.
    move->transform()->SetSiblingIndex(0);
    aim->transform()->SetSiblingIndex(1);

    // Both anchors are at the centre, so sizeDelta is the real size, 700 by 140. The banner is
    // hidden here and reached later through the settings.
    ui::Image* warning = ui::CreateImage("BossWarning", root, {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {700, 140}},
                                         {.color = Color::FromBytes(180, 30, 30, 220), .raycastTarget = false});
    ui::CreateText("TxtWarning", warning->transform(), RectSpec::Stretch(), {.text = "BOSS DATANG!", .fontSize = 72});
    warning->gameObject()->SetActive(false);
    settings->objWarning = warning->gameObject();

    GameObject* panel = ui::CreateUIObject("WeaponPanel", root,
                                           {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 70}, .sizeDelta = {560, 110}});
    auto* inventory = panel->AddComponent<ShtWeaponInventory>();
    settings->weaponInventory = inventory;
    // The position in this array is the slot number, and the labels follow the same order. Slot 0
    // has to be the machine gun, since that is the gun the player starts with below.
    const std::array<ShtWeaponManager*, 4> guns{machineGun, shotgun, beam, flame};
    const std::array<const char*, 4> labels{"MG", "SG", "BM", "FL"};
    // The click listeners keep this handle and test it before use, so a click does nothing once
    // the inventory is gone.
    engine::Handle<ShtWeaponInventory> panelHandle(inventory);
    for (int slot = 0; slot < 4; ++slot) {
        // The slots are centred at -210, -70, 70 and 210. At 120 wide they leave gaps of 20 and
        // reach from -270 to 270, inside the 560 wide panel.
        ui::Button* button = ui::CreateButton(std::string("BtnSlot") + std::to_string(slot), panel->transform(),
                                              {.anchoredPosition = {-210.0f + 140.0f * static_cast<float>(slot), 0}, .sizeDelta = {120, 100}},
                                              {.color = Color::FromBytes(40, 50, 80, 220)}, labels[static_cast<size_t>(slot)]);
        // The slot number is captured by value. A reference would point at the loop variable,
        // which no longer exists when the button is clicked.
        button->onClick.AddPersistentListener(inventory, [panelHandle, slot] {
            if (panelHandle) panelHandle->BtnAction_SwitchWeapon(slot);
        });
        Transform* at = button->transform();
        // Each pass adds one entry to each of the inventory's four lists, so index n means the
        // same slot in all of them. Skipping an entry for one gun would shift those after it.
        inventory->weaponList.emplace_back(guns[static_cast<size_t>(slot)]);
        // Anchored along the whole bottom edge and 10 narrower than it, which makes the bar 110
        // wide on a 120 wide button.
        inventory->ammoList.emplace_back(Bar("Ammo", at, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .anchoredPosition = {0, 6}, .sizeDelta = {-10, 8}},
                                             Color::FromBytes(255, 220, 80)));
        // A dark cover over the whole button. At fill 0 none of it shows, and a larger amount
        // shades more of the slot.
        ui::Image* reload = Bar("Reload", at, RectSpec::Stretch(), Color::FromBytes(0, 0, 0, 140));
        reload->SetFillAmount(0.0f);
        inventory->reloadList.emplace_back(reload);
        ui::Image* mark = ui::CreateImage("Checkmark", at, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .sizeDelta = {30, 30}},
                                          {.color = Color::FromBytes(120, 255, 120), .raycastTarget = false});
        // Only the first slot starts marked, in step with the starting gun.
        mark->gameObject()->SetActive(slot == 0);
        inventory->checkmarkList.emplace_back(mark);
    }
    // One larger bar above the panel, separate from the small one in each slot.
    inventory->ammoTransform = Bar("AmmoCurrent", root, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 140}, .sizeDelta = {400, 14}},
                                   Color::FromBytes(255, 220, 80));
    ui::Text* reloadNotice = ui::CreateText("ReloadNotice", root, {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 180}, .sizeDelta = {400, 50}},
                                            {.text = "Mengisi peluru...", .fontSize = 36});
    reloadNotice->gameObject()->AddComponent<DeactiveSelf>()->_duration = 1.0f;
    reloadNotice->gameObject()->SetActive(false);
    inventory->reloadEff = reloadNotice->gameObject();
    ui::Button* dash = ui::CreateButton("BtnDash", root, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .anchoredPosition = {-300, 110}, .sizeDelta = {130, 130}},
                                        {.color = Color::FromBytes(255, 160, 60)}, "Dash");
    engine::Handle<ShtPlayerMain> playerHandle(player);
    // The press goes straight to the player, while the button and its delay cover are given to the
    // inventory.
    dash->onClick.AddPersistentListener(player, [playerHandle] {
        if (playerHandle) playerHandle->BtnAction_Dash();
    });
    inventory->btnDash = dash;
    ui::Image* dashFill = Bar("DashDelay", dash->transform(), RectSpec::Stretch(), Color::FromBytes(0, 0, 0, 140));
    dashFill->SetFillAmount(0.0f);
    inventory->dashDelay = dashFill;
    inventory->switchClip = audio::AudioClip::Create("sfx_shooterSwitch", 0.2f);
    inventory->reloadClip = audio::AudioClip::Create("sfx_shooterReload", 0.4f);
    // The starting gun is set in three places that must agree: the player's weapon, the one
    // visible gun picture and the mark on slot 0. Starting with another gun means changing all
    // three.
    player->weapon = machineGun;
    machineGun->visualComponent->SetActive(true);

    ui::Image* combo = ui::CreateImage("Combo", root, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = {130, -150}, .sizeDelta = {200, 24}},
                                       {.color = Color::FromBytes(20, 20, 20, 160), .raycastTarget = false});
    // The component sits on the dark track, and the bar stretched inside it is the part that
    // fills.
    auto* comboManager = combo->gameObject()->AddComponent<ShtComboManager>();
    comboManager->fillCombo = Bar("Fill", combo->transform(), RectSpec::Stretch(), Color::FromBytes(255, 120, 200));
    settings->comboManager = comboManager;
}

} // namespace

// Makes the shooter available to the rest of the program: templates first, then the scene builder,
// passed as a function. The scene and its brand template are registered under the same key, so the
// two have to change together.
void RegisterShooterGame() {
    RegisterShooterTemplates();
    RegisterShooterEnemyTemplates();
    content::SceneCatalog::Main().RegisterScene(kShooterGameScene, BuildShooterGame);
    brand::RegisterGameBrandTemplate(kShooterGameScene);
    result_screen::RegisterGameIcon("MonsterShoot");
}

// Clears the static pointers to the scene's components, the shaker's presets and the chosen enemy
// templates. It destroys no objects; it only drops the references.
void ResetShooterGameForTests() {
    ShtSingleton::Instance.Reset();
    ShtShooterManager::Instance.Reset();
    ShtPlayerMain::Instance.Reset();
    ShtWeaponInventory::Instance.Reset();
    CameraShake::CameraShaker::Instance.Reset();
    CameraShake::CameraShaker::Presets = nullptr;
    // With every kind empty again, the next scene built takes all its enemies from the real
    // templates unless a test chooses others first.
    shootergame::ShooterEnemyTemplates() = {};
}
