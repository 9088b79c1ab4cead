/*
 * Moves a pooled box to the middle column and decides what the character's first contact with it
 * means. SpawnBox resets the state and enables Update, which slides the box; OnCollisionEnter2D
 * then picks Land or SideHit by the height difference. A landed box stays in the stack until its
 * recycling probe calls EnqueueBox, whereas a side hit queues the box at once. _onCollision makes
 * sure that one use of a box is judged once.
 */
#include "client/games/boxjump/BoxJumpMovement.hpp"

#include "client/games/boxjump/BoxJumpGameOverArea.hpp"
#include "client/games/boxjump/BoxJumpHazard.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/games/boxjump/BoxJumpTNT.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
BoxJumpPoolManager* Pool() { return BoxJumpPoolManager::Instance.Get(); }
}

BoxJumpMovement::BoxJumpMovement() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

void BoxJumpMovement::Awake() { _taskTrigger = GetComponent<GameTaskTriggerEvent>(); }

void BoxJumpMovement::Start() {
    engine::Handle<BoxJumpMovement> self(this);
    if (auto* area = gameObject()->GetComponentInChildren<BoxJumpGameOverArea>(true))
        area->EnqueueBoxMinion = [self] {
            if (self) self->EnqueueBox();
        };
}

void BoxJumpMovement::SpawnBox(engine::Vector2 pos, float speed, int layer) {
    BoxJumpPoolManager* pool = Pool();
    // Kept for the whole use of the box, so that Land can fetch the broken art that matches this
    // intact sprite.
    _spriteIndex = pool ? pool->GetSpriteIndex() : 0;
    if (thisSprite && pool) thisSprite->sprite = pool->GetSpriteBox(true, _spriteIndex);
    _speed = speed;
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    // The target is x 0 at the spawn height, so the slide is purely horizontal.
    _desPos = {0.0f, pos.y, 0.0f};
    _onCollision = false;
    // Land disables the component, so a reused box would not move without this.
    SetEnabled(true);
    if (thisSprite) thisSprite->sortingOrder = layer;
    if (BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get()) transform()->SetParent(settings->boxMoveParent.Get());
    gameObject()->SetActive(true);
}

void BoxJumpMovement::Update() { SlideToward(*transform(), _desPos, _speed); }

void BoxJumpMovement::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_onCollision || !collision.collider || !collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER)) return;
    // After the end no contact changes the score.
    if (GameManagerPVP::IsGameOver) return;
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    const float miss = settings ? settings->jumpBoxAttribut.missBoxDistance : 0.0f;
    const float dy = collision.transform ? collision.transform->position().y - transform()->position().y : 0.0f;
    // The sign of the difference is ignored and equality counts as a landing: with a miss distance
    // of 0.8, a gap of 1.0 or 0.8 lands and 0.5 is a side hit. Without the settings the limit is 0
    // and every contact lands.
    if (miss <= (dy < 0.0f ? -dy : dy)) Land();
    else SideHit(collision);
}

void BoxJumpMovement::Land() {
    if (thisSprite)
        if (BoxJumpPoolManager* pool = Pool()) thisSprite->sprite = pool->GetSpriteBox(false, _spriteIndex);
    _onCollision = true;
    // Stops Update, so the box stays where it was landed on instead of sliding on to the middle.
    SetEnabled(false);
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 d = at - _desPos;
    // The squared distance from the middle column, with no root taken: a box stopped at x 0.3
    // reports 0.09.
    _distance = d.x * d.x + d.y * d.y + d.z * d.z;
    if (BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get()) settings->OnBoxCollisionEvent(_distance, {at.x, at.y});
    if (thisAnimation) {
        thisAnimation->SetEnabled(true);
        thisAnimation->Play(ANIM_LANDING);
        Invoke("DeactiveThis", kLandingLength);
    }
    // Leaves the parent that the moving boxes share, so what happens to that parent no longer
    // affects the stacked box.
    transform()->SetParent(nullptr);
    if (_taskTrigger) _taskTrigger->TriggerGoal(1);
}

void BoxJumpMovement::SideHit(const physics::Collision2D& collision) {
    BoxJumpPoolManager* pool = Pool();
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    // The shield is asked first, so it breaks even when there are no settings to take the penalty
    // from.
    if (!boxjump::ShieldTakesHit() && settings) {
        const engine::Vector3 at = transform()->position();
        const engine::Vector3 other = collision.transform ? collision.transform->position() : at;
        // The effect appears halfway between the two: a box at (0, 2) and a character at (1, 3)
        // give (0.5, 2.5).
        boxjump::PenaliseHit(settings->jumpBoxAttribut.decreaseScoreBox, at, BoxJumpPoolManager::OBJ_ID_POW, (at + other) * 0.5f);
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && pool) global->PlayAudioSFX1(pool->clipTonjok);
    }
    // The replacement is requested before this box is queued, so the pool is not offered the box
    // that is just being retired.
    if (pool) pool->SpawnBox(true);
    _onCollision = true;
    gameObject()->SetActive(false);
    EnqueueBox();
}

void BoxJumpMovement::EnqueueBox() {
    if (BoxJumpPoolManager* pool = Pool(); pool && !pool->boxMinionPool.contains(this)) pool->boxMinionPool.push(this);
}

// Ends the landing animation only; the box stays visible and out of the pool, as it is still part
// of the stack.
void BoxJumpMovement::DeactiveThis() {
    if (thisAnimation) thisAnimation->SetEnabled(false);
}
