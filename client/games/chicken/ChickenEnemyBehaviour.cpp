/*
 * Decides at each spawn what kind of enemy a chicken is, and settles its end when a trigger
 * touches it. The pool calls SetVelocity, which draws a type with its points and sprite set and
 * launches only if the draw succeeds. From then on the first contact that counts ends the run:
 * ground costs points, while a box or nampan tag scores. Both endings push the same object back
 * into the pool's enemy queue, so the fields set by the draw last for one run.
 */
#include "client/games/chicken/ChickenEnemyBehaviour.hpp"

#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void ChickenEnemyBehaviour::Awake() { _triggerGameTask = GetComponent<GameTaskTriggerEvent>(); }

void ChickenEnemyBehaviour::Start() {
    // The mark stays after the chicken goes: it lives under the pool.
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get(); pool && deathObj) deathObj->SetParent(pool->transform());
}

bool ChickenEnemyBehaviour::SetVelocity(float x, float y, int lane) {
    if (!ChooseType()) return false;
    Launch(x, y, lane);
    return true;
}

// Each check comes before the fields are written, so a refused draw leaves the previous type,
// points and sprite set as they were.
bool ChickenEnemyBehaviour::ChooseType() {
    const ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    ChickenGamePool* pool = ChickenGamePool::Instance.Get();
    if (!settings || !pool) return false;
    const ChickenGameAttribut& tuning = settings->chickenAttribut;
    const GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    // Range(1, 101) gives 1 to 100, so a spawnProbability of 25 passes on rolls 1 to 25. Outside
    // jackpot mode no roll is made.
    if (score && score->OnJackpotMode && engine::Random::Range(1, 101) <= tuning.chickenJackpot.spawnProbability) {
        // A jackpot draw without a sprite set refuses the spawn; it does not fall back to an
        // ordinary type.
        if (!pool->chickenJackpotAsset) return false;
        _chickenIdx = kJackpotIndex;
        _scorePoint = tuning.chickenJackpot.scorePoint;
        _spriteAsset = pool->chickenJackpotAsset;
    } else {
        const int type = pool->GetRandomIndexChicken();
        const auto* asset = pool->EnemyAsset(type);
        // The type indexes two separate lists, the pool's sprite sets and the tuning entries, and
        // has to exist in both.
        if (!asset || type < 0 || static_cast<size_t>(type) >= tuning.chickenEnemy.size()) return false;
        _chickenIdx = type;
        _scorePoint = tuning.chickenEnemy[static_cast<size_t>(type)].scorePoint;
        _spriteAsset = *asset;
    }
    _spriteWalkSize = _spriteAsset->WalkFrameCount();
    return true;
}

// Callers set _onTouched first, which keeps a second contact from queuing the same chicken twice.
void ChickenEnemyBehaviour::BackToPool() {
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get()) pool->chickenEnemyPool.push(this);
}

void ChickenEnemyBehaviour::OnTriggerEnter2D(physics::Collider2D* other) {
    // After the end nothing scores: the pool goes dark with the chicken still on it.
    if (_onTouched || !other || GameManagerPVP::IsGameOver) return;
    ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) {
        _onTouched = true;
        // Read before TakeOut, so the penalty is shown where the chicken was at contact.
        const engine::Vector2 at = HeldPosition();
        TakeOut();
        if (score && settings) score->DecreaseScore(settings->chickenAttribut.scoreDecreaseMiss, at, true);
        if (global && settings) global->PlayAudioSFX1(settings->clipLost);
        BackToPool();
        return;
    }
    const bool box = other->CompareTag(CONSTANT_VARIABLE::TAG_BOX);
    if (!box && !other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) return;
    _onTouched = true;
    if (rbd) rbd->SetVelocity({0.0f, 0.0f});
    if (global && settings) global->PlayAudioSFX1(settings->clipEnemy);
    if (score) {
        score->IncreaseScore(_scorePoint, HeldPosition());
        score->IncreaseCombo(1, CHANGE_TYPE::ADD);
    }
    ShowDeath(_spriteAsset.get());
    gameObject()->SetActive(false);
    // A box is switched off along with its kill; a nampan object stays on for further ones.
    if (box) other->gameObject()->SetActive(false);
    BackToPool();
    if (_triggerGameTask) _triggerGameTask->TriggerGoal(1);
}
