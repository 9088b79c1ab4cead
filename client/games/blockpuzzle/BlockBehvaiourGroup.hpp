#pragma once
// A piece: a shape of blocks ("realBlocks", the visible ones) with the same
// layout of invisible probe points ("mirrorBlocks"). It sits on a tray point,
// faded when it fits nowhere on the board; pressed, it lifts its blocks above
// the finger at full size and follows the drag; released where every block
// covers a free cell it drops (the cells take its art, the board is scored,
// the piece goes back to its pool), else it flies back to its tray point,
// a fixed step per frame, while no piece can be picked up.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class BlockBehvaiour;

class BlockBehvaiourGroup : public engine::Component {
public:
    static constexpr float kLift = 1.25f;        // world units above the finger while dragged
    static constexpr float kReturnStep = 0.5f;   // world units per frame of the flight back
    static constexpr float kReturnNear = 0.1f;   // close enough to the tray point

    bool isActiveBlock = false;

    /// Sets the piece up on tray point `pointIndex` (child of `parent`) with
    /// one art for all its blocks and a quarter-turn of `rotate` degrees.
    void SpawnGroupBlock(int groupIndex, int pointIndex, const std::string& blockSprite, float rotate, engine::Transform* parent);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// Every block covers a cell that is not filled (true without blocks).
    bool IsAllBlockMatch() const;
    /// The placement test: active when the piece fits anywhere, else faded.
    void TryDropBlock();
    /// Probes the board at the probe points where the mirror now stands.
    bool IsCanDropBlock();
    void SetAlphaColor(bool isTransparent);
    void SetMatchBlockSprite(bool onMatch);
    engine::Routine EnumMoveBack();

    int groupIndex() const { return _groupIndex; }
    int pointIndex() const { return _pointIndex; }
    int blocksCount() const { return _blocksCount; }
    const std::vector<engine::Handle<BlockBehvaiour>>& realBlocks() const { return _realBlocks; }
    engine::Transform* realBlocksTransform() const { return _realBlocksTransform.Get(); }
    engine::Transform* mirrorTransform() const { return _mirrorTransform.Get(); }
    bool isReturning() const { return _returning; }

private:
    void MoveToPointer(const engine::PointerEventData& eventData);
    bool CanHandle() const;
    void SetCollidersEnabled(bool enabled);
    std::vector<engine::Handle<BlockBehvaiour>> _realBlocks;
    std::vector<engine::Handle<engine::Transform>> _mirrorBlocks;
    engine::Handle<engine::Transform> _mirrorTransform;
    engine::Handle<engine::Transform> _realBlocksTransform;
    engine::Handle<engine::Transform> _thisTransform;
    engine::Vector2 _pos;
    engine::Vector3 _defaultPositionRealBlocks;
    engine::Vector3 _pivotPositionBlocks;
    int _groupIndex = 0;
    int _pointIndex = 0;
    int _blocksCount = 0;
    int _idx = 0, _idx2 = 0;
    bool _initialised = false;
    bool _returning = false;
};
