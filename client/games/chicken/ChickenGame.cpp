/*
 * Builds the chicken match scene in code and registers it under its scene name. The builder makes
 * the camera, match manager, settings object and pool, then uses the pool's lane positions to draw
 * the field and adds the ground, roller and HUD. Components are wired by filling their public
 * fields after AddComponent. The pool's Start counts and uses those fields, so they have to be
 * filled before it runs.
 */
#include "client/games/chicken/ChickenGame.hpp"

#include <memory>

#include "client/brand/BrandTemplates.hpp"
#include "client/games/chicken/ChickenGameManager.hpp"
#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/games/chicken/ChickenGameSingleton.hpp"
#include "client/games/chicken/ChickenTemplates.hpp"
#include "client/match/CameraShakeAnimation.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchHud.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRendererDef.hpp"

using engine::GameObject;
using namespace chickengame;

namespace {

// Moves a sprite set into shared read-only storage, so chickens of one type can hold the same set
// through a pointer.
std::shared_ptr<const MatchIdentity> Set(MatchIdentity set) { return std::make_shared<const MatchIdentity>(std::move(set)); }

// Takes the pool's own spawnPoint values, so the strips lie where chickens fall. With the default
// lanes, -2.0 to -0.65 is 1.35 apart, which leaves a gap of 0.25 between strips 1.1 wide.
void BuildLanes(const std::vector<float>& lanes) {
    GameObject* field = GameObject::Create("Field");
    for (float x : lanes) {
        GameObject* lane = GameObject::Create("Lane", field->transform());
        lane->transform()->localPosition = {x, 0.0f, 0.0f};
        render::AddSpriteRenderer(lane, {.sprite = "chicken_lane", .color = engine::Color::FromBytes(120, 170, 80), .size = {1.1f, 14.0f},
                                         .sortingOrder = -5});
    }
}

void BuildChickenGame() {
    // The manager's Start turns this same name into its tap mask, so the layer has to be named
    // before then.
    physics::LayerMask::SetLayerName(kLayerActive, ChickenGameManager::LAYER_TAP);
    // Chickens, bosses and the giant chicken pass through one another.
    physics::Physics2D::IgnoreLayerCollision(kLayerActive, kLayerActive);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromBytes(150, 205, 110);
    auto* gempa = cameraObject->AddComponent<render::Animation>();
    gempa->playAutomatically = false;
    gempa->AddClip(ChickenGameSingleton::ANIM_GEMPA, kShakeLength);
    // The animation starts disabled and does not play by itself. The shaker and the settings
    // object's camAnim both refer to this one component.
    gempa->SetEnabled(false);
    auto* shaker = cameraObject->AddComponent<CameraShakeAnimation>();
    shaker->shake = gempa;
    shaker->clip = ChickenGameSingleton::ANIM_GEMPA;

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<ChickenGameManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_chickengame", 90.0f);

    auto* settings = GameObject::Create("GameSingleton")->AddComponent<ChickenGameSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();
    settings->clipEnemy = audio::AudioClip::Create("sfx_chickenEnemy", 0.3f);
    settings->clipAlly = audio::AudioClip::Create("sfx_chickenAlly", 0.5f);
    settings->clipBoss = audio::AudioClip::Create("sfx_chickenBoss", 0.3f);
    settings->clipStomp = audio::AudioClip::Create("sfx_chickenStomp", 0.8f);
    settings->clipLost = audio::AudioClip::Create("sfx_chickenLost", 0.4f);
    settings->camAnim = gempa;
    // The giant chicken is instantiated once here and kept by its transform, unlike the pooled
    // kinds, which are handed over as templates.
    settings->chickenWumbo = WumboTemplate().Instantiate()->transform();

    auto* pool = GameObject::Create("GamePool")->AddComponent<ChickenGamePool>();
    pool->prefabsChickenEnemy = EnemyTemplate();
    pool->prefabsChickenAlly = AllyTemplate();
    pool->prefabsChickenBoss = BossTemplate();
    pool->prefabDestroyer = DestroyerTemplate();
    pool->prefabBossHit = BossHitTemplate();
    // The position in this list is the type number. It also indexes the tuning's chickenEnemy, so
    // both lists need the same order.
    for (int type = 0; type < kEnemyTypes; ++type) pool->chickenEnemyAsset.push_back(Set(EnemySpriteSet(type)));
    pool->chickenAllyAsset = Set(AllySpriteSet());
    pool->chickenJackpotAsset = Set(JackpotSpriteSet());

    BuildLanes(pool->spawnPoint);
    GroundTemplate().Instantiate();
    // One roller serves the whole match; EnumAbility switches it on and off.
    manager->objAbilityRoller = RollerTemplate().Instantiate();
    BuildMatchHud(*manager, camera, {720, 1280});
}

} // namespace

void RegisterChickenGame() {
    RegisterChickenTemplates();
    // The builder is passed as a function, so this line creates none of the scene's objects.
    content::SceneCatalog::Main().RegisterScene(kChickenGameScene, BuildChickenGame);
    brand::RegisterGameBrandTemplate(kChickenGameScene);
    result_screen::RegisterGameIcon("ChickenTap");
}

// The pool's Awake claims Instance only when it is empty, so a handle left set by one test would
// keep the next test's pool from claiming it.
void ResetChickenGameForTests() {
    ChickenGameSingleton::Instance.Reset();
    ChickenGamePool::Instance.Reset();
}
