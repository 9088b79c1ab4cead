/*
 * Holds free helpers that look up the game and the player anew on each call, so callers need not
 * keep pointers to them. Either lookup may give null, and the helpers then fall back: scales
 * become 1, the player's position becomes the origin, and a hit on the player does nothing.
 */
#include "client/games/shooter/ShtEnemyRules.hpp"

#include <cmath>

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace shootergame {

namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
} // namespace

ShtSingleton* Game() { return ShtSingleton::Instance.Get(); }

ShtPlayerMain* Player() { return ShtPlayerMain::Instance.Get(); }

engine::Vector2 PlayerPosition() {
    ShtPlayerMain* player = Player();
    return player ? player->position2D() : engine::Vector2{};
}

int ScaledUp(float scale, int value) { return engine::Mathf::CeilToInt(static_cast<double>(scale * static_cast<float>(value))); }

int ScaledHealth(int health) {
    ShtSingleton* game = Game();
    return ScaledUp(game ? game->currentDifficultParam.healthScale : 1.0f, health);
}

int ScaledDamage(int damage) {
    ShtSingleton* game = Game();
    return ScaledUp(game ? game->currentDifficultParam.damageScale : 1.0f, damage);
}

// A null collider answers false, so callers can pass a ray's or trigger's collider unchecked and
// use it once this returns true.
bool HasTag(const physics::Collider2D* collider, const char* tag) { return collider && collider->gameObject()->tag == tag; }

void HurtPlayer(int damage) {
    ShtPlayerMain* player = Player();
    if (!player) return;
    // UpdateHealth takes a change, not an amount of damage, hence the minus sign.
    player->UpdateHealth(-damage);
    const engine::Vector2 at = player->position2D();
    if (ShtSingleton* game = Game()) game->SpawnHitMelee(at.x, at.y);
}

void ShakeExplosion(float positionStrength, float rotationStrength, float duration) {
    if (const CameraShake::CameraShakePresets* presets = CameraShake::CameraShaker::Presets)
        presets->Explosion2D(positionStrength, rotationStrength, duration);
}

// The result lies between -180 and 180: (0, 1) gives 90 and (0, -1) gives -90. A zero direction
// gives 0.
float AngleOf(engine::Vector2 direction) { return std::atan2(direction.y, direction.x) / kDeg2Rad; }

engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float rad = degrees * kDeg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    // Turns counter-clockwise for positive degrees: (1, 0) by 90 becomes (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vector2 RandomInsideCircle(float radius) {
    const float degrees = engine::Random::Range(0.0f, 360.0f);
    // The root spreads points evenly over the area. Without it half of them would fall within half
    // the radius, which is only a quarter of the circle; with it a draw of 0.25 lands at half the
    // radius.
    const float r = radius * std::sqrt(engine::Random::value());
    return Rotated({r, 0.0f}, degrees);
}

void RunOnlyOnScreen(render::SpriteRenderer* renderer, engine::Component* script) {
    if (!renderer || !script) return;
    // Off until the first visibility pass finds it on screen: the renderer
    // reports only changes, and it starts out of view.
    script->SetEnabled(false);
    // The callbacks hold a handle instead of the raw pointer, because the renderer can outlive the
    // script.
    engine::Handle<engine::Component> target(script);
    renderer->onBecameVisible = [target] {
        if (engine::Component* c = target.Get()) c->SetEnabled(true);
    };
    renderer->onBecameInvisible = [target] {
        if (engine::Component* c = target.Get()) c->SetEnabled(false);
    };
}

} // namespace shootergame
