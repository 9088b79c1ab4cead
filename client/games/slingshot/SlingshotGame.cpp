/*
 * Puts together the slingshot scene in code and registers it with the content catalogue, which
 * runs the builder when the scene is wanted. The builder sets the collision layers first, then
 * creates the camera rig, manager, settings object, backdrop, character, pool and match display,
 * passing each step the objects it has to connect. The rig goes to the settings object and carries
 * the glow, the shake animation goes to the character, and the display's canvas carries the frame
 * and the energy bar. Steps that fill a field of another object therefore come after that object's
 * creation. The settings object and the pool are also reachable through their static Instance
 * handles, which the test reset clears.
 */
#include "client/games/slingshot/SlingshotGame.hpp"

#include <memory>

#include "client/assets/MatchIdentity.hpp"
#include "client/brand/BrandTemplates.hpp"
#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/slingshot/SlingshootCharacter.hpp"
#include "client/games/slingshot/SlingshootManager.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlingshootTemplates.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/match/CameraShakeAnimation.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchHud.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRendererDef.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIObject.hpp"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using namespace slingshot;

namespace {

// The position is local to the parent, so under the camera rig it is an offset from the rig. The
// active flag goes into Create itself, so a hidden child needs no second step to switch it off.
GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}, bool active = true) {
    GameObject* child = GameObject::Create(name, parent, active);
    child->transform()->localPosition = at;
    return child;
}

/// The layers and which of them meet; every pair of the game's layers is set.
void SetLayers() {
    using physics::Physics2D;
    physics::LayerMask::SetLayerName(kLayerPassive, LAYER_PASSIVE);
    physics::LayerMask::SetLayerName(kLayerEnemy, LAYER_ENEMY);
    physics::LayerMask::SetLayerName(kLayerItem, LAYER_ITEM);
    physics::LayerMask::SetLayerName(kLayerPlayer, "SlingshotPlayer");
    physics::LayerMask::SetLayerName(kLayerRising, "SlingshotRising");
    physics::LayerMask::SetLayerName(kLayerFloor, "SlingshotFloor");
    // Bit n of meets says that the row's layer touches layer n. The loop below writes a pair once
    // from each side and the later row wins, so both rows must agree: the enemy row has the player
    // bit and the player row has the enemy bit. kLayerRising and kLayerFloor both leave each other
    // out, so whatever is on the rising layer passes through floors, while the player layer lands
    // on them.
    const struct {
        int layer;
        int meets;
    } rules[] = {
        // Hit monsters, bombs and fresh stars fall onto floors and stay in the cage, touching no one.
        {kLayerPassive, (1 << 0) | (1 << kLayerFloor)},
        {kLayerEnemy, (1 << 0) | (1 << kLayerFloor) | (1 << kLayerPlayer) | (1 << kLayerRising)},
        {kLayerItem, (1 << 0) | (1 << kLayerFloor) | (1 << kLayerPlayer) | (1 << kLayerRising)},
        {kLayerPlayer, (1 << 0) | (1 << kLayerFloor) | (1 << kLayerEnemy) | (1 << kLayerItem)},
        {kLayerRising, (1 << 0) | (1 << kLayerEnemy) | (1 << kLayerItem)},
        {kLayerFloor, (1 << 0) | (1 << kLayerPassive) | (1 << kLayerEnemy) | (1 << kLayerItem) | (1 << kLayerPlayer)},
    };
    // A pair is ignored when its bit is clear. For the rising row and the floor layer the bit test
    // gives 0, so the pair is ignored; for the rising row and the enemy layer it is not. Layers
    // that no row names are ignored as well. Layer 0 is left out of the test here and set by the
    // second loop.
    for (const auto& rule : rules)
        for (int other = 0; other < physics::LayerMask::kLayerCount; ++other)
            Physics2D::IgnoreLayerCollision(rule.layer, other, (rule.meets & (1 << other)) == 0 && other != 0);
    // Default meets each of them as set above (the pairs are symmetric).
    for (const auto& rule : rules) Physics2D::IgnoreLayerCollision(rule.layer, 0, (rule.meets & 1) == 0);
}

