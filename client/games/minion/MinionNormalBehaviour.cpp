/*
 * Carries one minion from launch to return. SetVelocity draws an entry, resets the flip-book and
 * the touched flag and switches the object on; from then on a tap or a trigger contact ends the
 * crossing through Kill or Escape. Both check the touched flag, so one crossing is settled once,
 * and both hand the minion to the pool and switch it off. SetVelocity must run again before the
 * next crossing, because it alone clears that flag.
 */
#include "client/games/minion/MinionNormalBehaviour.hpp"

#include "client/assets/ShtAnimationSprite.hpp"
#include "client/games/minion/MinionGamePool.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
void PlaySound(const audio::AudioClipPtr MinionGamePool::*clip) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    MinionGamePool* pool = MinionGamePool::Instance.Get();
    if (global && pool) global->PlayAudioSFX1(pool->*clip);
}
} // namespace

void MinionNormalBehaviour::Awake() { _taskTrigger = GetComponent<GameTaskTriggerEvent>(); }

// The points are read once from the tuning: a negative index takes the jackpot's, otherwise the
// index picks the kind's record. With no settings object, or an index past the tuning list, the
// minion stays worth 0.
void MinionNormalBehaviour::Start() {
    if (const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get()) {
        const MinionGameAttribut& tuning = settings->minionAttribut;
        if (indexPrefab < 0) _scoreAdd = tuning.minionJackpotAttribut.scorePoint;
        else if (static_cast<size_t>(indexPrefab) < tuning.minionNormalAttribut.size())
            _scoreAdd = tuning.minionNormalAttribut[static_cast<size_t>(indexPrefab)].scorePoint;
    }
    // Kill switches the minion off, which would hide a child effect along with it.
    if (transEffect) transEffect->SetParent(nullptr);
}

void MinionNormalBehaviour::ShowFrame(render::SpriteRenderer* renderer, int frame) const {
    const SpriteArray* state = assetSprite ? assetSprite->State(0) : nullptr;
    if (renderer && state) renderer->sprite = state->Frame(frame).key;
}

// Without a settings object the speed and position of the last crossing are used again, zero on
// the first.
void MinionNormalBehaviour::SetVelocity() {
    if (MinionGameSingleton* settings = MinionGameSingleton::Instance.Get())
        settings->GetSpeedAndPosition(settings->currentDifficultParam.minionSpeed, _speed, _spawnPosition);
    _idxSprite = 0;
    const SpriteArray* state = assetSprite ? assetSprite->State(0) : nullptr;
    _spriteSize = state ? state->FrameCount() : 0;
    _spriteSpeed = state ? state->speed : 0.0f;
    ShowFrame(rendererMinionFront.Get(), 0);
    ShowFrame(rendererMinionEffect.Get(), 0);
    _spd = _spriteSpeed;
    _animate = _spriteSize > 1;
    // Placed before it is switched on, so a reused minion doesn't appear where its last crossing
    // ended.
    transform()->SetPosition({_spawnPosition.x, _spawnPosition.y, 0.0f});
    _onTouched = false;
    gameObject()->SetActive(true);
    if (rbd) rbd->SetVelocity(_speed);
    // The sign of x is enough for all four edges: an entry from the top or bottom with x below 0
    // also drifts right, just like one from the left.
    if (rendererMinionFront) rendererMinionFront->flipX = _spawnPosition.x < 0.0f;
}

void MinionNormalBehaviour::Update() {
    if (!_animate) return;
    // Real time: the flip-book runs on through a pause.
    _spd -= engine::Time::unscaledDeltaTime();
    if (_spd > 0.0f) return;
    // The overshoot is dropped and one call advances one frame at most, so a long hitch slows the
    // flip-book instead of skipping frames. The modulo below can't divide by zero, since _animate
    // needs more than one frame.
    _spd = _spriteSpeed;
    ShowFrame(rendererMinionFront.Get(), _idxSprite);
    _idxSprite = (_idxSprite + 1) % _spriteSize;
}

void MinionNormalBehaviour::OnPointerDown(engine::PointerEventData&) { Kill(); }

void MinionNormalBehaviour::OnTriggerEnter2D(physics::Collider2D* other) {
    if (!other) return;
    if (other->CompareTag(CONSTANT_VARIABLE::TAG_BOX)) Kill();
    else if (other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) Escape();
}

void MinionNormalBehaviour::Kill() {
    // After the end nothing scores: the minion crosses on to its border.
    if (_onTouched || GameManagerPVP::IsGameOver) return;
    // Set before anything else, so a tap and the destroyer's touch on the same crossing score
    // once.
    _onTouched = true;
    const engine::Vector3 at = transform()->position();
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) {
        score->IncreaseScore(_scoreAdd, {at.x, at.y});
        score->IncreaseCombo(1, CHANGE_TYPE::ADD);
    }
    PlaySound(&MinionGamePool::clipBerhasil);
    EnqueueToPool();
    if (transEffect) {
        transEffect->SetPosition(at);
        // World angles can go into the local ones because the effect has had no parent since
        // Start.
        transEffect->localEulerAngles = transform()->eulerAngles();
        transEffect->gameObject()->SetActive(true);
    }
    if (_taskTrigger) _taskTrigger->TriggerGoal(1);
    gameObject()->SetActive(false);
}

// Unlike Kill, this still runs after the match: only the penalty and the sound are skipped, so
// late minions get back to their queue.
void MinionNormalBehaviour::Escape() {
    if (_onTouched) return;
    if (!GameManagerPVP::IsGameOver) {
        const engine::Vector3 at = transform()->position();
        if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get())
            if (const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get())
                score->DecreaseScore(settings->minionAttribut.scoreDecreaseMiss, settings->GetPositionWithLimit(at.x, at.y), true);
        PlaySound(&MinionGamePool::clipLost);
    }
    EnqueueToPool();
    _onTouched = true;
    gameObject()->SetActive(false);
}

void MinionNormalBehaviour::EnqueueToPool() {
    if (MinionGamePool* pool = MinionGamePool::Instance.Get()) pool->EnqueueMinion(*this);
}
