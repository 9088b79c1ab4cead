/*
 * Builds the box-jump scene in code and registers it under its scene name. The build starts with
 * the collision layers and the camera, goes on to the manager, the backdrop, the branches and the
 * character, and then gives the settings and pool objects handles to what was made. That order
 * matters: an object has to exist before another can point to it. The match display comes last, as
 * it needs the manager and the camera.
 */
#include "client/games/boxjump/BoxJumpGame.hpp"

#include <string>
#include <tuple>
#include <vector>

#include "client/games/boxjump/BoxJumpCameraShake.hpp"
#include "client/games/boxjump/BoxJumpCharacter.hpp"
#include "client/games/boxjump/BoxJumpDahan.hpp"
#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/boxjump/BoxJumpManager.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/games/boxjump/BoxJumpTemplates.hpp"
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

using engine::Color;
using engine::GameObject;
using engine::Transform;
using namespace boxjump;

namespace {

// Half the height of the view: 2 * 6.4 = 12.8, and a 9:16 screen makes that 7.2 wide.
constexpr float kOrthographicSize = 6.4f;  // 7.2 x 12.8 units on a portrait screen

GameObject* Child(const char* name, Transform* parent, engine::Vector3 at = {}) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform()->localPosition = at;
    return child;
}

// Null when the path is not found, which leaves the manager's handle empty, so the names passed
// here must match the character template's.
GameObject* Part(GameObject* root, const char* path) {
    Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Numbers from 0: "bj_box" with 4 gives bj_box0 to bj_box3.
std::vector<std::string> Keys(const char* prefix, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

/// The recyclers ride with the camera: beside the play area (a TNT box that
/// was jumped over meets one) and below the view (stacked boxes leave there).
/// Trigger areas on bodies moved by script, so they meet the kinematic boxes.
void AddRecyclers(Transform* camera) {
    // Positions are relative to the camera at z -10, so 10 puts the areas at z 0. The left one
    // spans x -8 to -6, well outside the view's edge at -3.6; the bottom one has its top at -7.5,
    // which is 1.1 below the view's edge at -6.4.
    const struct {
        const char* name;
        engine::Vector3 at;
        engine::Vector2 size;
    } areas[] = {{"RecyclerLeft", {-7.0f, 0.0f, 10.0f}, {2.0f, 40.0f}},
                 {"RecyclerRight", {7.0f, 0.0f, 10.0f}, {2.0f, 40.0f}},
                 {"RecyclerBottom", {0.0f, -8.5f, 10.0f}, {12.0f, 2.0f}}};
    for (const auto& area : areas) {
        GameObject* recycler = Child(area.name, camera, area.at);
        recycler->tag = CONSTANT_VARIABLE::TAG_NAMPAN;
        recycler->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
        recycler->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = area.size, .isTrigger = true});
    }
}

BoxJumpDahan* BuildBranches() {
    GameObject* root = GameObject::Create("Dahan");
    auto* dahan = root->AddComponent<BoxJumpDahan>();
    for (int set = 0; set < 2; ++set) {
        // Parked far below and switched off until MoveDahan places the set and decides whether it
        // is shown.
        GameObject* parent = Child(set == 0 ? "Set0" : "Set1", root->transform(), {0.0f, -100.0f, 0.0f});
        parent->SetActive(false);
        dahan->dahanParent.emplace_back(parent->transform());
        // Both lists grow in step with dahanParent, so one index finds a set's root and its two
        // branches. The left branch reuses the right one's art, mirrored.
        for (const auto& [name, field, flip] : {std::tuple{"Kanan", &BoxJumpDahan::dahanKanan, false},
                                                std::tuple{"Kiri", &BoxJumpDahan::dahanKiri, true}}) {
            GameObject* branch = Child(name, parent->transform());
            render::AddSpriteRenderer(branch, {.sprite = "bj_branch", .color = Color::FromBytes(90, 140, 70), .size = {2.2f, 0.35f},
                                               .sortingOrder = kOrderBranch, .flipX = flip});
            (dahan->*field).emplace_back(branch->transform());
        }
    }
    return dahan;
}

