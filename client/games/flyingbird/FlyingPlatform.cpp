/*
 * Places a recycled platform and bounces the player that lands on it, taking the upward speed from
 * the shared settings object.
 */
#include "client/games/flyingbird/FlyingPlatform.hpp"

#include "client/games/flyingbird/FlyingSingleton.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void FlyingPlatform::Place(float x, float y) {
    transform()->SetPosition({x, y, 0.0f});
    gameObject()->SetActive(true);
}

void FlyingPlatform::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER) || !collision.rigidbody) return;
    // Only from above, coming down: the velocity taken as the contact began, before the solver stopped it.
    const bool below = transform()->position().y < collision.transform->position().y;
    // Upward contact is turned away here, while a relative vertical speed of exactly zero still
    // bounces.
    if (!below || collision.relativeVelocity.y > 0.0f) return;
    const FlyingSingleton* settings = FlyingSingleton::instance.Get();
    // Only the vertical part is replaced, so the player keeps its sideways speed through the
    // bounce.
    const engine::Vector2 v = collision.rigidbody->velocity();
    collision.rigidbody->SetVelocity({v.x, settings ? settings->jumpFoce : 0.0f});
}
