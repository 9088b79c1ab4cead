/*
 * Fills the game's queues at the start and then launches boxes, hazards, bubbles, buildings and
 * effects from them. A landing or a hit calls SpawnBox, which stores the start point and reaches
 * DoSpawnBox at once or through a timer, then rolls for a hazard and a bubble. Chances and speeds
 * come from the current level in BoxJumpSingleton, so nothing is launched while that object is
 * absent. A spawn pops its queue, makes an object if it got none, and hands over position and
 * speed; the object itself, or whoever took it, must push it back. Effects differ: they are kept
 * by GamePoolUnit under an id.
 */
#include "client/games/boxjump/BoxJumpPoolManager.hpp"

#include <fmt/format.h>

#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/games/boxjump/BoxJumpBuilding.hpp"
#include "client/games/boxjump/BoxJumpDahan.hpp"
#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/boxjump/BoxJumpIceCream.hpp"
#include "client/games/boxjump/BoxJumpMovement.hpp"
#include "client/games/boxjump/BoxJumpObstacle.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/games/boxjump/BoxJumpStarBubble.hpp"
#include "client/games/boxjump/BoxJumpTNT.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
constexpr float kEdgeInset = 40.0f;  // screen pixels inside the right edge where bubbles may appear
// The sprite getters return references, so the "no sprite" answer must be an object that outlives
// the call.
const std::string kNoSprite;

BoxJumpSingleton* Settings() { return BoxJumpSingleton::Instance.Get(); }

// Without a score keeper the game counts as not in jackpot mode.
bool InJackpot() {
    const GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get();
    return keeper && keeper->OnJackpotMode;
}

/// A roll from 1 to 100 passes when at most `percent`.
int RollPercent() { return engine::Random::Range(1, 101); }
} // namespace

// Invoke finds its target by name, so the delayed launches in SpawnBox work only because the name
// is bound here.
BoxJumpPoolManager::BoxJumpPoolManager() { DefineInvokable(MTD_SPAWN_BOX, [this] { DoSpawnBox(); }); }

void BoxJumpPoolManager::Awake() {
    if (!Instance) Instance = this;
    _poolParent = transform();
}

// Only the registered manager clears the handle; a second one going away must leave the first in
// place.
void BoxJumpPoolManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// Gives null for an invalid template, a failed instantiation or a template without the wanted
// component, so each caller tests the result before using it.
template <class T>
T* BoxJumpPoolManager::Make(const engine::Prefab& prefab, engine::Transform* parent) {
    engine::GameObject* made = prefab.IsValid() ? prefab.Instantiate(parent) : nullptr;
    if (!made) return nullptr;
    // Counted before the component lookup: an object that lacks the component has still been
    // created.
    ++_objectsCreated;
    return made->GetComponent<T>();
}

// The unit is not returned. SpawnObjectPool relies on InitialPool to make it available under
// `objID`, and takes it from there.
void BoxJumpPoolManager::MakeEffect(int objID) {
    const engine::Prefab* prefab = nullptr;
    switch (objID) {
    case OBJ_ID_BOM: prefab = &prefabBomEffect; break;
    case OBJ_ID_POW: prefab = &prefabPowEffect; break;
    case OBJ_ID_DUST: prefab = &prefabDustBox; break;
    case OBJ_ID_POFF: prefab = &prefabBoxPoof; break;
    case OBJ_ID_PERFECT: prefab = &prefabPerfectEffect; break;
    // An id outside the five effects makes nothing.
    default: return;
    }
    if (GamePoolUnit* unit = Make<GamePoolUnit>(*prefab, _poolParent.Get())) unit->InitialPool(objID);
}

BoxJumpBuilding* BoxJumpPoolManager::MakeBuilding() { return Make<BoxJumpBuilding>(prefabBuilding, _poolParent.Get()); }

