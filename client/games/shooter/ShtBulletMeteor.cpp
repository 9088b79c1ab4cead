/*
 * Drops a ball onto a marked point, then opens a short damage area there. The component's own
 * object stands at the landing point throughout, while meteorBall travels. SpawnMeteor resets the
 * state, Update moves the ball until Land sets _onDes, and Land books the two delayed calls that
 * end the impact and hide the meteor. SpawnMeteor turns the collider off and Land turns it on, so
 * contacts during the fall do no harm.
 */
#include "client/games/shooter/ShtBulletMeteor.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using namespace shootergame;

namespace {
constexpr const char* kHide = "DeactiveThis";
constexpr const char* kImpactOff = "ImpactOff";
} // namespace

void ShtBulletMeteor::Awake() {
    _rbd = GetComponent<physics::Rigidbody2D>();
    DefineInvokable(kHide, [this] { DeactiveThis(); });
    DefineInvokable(kImpactOff, [this] { ImpactOff(); });
}

void ShtBulletMeteor::InitialMeteor() {
    if (ShtSingleton* game = Game(); game && game->bulletTransform) transform()->SetParent(game->bulletTransform.Get());
}

void ShtBulletMeteor::SpawnMeteor(engine::Vector2 from, engine::Vector2 to) {
    // Calls booked by an earlier landing would otherwise close the impact area or hide the meteor
    // in the middle of the new fall.
    CancelInvoke(kHide);
    CancelInvoke(kImpactOff);
    if (thisCollider) thisCollider->SetEnabled(false);
    _onHit = false;
    _onDes = false;
    _desPos = to;
    transform()->SetPosition({to.x, to.y, 0.0f});
    if (explode) explode->SetActive(false);
    if (meteorBall) {
        // Placed after the root has moved: if the ball hangs under the root, moving the root later
        // would drag it along.
        meteorBall->SetPosition({from.x, from.y, 0.0f});
        meteorBall->SetRotationZ(AngleOf(to - from));
        meteorBall->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
    ShtSingleton* game = Game();
    if (game) ShtSingleton::PlaySfx(4, game->clipMeteorSpawn);
    if (!game || game->shooterAttribut.enemyBossLaser.meteorSpeed <= 0.0f) DeactiveThis();
}

void ShtBulletMeteor::Update() {
    if (_onDes || !meteorBall) return;
    ShtSingleton* game = Game();
    const float speed = game ? game->shooterAttribut.enemyBossLaser.meteorSpeed : 0.0f;
    const engine::Vector3 at = meteorBall->position();
    const engine::Vector2 next = engine::Vector2::MoveTowards({at.x, at.y}, _desPos, speed * engine::Time::deltaTime());
    meteorBall->SetPosition({next.x, next.y, at.z});
    // The squared limit 0.1 is about 0.32 units, so the ball may land slightly short of the exact
    // point.
    if ((next - _desPos).sqrMagnitude() <= kLandSqr) Land();
}

void ShtBulletMeteor::Land() {
    _onDes = true;
    ShtSingleton* game = Game();
    if (game) ShtSingleton::PlaySfx(4, game->clipMeteorExplode);
    ShakeExplosion(1.0f, 2.0f, 0.5f);
    if (meteorBall) meteorBall->gameObject()->SetActive(false);
    if (explode) explode->SetActive(true);
    // Enabled only now, so a player already standing in the area counts as entering it.
    if (thisCollider) thisCollider->SetEnabled(true);
    Invoke(kImpactOff, kImpactSeconds);
    Invoke(kHide, kHideAfter);
}

void ShtBulletMeteor::ImpactOff() {
    if (thisCollider) thisCollider->SetEnabled(false);
}

void ShtBulletMeteor::DeactiveThis() {
    CancelInvoke(kHide);
    CancelInvoke(kImpactOff);
    ImpactOff();
    gameObject()->SetActive(false);
}

void ShtBulletMeteor::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onHit || !HasTag(other, TAG_PLAYER)) return;
    ShtSingleton* game = Game();
    if (!game || !thisCollider || !thisCollider->enabled()) return;
    // Leaving and entering again during the same impact does not hurt twice.
    _onHit = true;
    HurtPlayer(ScaledDamage(game->shooterAttribut.enemyBossLaser.meteorDamage));
}