/// The ground and the first building behind the start, with the scene's own billboard.
Transform* BuildBackdrop() {
    GameObject* ground = GameObject::Create("Ground");
    ground->tag = CONSTANT_VARIABLE::TAG_GROUND;
    // The ground is 1 high and placed by its centre, so half a unit down puts its surface exactly
    // at kGroundTop.
    ground->transform()->localPosition = {0.0f, kGroundTop - 0.5f, 0.0f};
    render::AddSpriteRenderer(ground, {.sprite = "bj_ground", .color = Color::FromBytes(110, 85, 60), .size = {12.0f, 1.0f},
                                       .sortingOrder = kOrderGround});
    // A solid collider, not a trigger, because the character has to stand on it and report the
    // collision that allows a jump.
    ground->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {20.0f, 1.0f}});

    // Art only, with no trigger or building component, so passing it does not place another
    // building. Centred at -0.9 and 10.2 high, it covers -6.0 to 4.2.
    GameObject* base = GameObject::Create("BaseBuilding");
    base->transform()->localPosition = {0.0f, -0.9f, 0.0f};
    render::AddSpriteRenderer(base, {.sprite = "bj_building0", .color = Color::FromBytes(235, 240, 255, 70), .size = {5.0f, 10.2f},
                                     .sortingOrder = kOrderBuilding});
    GameObject* billboard = Child("Billboard", base->transform(), {1.2f, 2.0f, 0.0f});
    // One order above the building, with the art one higher again, so the three draw in the right
    // sequence.
    render::AddSpriteRenderer(billboard, {.sprite = "bj_billboard", .color = Color::FromBytes(240, 240, 240), .size = {2.0f, 1.2f},
                                          .sortingOrder = kOrderBuilding + 1});
    GameObject* art = Child("BrandArt", billboard->transform());
    render::AddSpriteRenderer(art, {.size = {1.8f, 1.0f}, .sortingOrder = kOrderBuilding + 2});
    // Hidden while it has no art. The art is returned rather than the billboard, which can be
    // reached as its parent.
    billboard->SetActive(false);
    return art->transform();
}

// Gives the pool its art, templates and sounds.
void FillPool(BoxJumpPoolManager& pool) {
    // Three keys, so a building draws its art index from 0 to 2; adding a sprite means raising
    // this count.
    pool.buildingSprite = Keys("bj_building", 3);
    // The whole and the broken boxes have lists of equal length, so an index that is valid in one
    // is valid in the other.
    pool.normalSpriteMinion = Keys("bj_box", 4);
    pool.brokenSpriteMinion = Keys("bj_boxBroken", 4);
    pool.rocketSprite = Keys("bj_rocket", 2);
    pool.normalJackpotBoxSprite = "bj_jpBox";
    pool.brokenJackpotBoxSprite = "bj_jpBroken";
    pool.prefabBomEffect = EffectTemplate(BoxJumpPoolManager::OBJ_ID_BOM);
    pool.prefabPowEffect = EffectTemplate(BoxJumpPoolManager::OBJ_ID_POW);
    pool.prefabDustBox = EffectTemplate(BoxJumpPoolManager::OBJ_ID_DUST);
    pool.prefabBoxPoof = EffectTemplate(BoxJumpPoolManager::OBJ_ID_POFF);
    pool.prefabPerfectEffect = EffectTemplate(BoxJumpPoolManager::OBJ_ID_PERFECT);
    pool.prefabScoreEmoji = BoxJumpEmoji::Template();
    pool.prefabBubbleJackpot = BubbleTemplate();
    pool.prefabBoxTNT = TNTTemplate();
    pool.prefabBoxMinion = BoxTemplate();
    pool.prefabBuilding = BuildingTemplate();
    pool.prefabObstacleIce = IceCreamTemplate();
    pool.prefabObstacleRocket = RocketTemplate();
    pool.clipBomb = audio::AudioClip::Create("sfx_boxBomb", 0.8f);
    pool.clipDrop = audio::AudioClip::Create("sfx_boxDrop", 0.3f);
    pool.clipEsKrim = audio::AudioClip::Create("sfx_boxEsKrim", 0.5f);
    pool.clipJump = audio::AudioClip::Create("sfx_boxJump", 0.3f);
    pool.clipPerfect = audio::AudioClip::Create("sfx_boxPerfect", 0.5f);
    pool.clipRoket = audio::AudioClip::Create("sfx_boxRoket", 0.5f);
    pool.clipShield = audio::AudioClip::Create("sfx_boxShield", 0.6f);
    pool.clipTonjok = audio::AudioClip::Create("sfx_boxTonjok", 0.4f);
}