// With all templates set, the pre-fill makes 30 objects: 9 in the first loop, 5 effects, 6 in the
// second loop and 10 boxes.
void BoxJumpPoolManager::Start() {
    // The inset is in pixels, so the world position of the bubble limit follows the screen width.
    // Without a main camera the limit stays 0 and bubbles appear at x = 0.
    if (engine::Camera* cam = engine::Camera::main())
        _xSpawnPos40 = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()) - kEdgeInset, 0.0f, 0.0f}).x;
    engine::Transform* hazards = obstacleParent.Get();
    for (int i = 0; i < 3; ++i) {
        // A failed make is skipped rather than queued, so the queue receives real objects only.
        if (BoxJumpBuilding* building = MakeBuilding()) buildingPool.push(building);
        if (auto* rocket = Make<BoxJumpObstacle>(prefabObstacleRocket, hazards)) obstacleRocketPool.push(rocket);
        if (auto* ice = Make<BoxJumpIceCream>(prefabObstacleIce, hazards)) obstacleIcePool.push(ice);
    }
    for (int id : {OBJ_ID_POW, OBJ_ID_BOM, OBJ_ID_DUST, OBJ_ID_PERFECT, OBJ_ID_POFF}) MakeEffect(id);
    for (int i = 0; i < 2; ++i) {
        if (auto* emoji = Make<BoxJumpEmoji>(prefabScoreEmoji, _poolParent.Get())) scoreEmojiPool.push(emoji);
        if (auto* bubble = Make<BoxJumpStarBubble>(prefabBubbleJackpot, _poolParent.Get())) jackpotBubblePool.push(bubble);
        if (auto* tnt = Make<BoxJumpTNT>(prefabBoxTNT, _poolParent.Get())) boxTNTPool.push(tnt);
    }
    for (int i = 0; i < 10; ++i)
        if (auto* box = Make<BoxJumpMovement>(prefabBoxMinion, _poolParent.Get())) boxMinionPool.push(box);
}

// Falls back to height 0 when there are no settings or no camera transform, which puts hazards at
// 7 or -7.
float BoxJumpPoolManager::CameraY() const {
    const BoxJumpSingleton* settings = Settings();
    return settings && settings->cameraTransform ? settings->cameraTransform->position().y : 0.0f;
}

// ---- boxes -------------------------------------------------------------------------------

void BoxJumpPoolManager::SpawnBox(bool useForceDelaySpawn) {
    BoxJumpSingleton* settings = Settings();
    if (!settings) return;
    // The upper bound of the integer range is excluded, so the draw is 0 or 1, an even choice of
    // side.
    const bool fromLeft = engine::Random::Range(0, 2) == 1;
    settings->isRightBox = !fromLeft;
    // Kept in a member because the launch may come later: DoSpawnBox takes no arguments and reads
    // the point from here.
    _spawnPosBox = {fromLeft ? -_xSpawnPos35 : _xSpawnPos35, settings->boxYPosition};

    const float missDelay = settings->jumpBoxAttribut.delaySpawnBoxAfterMiss;
    // A miss delay of 0 or less does not mean "at once": the call then falls through to the same
    // even draw as a normal landing, half launched now and half within a second.
    if (useForceDelaySpawn && missDelay > 0.0f) {
        Invoke(MTD_SPAWN_BOX, missDelay);
    } else if (engine::Random::Range(0, 2) == 1) {
        Invoke(MTD_SPAWN_BOX, engine::Random::Range(0.0f, 1.0f));
    } else {
        DoSpawnBox();
    }
    // The hazard aims at where the character stands now, and its roll does not wait for a delayed
    // box. Without a character the target is the origin.
    const engine::Vector3 character = settings->characterTransform ? settings->characterTransform->position() : engine::Vector3{};
    SpawnObstacle(CameraY(), character);
    SpawnBubbleJackpot(CameraY());
}

