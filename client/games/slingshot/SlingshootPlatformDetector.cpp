/*
 * Passes the character's touch on a platform part to the platform in the pool with the same index,
 * where FreezePlatform decides whether the launch's power-up applies.
 */
#include "client/games/slingshot/SlingshootPlatformDetector.hpp"

#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"

void SlingshootPlatformDetector::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (!collision.collider || !collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER)) return;
    SlinsgshootPool* pool = SlinsgshootPool::Instance.Get();
    // The index is checked against the ring size before it is used to address the array.
    if (!pool || platformIndex < 0 || platformIndex >= SlinsgshootPool::platformSize) return;
    if (SlingshootPlatform* platform = pool->thePlatforms[static_cast<size_t>(platformIndex)].Get()) platform->FreezePlatform(false);
}
