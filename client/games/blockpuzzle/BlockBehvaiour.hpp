#pragma once
// One block of a piece: its trigger collider follows the cells it crosses
// (the cell it counts as covering is kept until the block leaves it, is
// switched off or hidden), marks that cell while the whole piece can drop,
// and carries the piece's art, upright whatever the piece's quarter-turn.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class BlockBehvaiourGroup;
class BlockGrid;
class BlockScaler;
namespace physics {
class Collider2D;
}
namespace render {
class SpriteRenderer;
}

class BlockBehvaiour : public engine::Component {
public:
    engine::Handle<physics::Collider2D> thisCollider;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerStay2D(physics::Collider2D* other) override;
    void OnTriggerExit2D(physics::Collider2D* other) override;

    /// Shows `sprite`, turned by the inverse of the piece's `rotationZ`, at full size.
    void InitialSprite(const std::string& sprite, float rotationZ);
    void SetAlphaColor(bool isTransparent);
    /// True when the block covers no cell or a filled one.
    bool IsNotAvailableBlockGrid() const;
    /// Fills its cell with the block's art and forgets the cell.
    void DropBlockEvent();
    /// true: the completion preview's look; false: its own art, growing back.
    void SetMatchSprite(bool onMatch);

    BlockGrid* currentGrid() const;
    BlockScaler* scaler() const;
    render::SpriteRenderer* spriteRenderer() const;
    const std::string& sprite() const { return _thisSprite; }

private:
    /// The block no longer covers its cell: unmarked, forgotten, preview ended.
    void LeaveGrid();
    engine::Handle<BlockScaler> _blockScaler;
    engine::Handle<render::SpriteRenderer> _spriteRenderer;
    engine::Handle<BlockGrid> _crrGrid;
    std::string _thisSprite;
    engine::Handle<BlockBehvaiourGroup> _group;
    engine::Handle<engine::Transform> _thisTransform;
};