void BoxJumpPoolManager::DoSpawnBox() {
    BoxJumpSingleton* settings = Settings();
    if (!settings) return;
    // Read at launch, not when the launch was planned, so a level change during the delay already
    // applies to this box.
    const JumpBoxGameParam& level = settings->currentDifficultParam;
    _random2 = RollPercent();
    // With probabilityTNT at 20, rolls 1 to 20 give a TNT box and 21 to 100 a normal one; 0 rules
    // TNT out, since the lowest roll is 1.
    if (_random2 <= level.probabilityTNT) {
        _speed = engine::Random::Range(level.speedTNTMin, level.speedTNTMax);
        BoxJumpTNT* tnt = boxTNTPool.empty() ? nullptr : boxTNTPool.pop();
        // A second test is needed because pop can return null from a non-empty queue when the
        // entries left in it were destroyed.
        if (!tnt) tnt = Make<BoxJumpTNT>(prefabBoxTNT, _poolParent.Get());
        if (tnt) tnt->SpawnBox(_spawnPosBox, _speed);
    } else {
        _speed = engine::Random::Range(level.speedBoxMin, level.speedBoxMax);
        BoxJumpMovement* box = boxMinionPool.empty() ? nullptr : boxMinionPool.pop();
        if (!box) box = Make<BoxJumpMovement>(prefabBoxMinion, _poolParent.Get());
        if (box) box->SpawnBox(_spawnPosBox, _speed, settings->stackCount);
    }
    SpawnObjectPool(_spawnPosBox, OBJ_ID_POFF);
}

// The index is drawn over the normal art, but GetSpriteBox applies it to the broken art too, so
// both lists must keep the same order.
int BoxJumpPoolManager::GetSpriteIndex() {
    if (InJackpot()) return -1;
    return engine::Random::Range(0, static_cast<int>(normalSpriteMinion.size()));
}

const std::string& BoxJumpPoolManager::GetSpriteBox(bool isNormal, int idx) const {
    // A negative index stands for the jackpot art, matching the -1 from GetSpriteIndex; it must be
    // caught before the cast to an unsigned size.
    if (idx < 0) return isNormal ? normalJackpotBoxSprite : brokenJackpotBoxSprite;
    const std::vector<std::string>& art = isNormal ? normalSpriteMinion : brokenSpriteMinion;
    // An index past the end gives the empty name instead of reading outside the list, which also
    // covers a broken list shorter than the normal one.
    return static_cast<size_t>(idx) < art.size() ? art[static_cast<size_t>(idx)] : kNoSprite;
}

// ---- effects and pop-ups -------------------------------------------------------------------

void BoxJumpPoolManager::SpawnObjectPool(engine::Vector2 pos, int objID) {
    // Takes, makes one if there was none, then takes once more. If that fails too, the effect is
    // silently left out.
    GamePoolUnit* unit = GamePoolUnit::TakeFromPool(objID);
    if (!unit) {
        MakeEffect(objID);
        unit = GamePoolUnit::TakeFromPool(objID);
    }
    if (unit) unit->SpawnObject(pos.x, pos.y);
}

// The taker must push the pop-up back into scoreEmojiPool; OnBoxCollisionEvent does so after
// showing it.
BoxJumpEmoji* BoxJumpPoolManager::SpawnScoreEmoji() {
    BoxJumpEmoji* emoji = scoreEmojiPool.empty() ? nullptr : scoreEmojiPool.pop();
    return emoji ? emoji : Make<BoxJumpEmoji>(prefabScoreEmoji, _poolParent.Get());
}

// ---- buildings and the sponsor -------------------------------------------------------------

void BoxJumpPoolManager::SpawnNextBuilding(engine::Vector2 pos) {
    BoxJumpBuilding* building = buildingPool.empty() ? nullptr : buildingPool.pop();
    if (!building) {
        building = MakeBuilding();
        // A building made here was not in the queue when InitialBrandSprite went through it, so it
        // gets the sponsor's art now.
        if (building && !_brandAdsSprite.empty()) building->SetBrandSprite(_brandAdsSprite);
    }
    // A `pos` at height 10.2 puts the next building at 20.4. The branches move to that height even
    // if no building could be made.
    const float y = pos.y + kBuildingStep;
    if (building) building->SpawnBuilding({pos.x, y});
    if (BoxJumpSingleton* settings = Settings(); settings && settings->dahanManager) settings->dahanManager->MoveDahan(y);
}

