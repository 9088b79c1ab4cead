/*
 * Prepares an obstacle when it is switched on and makes it harmless when its platform freezes or
 * clears. OnEnable restores the body, picture, colour and colliders, since earlier use may have
 * left them frozen or faded. Both ways of ending come through lists on the platform, which
 * JoinPlatform must have joined first. Dress does the visible part for all three states: live,
 * frozen and faded.
 */
#include "client/games/slingshot/SlingshootObstacle.hpp"

#include <string>

#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
const SlinsgshootPool* Pool() { return SlinsgshootPool::Instance.Get(); }
} // namespace

void SlingshootObstacle::Start() { JoinPlatform(); }

void SlingshootObstacle::JoinPlatform() {
    if (_joinedPlatform || !platformParent) return;
    // The flag keeps a second call, from Start after the pool's own, from adding the callbacks
    // twice.
    _joinedPlatform = true;
    engine::Handle<SlingshootObstacle> self(this);
    platformParent->frezzeAllObject.Add([self] {
        if (self) self->FrezzeObstacle();
    });
    platformParent->nonactiveAllObstacle.Add([self] {
        if (self) self->NonactiveObstacle();
    });
}

// A null `sprite` leaves the pictures alone, while a non-null one is written to each piece.
// Without settings the colour is plain white, even when `tint` is asked for.
void SlingshootObstacle::Dress(const std::string* sprite, bool tint, bool live) {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    const engine::Color color = tint && settings ? settings->transColor : settings ? settings->normalColor : engine::Color::white();
    _count = static_cast<int>(_thisSprite.size());
    for (_idx = 0; _idx < _count; ++_idx) {
        render::SpriteRenderer* art = _thisSprite[static_cast<size_t>(_idx)].Get();
        if (!art) continue;
        if (sprite) art->sprite = *sprite;
        art->color = color;
    }
    // Colliders are a separate list from the sprites, so the two need not match in number.
    for (const engine::Handle<physics::Collider2D>& collider : _thisCoilder)
        if (collider) collider->SetEnabled(live);
}

void SlingshootObstacle::OnEnable() {
    const SlinsgshootPool* pool = Pool();
    static const std::string kNone;
    switch (_obstacleType) {
    case OBSTACLE_TYPE::PENDULUM:
        if (_thisRbd) {
            // Freezing and fading make the body static, so it has to become dynamic again or the
            // pendulum would hang still. Clearing the spin keeps an earlier swing from carrying
            // over.
            _thisRbd->SetBodyType(physics::RigidbodyType2D::Dynamic);
            _thisRbd->SetAngularVelocity(0.0f);
        }
        // The integer range leaves out its upper end, so the draw is 0 or 1: 1 starts at +80
        // degrees, 0 at -80.
        transform()->localEulerAngles = {0.0f, 0.0f, engine::Random::Range(0, 2) == 1 ? kPendulumStart : -kPendulumStart};
        Dress(pool ? &pool->obsPendulumNormal : &kNone, false, true);
        break;
    case OBSTACLE_TYPE::DURI:
        _count = static_cast<int>(_thisSprite.size());
        // Each piece gets its own toss, so a row may come out full, partial or empty.
        for (_idx = 0; _idx < _count; ++_idx)
            if (render::SpriteRenderer* piece = _thisSprite[static_cast<size_t>(_idx)].Get())
                piece->gameObject()->SetActive(engine::Random::Range(0, 2) == 1);
        Dress(pool ? &pool->obsDuriNormal : &kNone, false, true);
        break;
    case OBSTACLE_TYPE::TNT:
        Dress(pool ? &pool->obsTNTNormal : &kNone, false, true);
        transform()->localPosition = {engine::Random::Range(-1.7f, 1.5f), kTntY, 0.0f};
        break;
    }
}

void SlingshootObstacle::OnDisable() { gameObject()->SetActive(false); }

void SlingshootObstacle::FrezzeObstacle() {
    // All of a platform's obstacles are on its lists, but at most one is shown at a time; the
    // others are left untouched here.
    if (!gameObject()->activeInHierarchy()) return;
    const SlinsgshootPool* pool = Pool();
    if (!pool) return;
    switch (_obstacleType) {
    case OBSTACLE_TYPE::PENDULUM:
        if (_thisRbd) _thisRbd->SetBodyType(physics::RigidbodyType2D::Static);
        Dress(&pool->obsPendulumFrezze, false, false);
        break;
    case OBSTACLE_TYPE::DURI: Dress(&pool->obsDuriFrezze, false, false); break;
    case OBSTACLE_TYPE::TNT: Dress(&pool->obsTNTFrezze, false, false); break;
    }
}

void SlingshootObstacle::NonactiveObstacle() {
    if (!gameObject()->activeInHierarchy()) return;
    // A static body stops the pendulum at whatever angle it has reached.
    if (_obstacleType == OBSTACLE_TYPE::PENDULUM && _thisRbd) _thisRbd->SetBodyType(physics::RigidbodyType2D::Static);
    Dress(nullptr, true, false);
}
