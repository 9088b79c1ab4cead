/*
 * Builds the minion game's scene in code and registers it with the content catalogue. The builder
 * creates the camera, field, match manager, settings object and spawn pool, then fills in the
 * templates and clips that a scene would otherwise carry. The manager and the pool are not linked
 * here: they find each other and the settings through static Instance handles.
 */
#include "client/games/minion/MinionGame.hpp"

#include "client/brand/BrandTemplates.hpp"
#include "client/games/minion/MinionGameManager.hpp"
#include "client/games/minion/MinionGamePool.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "client/games/minion/MinionTemplates.hpp"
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
#include "platform/render/SpriteRendererDef.hpp"

using engine::GameObject;
using namespace miniongame;

namespace {

void BuildMinionGame() {
    physics::LayerMask::SetLayerName(kLayerMinion, "Minion");
    // Crossing objects pass through each other.
    physics::Physics2D::IgnoreLayerCollision(kLayerMinion, kLayerMinion);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromBytes(70, 150, 90);

    // The lawn the minions cross.
    render::AddSpriteRenderer(GameObject::Create("Field"),
                              {.sprite = "minion_field", .color = engine::Color::FromBytes(110, 190, 110), .size = {5.2f, 8.6f},
                               .sortingOrder = -10});

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<MinionGameManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_miniongame", 90.0f);
    // This is a live object, not a template: the manager switches the same tornado on and off for
    // each power-up.
    manager->objAbilityTornado = TornadoTemplate().Instantiate();

    auto* settings = GameObject::Create("GameSingleton")->AddComponent<MinionGameSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();

    auto* pool = GameObject::Create("GamePool")->AddComponent<MinionGamePool>();
    // The order matters: a template's index picks its tuning entry, its spawn timer and its idle
    // queue in the pool.
    pool->prefabsMinionNormal = MinionNormalTemplates();
    pool->prefabsMinionJackpot = MinionJackpotTemplate();
    pool->prefabPlane = PlaneTemplate();
    pool->prefabExplode = ExplodeTemplate();
    pool->prefabSmoke = SmokeTemplate();
    pool->prefabDestroyer = DestroyerTemplate();
    pool->clipLost = audio::AudioClip::Create("sfx_minionLost", 0.5f);
    pool->clipExplode = audio::AudioClip::Create("sfx_minionExplode", 0.8f);
    pool->clipBerhasil = audio::AudioClip::Create("sfx_minionBerhasil", 0.3f);

    BorderTemplate().Instantiate();
    // The HUD is built last because it takes the manager and the camera made above.
    BuildMatchHud(*manager, camera, {720, 1280});
}

} // namespace

void RegisterMinionGame() {
    RegisterMinionTemplates();
    content::SceneCatalog::Main().RegisterScene(kMinionGameScene, BuildMinionGame);
    brand::RegisterGameBrandTemplate(kMinionGameScene);
    result_screen::RegisterGameIcon("MinionCrush");
}

// The pool claims its handle only while that is empty, so clearing it lets the next scene's pool
// register.
void ResetMinionGameForTests() {
    MinionGameSingleton::Instance.Reset();
    MinionGamePool::Instance.Reset();
}
