#pragma once
// What the hazards share: the flying objects' course and effects, and the
// rule of a hit on the character (the shield takes it, or it costs points).
#include "platform/engine/Vector3.hpp"

namespace engine {
class Transform;
}

namespace boxjump {

/// The current level's hazard speed (0 without the settings object).
float ObstacleSpeed();
/// The unit vector of (x, y), or zero when its length is at most 0.00001.
engine::Vector3 UnitCourse(engine::Vector3 v);
/// Detaches an effect from its flying object, so that it stays when the object hides.
void DetachEffect(engine::Transform* effect);
/// Shows an effect at `at`.
void ShowEffect(engine::Transform* effect, engine::Vector3 at);
/// The camera's world y (0 without the settings object).
float CameraY();

/// With the shield up: breaks it (the hit costs nothing) and says so.
bool ShieldTakesHit();
/// A hit that costs `points` (at `at`, with a combo break and its floating
/// text), shows effect `effectId` at `effectAt` and shakes the camera.
void PenaliseHit(int points, engine::Vector3 at, int effectId, engine::Vector3 effectAt);

} // namespace boxjump