/// The camera rig the match moves; the camera inside it shakes. The clean-up
/// area rides below the view: platforms and stars that leave the field meet
/// it (a trigger on a body moved with the rig, so it meets the static floors).
GameObject* BuildCamera(render::Animation*& shake, engine::Camera*& camera) {
    GameObject* rig = GameObject::Create("CameraRig");
    // The rig stands at z -10 looking at the field at z 0, so a child of the rig that belongs in
    // the field needs a local z of 10.
    rig->transform()->localPosition = {0, 0, -10};
    GameObject* cameraObject = Child("Main Camera", rig->transform());
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthographicSize;
    camera->backgroundColor = Color::FromBytes(110, 180, 230);
    shake = cameraObject->AddComponent<render::Animation>();
    // Auto-play and the component itself are both off, so the camera is still when the scene
    // starts.
    shake->playAutomatically = false;
    shake->AddClip(SlingshootCharacter::ANIM_SHAKE, kShakeLength);
    shake->SetEnabled(false);
    auto* shaker = cameraObject->AddComponent<CameraShakeAnimation>();
    // The clip name must be the one added to the animation above, since the shaker refers to the
    // clip by that name.
    shaker->shake = shake;
    shaker->clip = SlingshootCharacter::ANIM_SHAKE;

    // The orthographic size is half the view's height, so the view ends at -kOrthographicSize. The
    // centre lies 3.3 below that and the box is 2 high, which puts its upper edge 2.3 below the
    // visible field: an object meets it only after sinking that far out of the view. The z of 10
    // cancels the rig's -10.
    GameObject* cleanUp = Child("CleanUpArea", rig->transform(), {0.0f, -kOrthographicSize - 3.3f, 10.0f});
    cleanUp->tag = CONSTANT_VARIABLE::TAG_NAMPAN;
    cleanUp->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
    cleanUp->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {12.0f, 2.0f}, .isTrigger = true});
    return rig;
}

/// The ground under the first platform, the city and cloud layers, a cloud
/// that is carried up, and the large sponsor sign.
void BuildBackdrop(SlingshootManager& manager, SlingshootSingleton& settings) {
    GameObject* ground = GameObject::Create("Ground");
    ground->tag = CONSTANT_VARIABLE::TAG_NONACTIVE;
    ground->layer = kLayerFloor;
    ground->transform()->localPosition = {0.0f, kGroundY, 0.0f};
    render::AddSpriteRenderer(ground, {.sprite = "ss_ground", .color = Color::FromBytes(110, 85, 60), .size = {12.0f, kFloorThickness},
                                       .sortingOrder = kOrderPlatform});
    // The collider is 20 wide and the picture 12, so the floor goes on for 4 units past each side
    // of the picture.
    ground->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {20.0f, kFloorThickness}});

    GameObject* city = GameObject::Create("City");
    // The blocks stand at x -2.4, 0 and 2.4. The remainder lifts only the middle one, giving y
    // -3.0, -2.2 and -3.0, so the skyline is uneven.
    for (int i = 0; i < 3; ++i)
        render::AddSpriteRenderer(Child("Block", city->transform(), {-2.4f + 2.4f * static_cast<float>(i), -3.0f + 0.8f * static_cast<float>(i % 2), 0.0f}),
                                  {.sprite = "ss_city", .color = Color::FromBytes(80, 100, 140, 140), .size = {2.0f, 6.0f}, .sortingOrder = kOrderCity});
    // The manager gets the parent alone; moving that one transform shifts all three blocks
    // together. The clouds below work the same way.
    manager.cityTransform = city->transform();
    GameObject* clouds = GameObject::Create("Clouds");
    // Each cloud is 2 further right and 2.5 higher than the last: (-2, 2), (0, 4.5) and (2, 7).
    for (int i = 0; i < 3; ++i)
        render::AddSpriteRenderer(Child("Cloud", clouds->transform(), {-2.0f + 2.0f * static_cast<float>(i), 2.0f + 2.5f * static_cast<float>(i), 0.0f}),
                                  {.sprite = "ss_cloud", .color = Color::FromBytes(255, 255, 255, 150), .size = {2.2f, 0.9f}, .sortingOrder = kOrderCloud});
    manager.cloudTransform = clouds->transform();
    GameObject* cloud = GameObject::Create("CloudObject");
    render::AddSpriteRenderer(cloud, {.sprite = "ss_cloud", .color = Color::FromBytes(255, 255, 255, 120), .size = {3.0f, 1.2f},
                                      .sortingOrder = kOrderCloud});
    manager.cloudObjTransform = cloud->transform();

    // The sign has no parent, so it does not follow the camera rig, and it starts hidden.
    GameObject* sign = Child("BrandSign", nullptr, {0.0f, 1.0f, 0.0f}, false);
    render::AddSpriteRenderer(sign, {.sprite = "ss_billboard", .color = Color::FromBytes(240, 240, 240, 200), .size = {3.0f, 1.6f},
                                     .sortingOrder = kOrderSign});
    // The art has no sprite yet; the settings object receives the renderer so that one can be put
    // in later. One sorting step above the board keeps it in front, and 2.8 by 1.4 on a board of
    // 3.0 by 1.6 leaves a rim of 0.1 on each side.
    settings.brandSpriteMain = render::AddSpriteRenderer(Child("BrandArt", sign->transform()), {.size = {2.8f, 1.4f}, .sortingOrder = kOrderSign + 1});
}

