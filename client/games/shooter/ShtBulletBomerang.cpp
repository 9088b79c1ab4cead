/*
 * Moves one thrown projectile out and back. ThrowBomerang sets the course and enters GO;
 * FixedUpdate advances _position toward _target, and Update compares the two and goes from GO to
 * BACK to IDDLE, giving _target a new value for the way back. Arrival is judged on _position, not
 * on the transform. InitialBullet has to run while the object still hangs under its home.
 */
#include "client/games/shooter/ShtBulletBomerang.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using namespace shootergame;

void ShtBulletBomerang::Awake() {
    if (!thisRbd) thisRbd = GetComponent<physics::Rigidbody2D>();
}

void ShtBulletBomerang::InitialBullet() {
    // Read before SetParent, which would otherwise make the projectile parent the home; a second
    // call would do just that.
    _home = transform()->parent();
    if (ShtSingleton* game = Game(); game && game->bulletTransform) transform()->SetParent(game->bulletTransform.Get());
}

float ShtBulletBomerang::Speed() {
    ShtSingleton* game = Game();
    return game ? static_cast<float>(game->shooterAttribut.enemyBossBomerang.bomerangSpeed) : 0.0f;
}

void ShtBulletBomerang::ThrowBomerang(float fromX, float fromY, float toX, float toY, int damage) {
    _origin = {fromX, fromY};
    _damage = damage;
    // 99 is already past kHitEvery (0.5), so the first contact hurts without a wait.
    _hitDelay = kFirstHitDelay;
    _target = {toX, toY};
    _position = _origin;
    transform()->SetPosition({fromX, fromY, 0.0f});
    if (thisRbd) thisRbd->SetPosition(_origin);
    _state = BOMERANG_STATE::GO;
    gameObject()->SetActive(true);
    if (Speed() <= 0.0f) {
        _state = BOMERANG_STATE::IDDLE;
        gameObject()->SetActive(false);
    }
}

void ShtBulletBomerang::Spin(float degreesPerSecond, bool wave) {
    const float turn = degreesPerSecond * engine::Time::deltaTime();
    if (spriteTransform) spriteTransform->localEulerAngles.z += turn;
    if (wave && waveTransform) waveTransform->localEulerAngles.z += turn;
}

void ShtBulletBomerang::Update() {
    _hitDelay += engine::Time::deltaTime();
    Spin(1500.0f, true);
    if (_state == BOMERANG_STATE::GO) {
        // Squared distance: 0.1 means about 0.32 units, so 0.3 away (0.09) has arrived and 0.4
        // away (0.16) has not.
        if ((_position - _target).sqrMagnitude() <= kArriveSqr) {
            _state = BOMERANG_STATE::BACK;
            _target = _origin;
        }
    } else if (_state == BOMERANG_STATE::BACK) {
        // Refreshed each frame because the home can move; if the home is gone, the last target
        // stands, at first the throw point.
        if (backToEnemy && _home) {
            const engine::Vector3 home = _home->position();
            _target = {home.x, home.y};
        }
        if ((_position - _target).sqrMagnitude() <= kArriveSqr) {
            _state = BOMERANG_STATE::IDDLE;
            gameObject()->SetActive(false);
        }
    }
}

void ShtBulletBomerang::MoveToTarget() {
    _position = engine::Vector2::MoveTowards(_position, _target, Speed() * engine::Time::fixedDeltaTime());
    if (thisRbd) thisRbd->SetPosition(_position);
    else transform()->SetPosition({_position.x, _position.y, 0.0f});
}

void ShtBulletBomerang::FixedUpdate() { MoveToTarget(); }

void ShtBulletBomerang::OnTriggerStay2D(physics::Collider2D* other) {
    if (_hitDelay < kHitEvery || !HasTag(other, TAG_PLAYER)) return;
    _hitDelay = 0.0f;
    HurtPlayer(ScaledDamage(_damage));
}
