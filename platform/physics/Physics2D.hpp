#pragma once
// The run's 2D physics settings and queries, for the current engine's world.
//
// Each engine gets one Box2D world when its first body or collider is made.
// Its step runs in every fixed step (0.02 s of game time) after the fixed
// updates: script moves of transforms are carried to the bodies, point
// effectors push, Box2D steps, the bodies' poses are written back, then the
// contacts of the step are dispatched. Box2D's callbacks only record: every
// script callback runs after the step, when the world may be changed freely.
//
// Box2D's rules, as they show to scripts:
//  - A pair is reported only when one body is dynamic, triggers included:
//    kinematic and static bodies never meet each other. An object moved by
//    script that must meet triggers or static colliders gets a dynamic body
//    with gravity scale 0 (BodyDef::ScriptMoved()), moved by position or
//    velocity.
//  - Bodies never sleep, so a trigger switched on over a resting body sees it.
//  - A ray of zero length (zero direction or distance) is a point query.
//  - A ray that starts inside a collider does not hit that collider.
#include <span>

#include "platform/engine/Vector2.hpp"
#include "platform/physics/RaycastHit2D.hpp"

namespace engine {
class GameObject;
}

namespace physics {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    /// Every layer but 2 "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    /// Rays longer than this (world units) are cut to it.
    static constexpr float kMaxRayDistance = 100000.0f;

    /// World units per second squared; read at every step.
    static engine::Vector2 gravity;
    /// Whether queries (rays, points, overlaps, pointer hits) see triggers.
    static bool queriesHitTriggers;

    // Collision matrix between layers (all pairs collide at first).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The layers that `layer` collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);
    /// Whether colliders on these layers meet (contacts and triggers).
    static bool LayersCollide(int layerA, int layerB);

    // Queries. Each first carries moved transforms to the bodies, so it sees
    // this frame's positions. Overlap results come in creation order of the
    // colliders, so a capped result is always the same set.
    /// The first hit along the ray; `direction` need not be unit length.
    static RaycastHit2D Raycast(engine::Vector2 origin, engine::Vector2 direction, float distance = kMaxRayDistance,
                                int layerMask = kDefaultRaycastLayers);
    /// Hits along the ray, nearest first, up to results.size(); returns the count.
    static int RaycastNonAlloc(engine::Vector2 origin, engine::Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = kMaxRayDistance, int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(engine::Vector2 point, int layerMask = kDefaultRaycastLayers);
    static int OverlapPointNonAlloc(engine::Vector2 point, std::span<Collider2D*> results,
                                    int layerMask = kDefaultRaycastLayers);
    /// `radius` in world units.
    static Collider2D* OverlapCircle(engine::Vector2 point, float radius, int layerMask = kDefaultRaycastLayers);
    static int OverlapCircleNonAlloc(engine::Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = kDefaultRaycastLayers);
    /// `size` in world units, `angle` in degrees.
    static Collider2D* OverlapBox(engine::Vector2 point, engine::Vector2 size, float angle,
                                  int layerMask = kDefaultRaycastLayers);
    static int OverlapBoxNonAlloc(engine::Vector2 point, engine::Vector2 size, float angle,
                                  std::span<Collider2D*> results, int layerMask = kDefaultRaycastLayers);

    /// The object that pointer events at a screen point go to: of the
    /// colliders under the point (layers of kDefaultRaycastLayers), the one
    /// nearest the camera (smallest z), the latest made on a tie. The UI event
    /// system asks this after its canvases. Null without a main camera.
    static engine::GameObject* PointerHit(engine::Vector2 screen);

    /// Carries moved transforms to the bodies now (queries do it themselves).
    static void SyncTransforms();

    /// Gravity, trigger queries, the matrix and the layer names back to their
    /// start values.
    static void ResetForTests();

    /// Bumped by every change of the matrix, so worlds refilter their contacts.
    static unsigned matrixVersion();
};

} // namespace physics
