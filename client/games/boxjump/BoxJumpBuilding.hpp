#pragma once
// A background building of the column, with its sponsor billboard. The
// character rising into it sends it back to the pool and places the next
// one 10.2 higher; it stays visible until it is placed again.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace render {
class SpriteRenderer;
}

class BoxJumpBuilding : public engine::Component {
public:
    engine::Handle<render::SpriteRenderer> thisSprite;
    /// The billboard's art; its parent is the billboard.
    engine::Handle<engine::Transform> brandSprite;

    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void SpawnBuilding(engine::Vector2 pos);
    void SetBrandSprite(const std::string& sprite);

    int spriteIndex() const { return _spriteIndex; }

private:
    bool _onCollision = false;
    int _spriteIndex = 0;
};
