#pragma once
// What the enemies, bosses, projectiles and traps share: the player, the
// difficulty's rounding-up rules, hits on the player and the on-screen switch.
#include "client/games/shooter/ShtTypes.hpp"
#include "platform/engine/Vector2.hpp"

namespace engine {
class Component;
}
namespace physics {
class Collider2D;
}
namespace render {
class SpriteRenderer;
}
class ShtPlayerMain;
class ShtSingleton;

namespace shootergame {

ShtSingleton* Game();
ShtPlayerMain* Player();
/// The player's position; the origin without a player.
engine::Vector2 PlayerPosition();

/// The smallest whole number at or above scale x value.
int ScaledUp(float scale, int value);
/// An enemy's health at the current difficulty.
int ScaledHealth(int health);
/// Enemy damage to the player at the current difficulty.
int ScaledDamage(int damage);

/// Whether the collider's object carries `tag`.
bool HasTag(const physics::Collider2D* collider, const char* tag);

/// The player loses `damage` (already scaled or not, as the caller rules) and a
/// melee-hit spark shows where it stands.
void HurtPlayer(int damage);

/// The explosion shake of the camera, when there is a shaker.
void ShakeExplosion(float positionStrength, float rotationStrength, float duration);

/// Degrees from +x of a direction.
float AngleOf(engine::Vector2 direction);
engine::Vector2 Rotated(engine::Vector2 v, float degrees);
/// A point inside the circle of `radius` about the origin (an angle draw, then a radius fraction).
engine::Vector2 RandomInsideCircle(float radius);

/// Runs `script` only while `renderer` is on screen: becoming invisible
/// disables it, becoming visible enables it again; it starts disabled.
void RunOnlyOnScreen(render::SpriteRenderer* renderer, engine::Component* script);

} // namespace shootergame