void BoxJumpPoolManager::InitialBrandSprite() {
    auto* placement = engine::GameObject::FindObjectOfType<BrandPlacementOnGame>();
    // Without a placement or a sprite in it, the billboard and the buildings keep their present
    // look.
    if (!placement || placement->mainSpriteBrand.IsEmpty()) return;
    // Stored as well as applied, so that SpawnNextBuilding can dress buildings made later.
    _brandAdsSprite = placement->mainSpriteBrand.key;
    if (brandAds) {
        if (auto* art = brandAds->gameObject()->GetComponent<render::SpriteRenderer>()) art->sprite = _brandAdsSprite;
        if (engine::Transform* billboard = brandAds->parent()) billboard->gameObject()->SetActive(true);
    }
    buildingPool.ForEach([this](BoxJumpBuilding& building) { building.SetBrandSprite(_brandAdsSprite); });
}

// ---- hazards and bubbles -------------------------------------------------------------------

void BoxJumpPoolManager::SpawnObstacle(float yPos, engine::Vector3 target) {
    const BoxJumpSingleton* settings = Settings();
    if (!settings) return;
    const JumpBoxGameParam& level = settings->currentDifficultParam;
    _random = RollPercent();
    // The roll passes when it is at most the chance: at 30, rolls 1 to 30 go on and 31 to 100 end
    // here.
    if (_random > level.probabilityObstacle) return;
    const float x = engine::Random::Range(-_xSpawnPos35, _xSpawnPos35);
    const float y = engine::Random::Range(0, 2) == 0 ? yPos + kHazardOffset : yPos - kHazardOffset;
    _spawnPos = {x, y};
    // The same member now holds the kind of hazard: 1 is the ice cream, 0 the rocket.
    _random = engine::Random::Range(0, 2);
    // A hazard without speed would never arrive nor time out: none flies.
    if (level.speedObstacle <= 0.0f) {
        // SpawnBox comes here after each landing, so the flag limits the warning to one per
        // manager.
        if (!_warnedObstacleSpeed)
            engine::Log::Warning(fmt::format("Box jump: speedObstacle is {}; no hazard is launched at this level",
                                             level.speedObstacle));
        _warnedObstacleSpeed = true;
        return;
    }
    if (_random == 1) {
        BoxJumpIceCream* ice = obstacleIcePool.empty() ? nullptr : obstacleIcePool.pop();
        if (!ice) ice = Make<BoxJumpIceCream>(prefabObstacleIce, obstacleParent.Get());
        if (ice) ice->SpawnObject(_spawnPos, target);
    } else {
        BoxJumpObstacle* rocket = obstacleRocketPool.empty() ? nullptr : obstacleRocketPool.pop();
        if (!rocket) rocket = Make<BoxJumpObstacle>(prefabObstacleRocket, obstacleParent.Get());
        if (rocket) rocket->SpawnObject(_spawnPos, target);
    }
}

void BoxJumpPoolManager::SpawnBubbleJackpot(float yPos) {
    const BoxJumpSingleton* settings = Settings();
    // Outside jackpot mode the call ends before any roll.
    if (!settings || !InJackpot()) return;
    _random = RollPercent();
    if (_random > settings->currentDifficultParam.probabilityBubbleJackpot) return;
    // One draw fixes both the start and the drift, so the two must agree. With the camera at 10, a
    // 1 starts at 3 and SpawnBubbleStar sends it up; a 0 starts at 17 and it comes down.
    _random = engine::Random::Range(0, 2);
    const float x = engine::Random::Range(-_xSpawnPos40, _xSpawnPos40);
    _spawnPos = {x, _random == 1 ? yPos - kHazardOffset : yPos + kHazardOffset};
    BoxJumpStarBubble* bubble = jackpotBubblePool.empty() ? nullptr : jackpotBubblePool.pop();
    if (!bubble) bubble = Make<BoxJumpStarBubble>(prefabBubbleJackpot, _poolParent.Get());
    if (bubble) bubble->SpawnBubbleStar(_spawnPos, _random);
}

const std::string& BoxJumpPoolManager::GetRocketSprite() {
    // Tested first, because the draw below would index into an empty list.
    if (rocketSprite.empty()) return kNoSprite;
    return rocketSprite[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rocketSprite.size())))];
}