/// The energy bar at the top of the screen, 215 units long, with its PERFECT and COOL marks.
void BuildEnergyBar(ui::Canvas& canvas, SlingshootCharacter& character) {
    // Anchored to the top centre of the canvas, so the bar keeps its distance from the upper edge
    // whatever the screen's height. None of its pictures takes raycasts, so a touch on the bar is
    // not caught by it.
    ui::Image* back = ui::CreateImage("EnergyBar", canvas.transform(),
                                      {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .anchoredPosition = {0, -190},
                                       .sizeDelta = {SlingshootCharacter::kBarLength, 26}},
                                      {.sprite = "ss_energyBack", .color = Color::FromBytes(40, 40, 60, 200), .raycastTarget = false});
    ui::Image* fill = ui::CreateImage("Fill", back->transform(), ui::RectSpec::Stretch(2),
                                      {.sprite = "ss_energyFill", .color = Color::FromBytes(90, 220, 90), .type = ui::ImageType::Filled,
                                       .raycastTarget = false});
    // With a horizontal fill from origin 0 the left end stays put and the right end moves as the
    // fill amount changes, which matches marks measured from the left.
    fill->fillMethod = ui::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    character.energyFill = fill;
    // Each row names the character field that is to receive its mark, so one loop can build both
    // marks and store them.
    const struct {
        const char* name;
        Color color;
        engine::Handle<ui::RectTransform> SlingshootCharacter::*field;
    } marks[] = {{"PerfectPoint", BoxJumpEmoji::_clrPerfect, &SlingshootCharacter::perfectPoint},
                 {"CoolPoint", BoxJumpEmoji::_clrCool, &SlingshootCharacter::coolPoint}};
    for (const auto& mark : marks) {
        // The anchor is the middle of the bar's left end, so a mark's x offset is its distance
        // along the bar: 80 percent of 215 units would be 172. No offset is given here, so both
        // marks start at the left end.
        ui::Image* line = ui::CreateImage(mark.name, back->transform(),
                                          {.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .sizeDelta = {4, 34}},
                                          {.sprite = "ss_energyMark", .color = mark.color, .raycastTarget = false});
        character.*mark.field = line->gameObject()->GetComponent<ui::RectTransform>();
    }
}

// Gives the pool its clips, sprite names, monster sets and templates. It must run before the
// pool's Start, which checks the monster sets and begins the pre-fill; a template still unset at
// that point would yield no objects. The pool's Awake reads none of these fields, so filling them
// after AddComponent is early enough.
void FillPool(SlinsgshootPool& pool) {
    pool.clipDamage = audio::AudioClip::Create("sfx_slingDamage", 0.4f);
    pool.clipBeku = audio::AudioClip::Create("sfx_slingBeku", 0.6f);
    pool.clipPerfect = audio::AudioClip::Create("sfx_slingPerfect", 0.5f);
    pool.clipBom = audio::AudioClip::Create("sfx_slingBom", 0.8f);
    pool.clipVirus = audio::AudioClip::Create("sfx_slingVirus", 0.8f);
    pool.clipDestroyItem = audio::AudioClip::Create("sfx_slingDestroyItem", 0.4f);
    pool.obsPendulumNormal = "ss_pendulum";
    pool.obsPendulumFrezze = "ss_pendulumFrozen";
    pool.obsTNTNormal = "ss_tnt";
    pool.obsTNTFrezze = "ss_tntFrozen";
    pool.obsDuriNormal = "ss_duri";
    pool.obsDuriFrezze = "ss_duriFrozen";
    pool.platformNormal = "ss_platform";
    pool.platformFrezze = "ss_platformFrozen";
    pool.bomApi = "ss_bombFire";
    pool.bomVirus = "ss_bombVirus";
    // The sets are shared and read-only, so several holders can use one set without copying it.
    pool.monsGroundSprites = std::make_shared<const MatchIdentity>(MonsterSpriteSet(41, "ss_walker"));
    pool.monsJumpSprites = std::make_shared<const MatchIdentity>(MonsterSpriteSet(42, "ss_jumper"));
    pool.monsFlySprites = std::make_shared<const MatchIdentity>(MonsterSpriteSet(43, "ss_flyer"));
    pool.prefabPlatform = PlatformTemplate();
    pool.prefabStar = StarTemplate();
    pool.prefabScoreEmoji = BoxJumpEmoji::Template();
    // The effect id is the array index. Slot 0 stays empty, and MakeEffect turns away ids outside
    // this range before it indexes the array.
    for (int id = SlinsgshootPool::OBJ_ID_BOMB_EFFECT; id <= SlinsgshootPool::OBJ_ID_DUST_GROUND; ++id)
        pool.prefabEffects[static_cast<size_t>(id)] = EffectTemplate(id);
}

