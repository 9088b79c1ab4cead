/*
 * Runs a bomb from throw to end. OnEnable resets it and draws its kind, side and speed, so one
 * object can be used again and again. A collision with the ground starts the fuse that Update
 * counts down, and at zero the blast area is switched on. SlingshootCharacter reads that area's
 * name to tell fire from virus. A tap switches the bomb off first, which also stops Update, and
 * counts toward the task goal.
 */
#include "client/games/slingshot/SlingshootBom.hpp"

#include <string>

#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"

namespace {
constexpr float kLeftStart = -2.2f;
} // namespace

// 2.6 seconds shows 3 and 0.4 shows 0, so the counter can read 0 shortly before the blast.
int SlingshootBom::CounterValue(float fuse) { return engine::Mathf::RoundToInt(fuse); }

void SlingshootBom::Awake() { _taskTrigger = GetComponent<GameTaskTriggerEvent>(); }

void SlingshootBom::Start() {
    // Shown where they are left, whatever the bomb does next.
    if (bomSpriteTrans) bomSpriteTrans->transform()->SetParent(nullptr, true);
    // Detached because the bomb switches itself off right after showing the area, and a child
    // would be hidden with it.
    if (bomArea) bomArea->transform()->SetParent(nullptr, true);
}

void SlingshootBom::OnEnable() {
    if (txtCounter) txtCounter->text.clear();
    // -1 differs from the first count, so the text is written as soon as the fuse starts.
    _shown = -1;
    _isGrounded = false;
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    _crrDelay = settings ? settings->currentDifficultParam.bombDelay : 1.0f;
    _isVirusBom = engine::Random::Range(0, 2) == 1;
    if (bomArea && settings) bomArea->name = _isVirusBom ? settings->bomVirusName : settings->bomFireName;
    if (const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) {
        const std::string& look = _isVirusBom ? pool->bomVirus : pool->bomApi;
        if (thisSprite) thisSprite->sprite = look;
        if (bomSprite) bomSprite->sprite = look;
    }
    const bool fromRight = engine::Random::Range(0, 2) == 1;
    const float x = fromRight ? _spawnPoint.x : kLeftStart;
    transform()->localPosition = {x, _spawnPoint.y, 0.0f};
    transform()->localEulerAngles = {};
    _xDir = engine::Random::Range(1.0f, 3.0f);
    // From the right x is 2.1 and the speed becomes -1 to -3; from the left x is -2.2 and it stays
    // positive, so both head for the middle.
    if (x > 0.0f) _xDir = -_xDir;
    const float up = engine::Random::Range(4.0f, 11.0f);
    if (thisRbd) {
        thisRbd->SetAngularVelocity(0.0f);
        thisRbd->SetVelocity({_xDir, up});
        thisRbd->AddTorque(engine::Random::Range(-kSpinImpulse, kSpinImpulse), physics::ForceMode2D::Impulse);
    }
}

void SlingshootBom::OnDisable() { gameObject()->SetActive(false); }

void SlingshootBom::Update() {
    if (GameManagerPVP::IsGameOver) {
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 at = transform()->position();
    if (txtTransform) {
        txtTransform->SetPosition({at.x, at.y + kTextLift, at.z});
        txtTransform->SetRotationZ(0.0f);
    }
    // The fuse waits for the landing; a later bounce does not pause it, since only OnEnable clears
    // the flag.
    if (!_isGrounded) return;
    _crrDelay -= engine::Time::deltaTime();
    if (const int shown = CounterValue(_crrDelay); shown != _shown && txtCounter) {
        _shown = shown;
        txtCounter->text = std::to_string(shown);
    }
    if (_crrDelay > 0.0f) return;
    if (SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) pool->SpawnBomEffect(_isVirusBom, at.x, at.y);
    if (bomArea) {
        // Centred across the field at the bomb's height, wherever it landed.
        bomArea->transform()->SetPosition({0.0f, at.y, 0.0f});
        bomArea->SetActive(true);
    }
    gameObject()->SetActive(false);
}

void SlingshootBom::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (collision.collider && (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_GROUND) ||
                               collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_NONACTIVE)))
        _isGrounded = true;
}

void SlingshootBom::OnPointerDown(engine::PointerEventData&) {
    if (!gameObject()->activeInHierarchy()) return;
    // The pose is taken first and handed to the separate defused sprite, which is not hidden with
    // the bomb.
    const engine::Vector3 at = transform()->position();
    const float turn = transform()->rotationZ();
    gameObject()->SetActive(false);
    if (bomSpriteTrans) {
        bomSpriteTrans->transform()->SetPosition(at);
        bomSpriteTrans->transform()->SetRotationZ(turn);
        bomSpriteTrans->SetActive(true);
    }
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) global->PlayAudioSFX2(pool->clipDestroyItem);
    if (_taskTrigger) _taskTrigger->TriggerGoal(1);
}
