/*
 * Adds touch handling and the chicken game's own timing to the phases of GameManagerPVP. The
 * coroutines wrap the base ones: the clock is set after the base opening, the pool goes dark
 * before the base ending, and the roller's time runs before the base power-up step. A tap travels
 * through members: SpawnDetector stores its world point in _spawnPos, and TapHandle reads that and
 * fills _hitCast.
 */
#include "client/games/chicken/ChickenGameManager.hpp"

#include "client/games/chicken/ChickenAllyBehaviour.hpp"
#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/games/chicken/ChickenGameSingleton.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"

// Matchmaking starts last, when the camera and tap mask that the play step needs are already in
// place.
void ChickenGameManager::Start() {
    GameManagerPVP::Start();
    _theCam = engine::Camera::main();
    _tapLayer = physics::LayerMask::GetMask({LAYER_TAP});
    StartMatchMaking();
}

// The jackpot chickens come from the enemies themselves: the same step either way.
void ChickenGameManager::PlayStep(bool) {
    // Taps are settled before the spawns, so a touch cannot hit a chicken switched on later in the
    // same step.
    SpawnDetector();
    ChickenGamePool* pool = ChickenGamePool::Instance.Get();
    if (pool) {
        pool->SpawnChicken();
        pool->SpawnChickenBoss();
    }
    ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (!settings) return;
    if (settings->difficultManager) settings->difficultManager->UpdateTimer();
    settings->updateChicken.Invoke();
}

void ChickenGameManager::Update() { UpdateMatchState(kAfterJackpotHold); }

void ChickenGameManager::SpawnDetector() {
    if (!_theCam) return;
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    _tCount = static_cast<int>(touches.size());
    for (_idxTouch = 0; _idxTouch < _tCount; ++_idxTouch) {
        const engine::Touch& touch = touches[static_cast<size_t>(_idxTouch)];
        // A finger held or dragged counts once, on the frame it lands. Two fingers landing in one
        // frame make two separate taps.
        if (touch.phase != engine::TouchPhase::Began) continue;
        const engine::Vector3 world = _theCam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        _spawnPos = {world.x, world.y};
        TapHandle();
    }
}

void ChickenGameManager::TapHandle() {
    // Along the camera's forward x and y, which are zero for a camera looking
    // straight at the field: a ray without length, the colliders under the finger.
    _rayCount = physics::Physics2D::RaycastNonAlloc(_spawnPos, kCameraForward, _hitCast, 1.0f, _tapLayer);
    // Only the first _rayCount entries belong to this tap; later ones in _hitCast may be left over
    // from an earlier tap.
    if (_rayCount > 0) {
        _containEnemy = _containAlly = _containWumbo = false;
        _idxRay = 0;
        for (; _idxRay < _rayCount; ++_idxRay) {
            const physics::Collider2D* hit = _hitCast[static_cast<size_t>(_idxRay)].collider;
            if (!hit) continue;
            if (hit->CompareTag(CONSTANT_VARIABLE::TAG_FOOD)) {
                _containWumbo = true;
                // Leaves before both the ally check and the destroyer, even if an ally or enemy
                // was found at a lower index.
                return;  // the giant chicken swallows the tap
            }
            if (hit->CompareTag(CONSTANT_VARIABLE::TAG_HITENEMY)) {
                _containAlly = true;
                // The last ally found wins: with allies at 0 and 2 this ends at 2, so one tap
                // touches one ally at most.
                _idxAlly = _idxRay;
            } else if (hit->CompareTag(CONSTANT_VARIABLE::TAG_HITPLAYER)) {
                _containEnemy = true;
            }
        }
        // Decided after the loop, because an enemy may come after the ally in the hit list and
        // still spare it.
        if (_containAlly && !_containEnemy)
            if (physics::Collider2D* ally = _hitCast[static_cast<size_t>(_idxAlly)].collider)
                if (auto* chicken = ally->gameObject()->GetComponent<ChickenAllyBehaviour>()) chicken->TouchAction();
    }
    // Reached on a tap that hits nothing, and also after an ally's TouchAction.
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get())
        pool->SpawnObjectPool(_spawnPos.x, _spawnPos.y, ChickenGamePool::OBJ_ID_DESTROYER);
}

engine::Routine ChickenGameManager::EnumInitialGame() {
    co_await GameManagerPVP::EnumInitialGame();
    const ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    // The duration is set before the state becomes ON_GAME, so play does not open with an unset
    // clock. Without settings it is 0.
    SetTimeDuration(settings ? settings->chickenAttribut.baseGameAttribut.timeGameDuration : 0);
    gameState = GAME_STATE::ON_GAME;
}

engine::Routine ChickenGameManager::EndGameEvent() {
    // Switching off the pool object first hides the chickens under it while the base ending runs.
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get()) pool->gameObject()->SetActive(false);
    co_await GameManagerPVP::EndGameEvent();
}

engine::Routine ChickenGameManager::EnumAbility() {
    if (objAbilityRoller) objAbilityRoller->SetActive(true);
    const ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    // Without settings the wait is 0 seconds, so the roller gets no set time on the field.
    co_await engine::WaitForSeconds(settings ? settings->chickenAttribut.baseGameAttribut.abilityDuration : 0.0f);
    if (objAbilityRoller) objAbilityRoller->SetActive(false);
    co_await GameManagerPVP::EnumAbility();
}

// Leaves EnumAbility's wait alone; if that runs on, it later switches off a roller that is already
// off.
void ChickenGameManager::ForceDisableAbility() {
    if (objAbilityRoller) objAbilityRoller->SetActive(false);
}
