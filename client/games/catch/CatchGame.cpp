/*
 * Builds the jewel-catch scene in code and registers it under its scene name. BuildCatchGame
 * creates the camera, manager, settings object and pool first, then instantiates the tray and
 * connects its parts to the settings and the manager, and finally adds the HUD. That order
 * matters, because the later steps take the earlier objects as arguments.
 */
#include "client/games/catch/CatchGame.hpp"

#include "client/brand/BrandTemplates.hpp"
#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/games/catch/CatchManager.hpp"
#include "client/games/catch/CatchTemplates.hpp"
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
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIObject.hpp"

using engine::GameObject;
using namespace catchgame;

namespace {

// Gives null when the path does not resolve. WireTray relies on the tray template containing the
// paths it asks for, so rename nodes in both places.
GameObject* Part(GameObject* root, const char* path) {
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

void WireTray(CatchGameSingleton& settings, CatchManager& manager, GameObject* nampan) {
    settings.nampanTransform = nampan->transform();
    // The bonus slot sits among the ordinary slots in the tree, so it is filtered out by name and
    // stored separately as the jackpot image.
    for (render::SpriteRenderer* slot : Part(nampan, "JewelSlots")->GetComponentsInChildren<render::SpriteRenderer>())
        if (slot->gameObject()->name != "BonusSlot") settings.perhiasanImage.emplace_back(slot);
    settings.jackpotImage = Part(nampan, "JewelSlots/BonusSlot")->GetComponent<render::SpriteRenderer>();
    settings.nampanColider = Part(nampan, "Catcher")->GetComponent<physics::Collider2D>();
    settings.avatarImage = Part(nampan, "Character")->GetComponent<render::SpriteRenderer>();
    // Remembered now, while the renderer still shows the template's own picture, so that it can be
    // restored after another avatar has been displayed.
    settings.defaultAvatarSprite = settings.avatarImage->sprite;
    settings.jewelParentNampan = Part(nampan, "JewelSlots");
    settings.objectElectricCharacter = Part(nampan, "Electric");
    manager.objAbilityMagnet = Part(nampan, "Magnet");
}

void BuildCatchGame() {
    physics::LayerMask::SetLayerName(kLayerJewel, "Jewel");
    physics::LayerMask::SetLayerName(kLayerCloud, "Cloud");
    // Jewels and clouds meet only the tray and the ground.
    physics::Physics2D::IgnoreLayerCollision(kLayerJewel, kLayerJewel);
    // Ignoring a pair works in both directions, so three calls cover all combinations of the two
    // layers.
    physics::Physics2D::IgnoreLayerCollision(kLayerJewel, kLayerCloud);
    physics::Physics2D::IgnoreLayerCollision(kLayerCloud, kLayerCloud);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromBytes(24, 30, 58);
    auto* shake = cameraObject->AddComponent<render::Animation>();
    // The clip must wait for a strike, so it neither starts by itself nor is enabled. The shaker
    // and the settings object both hold this same animation: one starts the clip, the other
    // follows it.
    shake->playAutomatically = false;
    shake->AddClip(CatchGameSingleton::ANIM_SHAKE, kShakeLength);
    shake->SetEnabled(false);
    auto* shaker = cameraObject->AddComponent<CameraShakeAnimation>();
    shaker->shake = shake;
    shaker->clip = CatchGameSingleton::ANIM_SHAKE;

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<CatchManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_catchgame", 90.0f);

    auto* settings = GameObject::Create("GameSingleton")->AddComponent<CatchGameSingleton>();
    settings->prefabPopoupScore = ScorePopupDisplayer::Template();
    settings->animeGetar = shake;

    GameObject* clouds = GameObject::Create("Clouds");
    GameObject* jewels = GameObject::Create("Jewels");
    auto* pool = GameObject::Create("GamePool")->AddComponent<CatchGamePool>();
    // The pool's Awake sizes its lists from the normal jewel templates, so the field has to be
    // filled before Awake runs. Their order also decides which tuning entry belongs to which
    // jewel.
    pool->prefabJewelNormal = JewelNormalTemplates();
    pool->prefabJewelJackpot = JewelJackpotTemplate();
    pool->prefabJewelBonus = JewelBonusTemplate();
    pool->prefabThunder = CloudTemplate();
    pool->clipPetir = audio::AudioClip::Create("sfx_catchPetir", 0.8f);
    pool->clipKesamber = audio::AudioClip::Create("sfx_catchKesamber", 0.6f);
    pool->clipBerhasil = audio::AudioClip::Create("sfx_catchBerhasil", 0.3f);
    // Clouds and active jewels get separate parents, which keeps the two groups apart in the scene
    // tree.
    pool->cloudParent = clouds->transform();
    pool->jewelActiveParent = jewels->transform();

    // The manager keeps the rain so that it can control it later; the ground needs no handle.
    manager->objRain = RainTemplate().Instantiate();
    GroundTemplate().Instantiate();
    WireTray(*settings, *manager, NampanTemplate().Instantiate());

    MatchHud hud = BuildMatchHud(*manager, camera, {720, 1280});
    // The spawn point is a UI object on the HUD canvas, so it can be made only after the HUD
    // exists.
    GameObject* lanes = ui::CreateUIObject("SpawnPoint", hud.canvas->transform(), {.sizeDelta = {10, 10}});
    manager->spawnPoint = lanes->GetComponent<ui::RectTransform>();
}

} // namespace

// The builder is passed as a function and not called here, so no scene objects are made at
// registration.
void RegisterCatchGame() {
    RegisterCatchTemplates();
    content::SceneCatalog::Main().RegisterScene(kCatchGameScene, BuildCatchGame);
    brand::RegisterGameBrandTemplate(kCatchGameScene);
    result_screen::RegisterGameIcon("JewelCatch");
}

// A new pool claims the static instance only while it is empty, so a leftover from one test would
// keep the next pool from registering.
void ResetCatchGameForTests() {
    CatchGameSingleton::Instance.Reset();
    CatchGamePool::instance.Reset();
}