// Creates a fresh set of objects on each call and keeps no state of its own; what must be found
// later is stored in fields of the manager, settings object, character and pool.
void BuildSlingshotGame() {
    SetLayers();
    render::Animation* shake = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* rig = BuildCamera(shake, camera);

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<SlingshootManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_slingshot", 90.0f);

    auto* settings = GameObject::Create("GameSingleton")->AddComponent<SlingshootSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();
    // This is the rig and not the camera inside it, so code that reads the view's height from it,
    // such as SpawnSplashVirus, is not disturbed by a shake.
    settings->cameraTransform = rig->transform();
    BuildBackdrop(*manager, *settings);

    GameObject* character = CharacterTemplate().Instantiate();
    auto* script = character->GetComponent<SlingshootCharacter>();
    // The character and the CameraShakeAnimation hold the same animation component, so a change
    // made through one is seen by the other.
    script->flashAnim = shake;
    script->shoot = audio::AudioClip::Create("sfx_slingShoot", 0.3f);
    script->dead = audio::AudioClip::Create("sfx_slingDead", 0.5f);
    script->charging = audio::AudioClip::Create("sfx_slingCharging", 0.4f);

    auto* pool = GameObject::Create("GamePool")->AddComponent<SlinsgshootPool>();
    FillPool(*pool);

    // The power-up: a glow over the field (with the score effects) and a frame round the screen.
    GameObject* glow = Child("AbilityEffect", rig->transform(), {0.0f, 0.0f, 10.0f}, false);
    // As a child of the rig the glow moves with the view. Its 7.2 by 12.8 units have the same
    // shape as the 720 by 1280 display, and its order keeps it just behind the splash.
    render::AddSpriteRenderer(glow, {.sprite = "ss_abilityGlow", .color = Color::FromBytes(150, 230, 255, 60), .size = {7.2f, 12.8f},
                                     .sortingOrder = kOrderSplash - 1});
    manager->objAbilityEffect = glow;

    // Needs the finished camera, and returns the canvas on which the frame and the energy bar are
    // placed.
    MatchHud hud = BuildMatchHud(*manager, camera, {720, 1280});
    ui::Image* frame = ui::CreateImage("AbilityFrame", hud.canvas->transform(), ui::RectSpec::Stretch(),
                                       {.sprite = "ss_abilityFrame", .color = Color::FromBytes(120, 220, 255, 90), .raycastTarget = false});
    // The image is created without an active flag, so it is hidden in a second step; the glow was
    // created hidden.
    frame->gameObject()->SetActive(false);
    manager->objAbilityFrame = frame->gameObject();
    // Comes last because it joins two results: the canvas from the display and the character that
    // receives the fill and the marks.
    if (script) BuildEnergyBar(*hud.canvas, *script);
}

} // namespace

void RegisterSlingshotGame() {
    // The templates go in before the scene, so they are registered by the time the scene can be
    // asked for.
    RegisterSlingshotTemplates();
    // Only the function is handed over; no scene object is created by registering.
    content::SceneCatalog::Main().RegisterScene(kSlingshotGameScene, BuildSlingshotGame);
    result_screen::RegisterGameIcon("Slingshot");
}

// Clears the handles and destroys no objects. The pool's Awake takes the Instance slot only while
// it is empty, so the next test's pool can claim it.
void ResetSlingshotGameForTests() {
    SlingshootSingleton::Instance.Reset();
    SlinsgshootPool::Instance.Reset();
}