void BuildBoxJumpGame() {
    // Named before the character exists, as its Start looks up this layer by name to build the
    // mask for taps.
    physics::LayerMask::SetLayerName(kLayerActive, BoxJumpCharacter::LAYER_ACTIVE);
    physics::LayerMask::SetLayerName(kLayerPlayer, "BoxJumpPlayer");
    // The hazards and bubbles meet only the character (and the tap).
    for (int layer = 0; layer < physics::LayerMask::kLayerCount; ++layer)
        physics::Physics2D::IgnoreLayerCollision(kLayerActive, layer, layer != kLayerPlayer);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The same depth as the character's camera target, so following changes only x and y.
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthographicSize;
    camera->backgroundColor = Color::FromBytes(120, 190, 235);
    auto* shake = cameraObject->AddComponent<render::Animation>();
    shake->playAutomatically = false;
    shake->AddClip(BoxJumpSingleton::ANIM_SHAKE, kShakeLength);
    // BoxJumpCameraShake ignores a disabled animation, so the camera is still until this is
    // switched on.
    shake->SetEnabled(false);
    // The settings object below receives the same animation, so a shake started through it is the
    // one this component follows.
    cameraObject->AddComponent<BoxJumpCameraShake>()->shake = shake;
    AddRecyclers(cameraObject->transform());

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<BoxJumpManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_boxjump", 90.0f);

    Transform* brandArt = BuildBackdrop();
    BoxJumpDahan* dahan = BuildBranches();
    // Made before the settings object, which keeps its transform, and before the manager can be
    // given its glow and shield parts.
    GameObject* character = CharacterTemplate().Instantiate();
    manager->objGlowAvatar = Part(character, "Glow");
    manager->objAbilityShield = Part(character, "Shield");
    manager->objShieldBreak = Part(character, "shieldBreak");

    auto* settings = GameObject::Create("GameSingleton")->AddComponent<BoxJumpSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();
    // The character moves the camera through this handle; left empty, the camera would stay where
    // it was built.
    settings->cameraTransform = cameraObject->transform();
    settings->characterTransform = character->transform();
    settings->boxMoveParent = GameObject::Create("BoxMove")->transform();
    settings->cameraAnim = shake;
    settings->dahanManager = dahan;

    auto* pool = GameObject::Create("GamePool")->AddComponent<BoxJumpPoolManager>();
    FillPool(*pool);
    pool->obstacleParent = GameObject::Create("Obstacles")->transform();
    // Points at the first building's billboard art, which starts hidden.
    pool->brandAds = brandArt;

    // The reference size has the view's shape: 1280 over 12.8 and 720 over 7.2 both give 100
    // pixels to a unit.
    BuildMatchHud(*manager, camera, {720, 1280});
}

} // namespace

void RegisterBoxJumpGame() {
    // Registered ahead of the scene, so the templates are in place before the scene can be built.
    RegisterBoxJumpTemplates();
    content::SceneCatalog::Main().RegisterScene(kBoxJumpGameScene, BuildBoxJumpGame);
    result_screen::RegisterGameIcon("BoxJump");
}

// These statics outlive a scene, so a test would otherwise start with the handles and the shield
// callback left by the one before.
void ResetBoxJumpGameForTests() {
    BoxJumpSingleton::Instance.Reset();
    BoxJumpPoolManager::Instance.Reset();
    BoxJumpManager::OnBreakShield = nullptr;
}
