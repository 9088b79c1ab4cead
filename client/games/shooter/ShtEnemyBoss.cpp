/*
 * Supplies the parts from which a boss builds its turns: spawning, facing, walking a path, the
 * aiming line, idling and dying. A derived boss enters through SpawnBoss, moves with FollowPath
 * and SetVelocity while in MOVE, and after an attack calls ResetEnemyState, whose countdown
 * TickIdle must be fed each frame to reach MOVE again. Damage goes through TakeDamage, which
 * clears up the line and the attacks before it pays the reward.
 */
#include "client/games/shooter/ShtEnemyBoss.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace shootergame;

void ShtEnemyBoss::Awake() {
    _path.Bind(GetComponent<services::PathRequester>());
    ShtCharacterManager::Awake();
    // Matches the unmirrored picture, so Face has nothing to change until the player is on the
    // right.
    crrDir = CHARACTER_DIRECTION::LEFT;
    if (lineSign) {
        _lineTransform = lineSign->transform()->parent();
        // Noted here because ShowLine writes the whole size anew and changes only the length.
        _lineHeight = lineSign->size.y;
    }
}

void ShtEnemyBoss::Face() {
    const float x = position2D().x;
    const float player = PlayerPosition().x;
    // An equal x fits neither branch, so the boss keeps its facing when it is straight above or
    // below the player.
    if (x > player && crrDir != CHARACTER_DIRECTION::LEFT) {
        crrDir = CHARACTER_DIRECTION::LEFT;
        if (avatarTransform) avatarTransform->localScale = {1.0f, 1.0f, 1.0f};
    } else if (x < player && crrDir != CHARACTER_DIRECTION::RIGHT) {
        crrDir = CHARACTER_DIRECTION::RIGHT;
        if (avatarTransform) avatarTransform->localScale = {-1.0f, 1.0f, 1.0f};
    }
}

engine::Vector2 ShtEnemyBoss::BodyPosition() const { return thisRbd ? thisRbd->position() : position2D(); }

void ShtEnemyBoss::FollowPath(float seconds) {
    const engine::Vector2 body = BodyPosition();
    _path.Tick(this, seconds, body, PlayerPosition());
    _path.Follow(body, directionMove);
}

void ShtEnemyBoss::SetVelocity(engine::Vector2 velocity) {
    if (thisRbd) thisRbd->SetVelocity(velocity);
}

void ShtEnemyBoss::Teleport(engine::Vector2 to) {
    // Transform and body are both moved, so that the picture and BodyPosition, which reads the
    // body, agree at once; z is kept.
    transform()->SetPosition({to.x, to.y, transform()->position().z});
    if (thisRbd) thisRbd->SetPosition(to);
}

void ShtEnemyBoss::ShowLine(engine::Vector2 target) {
    engine::Transform* line = _lineTransform.Get();
    render::SpriteRenderer* picture = lineSign.Get();
    if (!line || !picture) return;
    const engine::Vector3 from = line->position();
    const engine::Vector2 gap = target - engine::Vector2{from.x, from.y};
    const float length = gap.magnitude();
    line->SetRotationZ(AngleOf(gap));
    // For a root at (0, 0) and a target at (3, 4) the length is 5. The centred picture sits 2.5
    // along the turned root, so its ends lie on the root and on the target.
    picture->size = {length, _lineHeight};
    picture->transform()->localPosition = {length * 0.5f, 0.0f, 0.0f};
    line->gameObject()->SetActive(true);
}

void ShtEnemyBoss::HideLine() {
    if (engine::Transform* line = _lineTransform.Get(); line && line->gameObject()->activeSelf()) line->gameObject()->SetActive(false);
}

bool ShtEnemyBoss::lineShown() const { return _lineTransform && _lineTransform->gameObject()->activeSelf(); }

void ShtEnemyBoss::ResetEnemyState(float seconds) {
    _delayIddle = seconds;
    state = CHARACTER_STATE::IDDLE;
}

void ShtEnemyBoss::TickIdle(float seconds) {
    _delayIddle -= seconds;
    if (_delayIddle <= 0.0f) state = CHARACTER_STATE::MOVE;
}

void ShtEnemyBoss::SpawnBoss(engine::Vector2 point, bool isSetPos, int health, float speed) {
    _path.Reset();
    state = CHARACTER_STATE::MOVE;
    ShtCharacterManager::SpawnUnit(point, isSetPos);
    InitializeCharacter(health, speed);
    gameObject()->SetActive(true);
}

bool ShtEnemyBoss::TakeDamage(int delta) {
    ShtCharacterManager::UpdateHealth(delta);
    if (crrHP > 0 || isDeath) return false;
    // Set before the mission and reward calls, so a further hit stops at the check above and pays
    // nothing.
    isDeath = true;
    const engine::Vector2 at = position2D();
    _path.Cancel();
    HideLine();
    HideAttacks();
    gameObject()->SetActive(false);
    if (GameTaskTriggerEvent* trigger = triggerTask()) trigger->TriggerGoal(1);
    if (ShtSingleton* game = Game()) game->SpawnItemOnDethEnemy(at.x, at.y, true);
    return true;
}
