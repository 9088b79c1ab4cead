/*
 * Dresses and places a background building, then hands the column on when the player touches it.
 * SpawnBuilding arms the trigger and OnTriggerEnter2D disarms it, so one placement brings one
 * successor.
 */
#include "client/games/boxjump/BoxJumpBuilding.hpp"

#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

void BoxJumpBuilding::SpawnBuilding(engine::Vector2 pos) {
    const BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get();
    const int kinds = pool ? static_cast<int>(pool->buildingSprite.size()) : 0;
    _spriteIndex = engine::Random::Range(0, kinds);
    // Armed again here; without this a reused building would ignore the player.
    _onCollision = false;
    if (thisSprite && kinds > 0) thisSprite->sprite = pool->buildingSprite[static_cast<size_t>(_spriteIndex)];
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    gameObject()->SetActive(true);
}

void BoxJumpBuilding::SetBrandSprite(const std::string& sprite) {
    if (!brandSprite) return;
    if (auto* art = brandSprite->gameObject()->GetComponent<render::SpriteRenderer>()) art->sprite = sprite;
    // The billboard is switched on only once there is art to put on it.
    if (engine::Transform* billboard = brandSprite->parent()) billboard->gameObject()->SetActive(true);
}

void BoxJumpBuilding::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onCollision || !other || !other->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER)) return;
    _onCollision = true;
    BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get();
    if (!pool) return;
    pool->buildingPool.push(this);
    // Copied before the call below, since this building is already in the pool and could be the
    // one placed next.
    const engine::Vector3 at = transform()->position();
    pool->SpawnNextBuilding({at.x, at.y});
}
