/*
 * Runs the boss chicken, which walks down, shifts between three sideways positions and takes one
 * point of damage per tap. OnEnable starts each life with full health at the spawn height and
 * joins the broadcast; OnDisable leaves it. A life ends by the last tap, with score, combo and
 * death mark, or quietly on the ground. Both ends switch the boss off first and then push it into
 * the pool by hand, since OnDisable doesn't do so.
 */
#include "client/games/chicken/ChickenBossBehaviour.hpp"

#include <string>

#include "client/games/chicken/ChickenBehaviour.hpp"
#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Image.hpp"

void ChickenBossBehaviour::Awake() { _triggerGameTask = GetComponent<GameTaskTriggerEvent>(); }

void ChickenBossBehaviour::Start() {
    // The mark must not stay a child of the boss: it is shown just after the boss is switched off,
    // and a child of an inactive object stays hidden.
    if (ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get(); settings && deathObj)
        deathObj->SetParent(settings->transform());
    _is1Avatar = engine::Random::Range(0, 2) == 0;
    ShowLook();
    // From here on OnEnable swaps the look, so the random first pick is followed by strict
    // alternation between the two avatars.
    _isInit = true;
    if (!TemporaryData::useEffectGameScore && featherEffect) featherEffect->SetActive(false);
}

void ChickenBossBehaviour::ShowLook() {
    if (objAvatar1) objAvatar1->SetActive(_is1Avatar);
    if (objAvatar2) objAvatar2->SetActive(!_is1Avatar);
    if (deathSprite) deathSprite->sprite = _is1Avatar ? deathBoss1 : deathBoss2;
}

void ChickenBossBehaviour::OnEnable() {
    ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (_isInit) {
        _is1Avatar = !_is1Avatar;
        ShowLook();
    }
    _state = CHICKEN_STATE::WALK;
    // A reused boss still holds the timer, position index and health of its last life, so each is
    // set anew before it moves.
    _crrTimeMove = 0.0f;
    _crrIdxPos = 0;
    _health = settings ? settings->chickenAttribut.bossHealth : 0;
    if (healthBar) healthBar->SetFillAmount(1.0f);
    if (txtHP) txtHP->text = std::to_string(_health);
    transform()->SetPosition({0.0f, kSpawnY, 0.0f});
    if (rbd && settings) rbd->SetVelocity(settings->speedBoss);
    if (settings) settings->updateChicken.Add(this);
}

void ChickenBossBehaviour::OnDisable() {
    if (ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get()) settings->updateChicken.Remove(this);
}

void ChickenBossBehaviour::UpdateSprite() {
    const ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (!settings) return;
    _crrTimeMove += engine::Time::deltaTime();
    if (_state == CHICKEN_STATE::MOVE) {
        const engine::Vector3 at = transform()->position();
        // The side to compare depends on the direction, and passing the target counts as arriving;
        // the snap then removes the overshoot.
        if (_isRightDir ? at.x >= _targetMove : at.x <= _targetMove) {
            transform()->SetPosition({_targetMove, at.y, at.z});
            if (rbd) rbd->SetVelocity(settings->speedBoss);
            _state = CHICKEN_STATE::WALK;
        }
        // No draw is made during a move, though the timer has already been advanced, so a move
        // longer than the delay is followed by a draw on the next step.
        return;
    }
    if (_crrTimeMove < settings->chickenAttribut.bossMoveDelay) return;
    _crrTimeMove = 0.0f;
    _random = engine::Random::Range(1, 101);
    // The draw starts at 1, so a chance of 0 keeps the boss in its column, while 25 lets the draws
    // 1 to 25 through.
    if (_random > settings->chickenAttribut.bossMoveChance) return;
    // From either side the boss can only return to the middle, so crossing from -1 to 1 takes two
    // moves. From the middle it picks a side at random.
    if (_crrIdxPos == -1) MoveTo(0, true);
    else if (_crrIdxPos == 1) MoveTo(0, false);
    else if (engine::Random::Range(0, 2) == 1) MoveTo(1, true);
    else MoveTo(-1, false);
}

void ChickenBossBehaviour::MoveTo(int position, bool right) {
    _crrIdxPos = position;
    // Positions -1, 0 and 1 become -kSideX, 0 and kSideX. The direction passed in must point from
    // the present place to this target, or the arrival test would succeed at once.
    _targetMove = kSideX * static_cast<float>(position);
    _isRightDir = right;
    if (rbd) rbd->AddForce({right ? kMoveImpulse : -kMoveImpulse, 0.0f}, physics::ForceMode2D::Impulse);
    _state = CHICKEN_STATE::MOVE;
}

void ChickenBossBehaviour::BackToPool() {
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get()) pool->chickenBossPool.push(this);
}

void ChickenBossBehaviour::OnPointerDown(engine::PointerEventData& eventData) {
    // After the end a tap changes nothing.
    if (GameManagerPVP::IsGameOver) return;
    ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (!settings) return;
    const int fullHealth = settings->chickenAttribut.bossHealth;
    _health -= 1;
    // The last tap runs on past this block, so it too updates the bar and text and gets its hit
    // effect and sound. With a tuned health of 0, the first tap lands here and the count is put
    // back to 0.
    if (_health <= 0) {
        // Taken once, so the score text and the death mark both use the place where the boss was
        // hit.
        const engine::Vector3 at = transform()->position();
        if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) {
            score->IncreaseScore(settings->chickenAttribut.bossScorePoint, ScoreTextPosition(at));
            score->IncreaseCombo(1, CHANGE_TYPE::ADD);
        }
        _health = 0;
        gameObject()->SetActive(false);
        if (deathObj) {
            deathObj->SetPosition(at);
            deathObj->gameObject()->SetActive(true);
        }
        BackToPool();
        if (_triggerGameTask) _triggerGameTask->TriggerGoal(1);
    }
    // A boss without health in its tuning shows an empty bar rather than a division by zero.
    if (healthBar) healthBar->SetFillAmount(fullHealth > 0 ? static_cast<float>(_health) / static_cast<float>(fullHealth) : 0.0f);
    if (txtHP) txtHP->text = std::to_string(_health);
    if (engine::Camera* cam = engine::Camera::main(); cam)
        if (ChickenGamePool* pool = ChickenGamePool::Instance.Get()) {
            // The tap arrives in screen coordinates, while the hit effect is placed in the world,
            // at the finger rather than at the boss's centre.
            const engine::Vector3 world = cam->ScreenToWorldPoint({eventData.pressPosition.x, eventData.pressPosition.y, 0.0f});
            _vecPos = {world.x, world.y};
            pool->SpawnObjectPool(_vecPos.x, _vecPos.y, ChickenGamePool::OBJ_ID_BOSSHIT);
        }
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX1(settings->clipBoss);
}

void ChickenBossBehaviour::OnTriggerEnter2D(physics::Collider2D* other) {
    // Contacts other than the ground are ignored; reaching it gives no score, combo or death mark.
    if (!other || !other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) return;
    if (rbd) rbd->SetVelocity({0.0f, 0.0f});
    gameObject()->SetActive(false);
    BackToPool();
}
