#pragma once
// One cell of the block-puzzle board: its look (empty, hovered, previewed as
// part of a set that a drop would complete, or the dropped block's art), its
// filled and marked flags, and its clear animation (after a delay, a shrink
// with a spin, then the empty art and a burst). The cell object carries the
// collider on the grid layer, tagged "theBox"; the look is its child "Art",
// which is what shrinks and turns, so the collider keeps its size.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

namespace render {
class SpriteRenderer;
}

class BlockGrid : public engine::Component {
public:
    static constexpr float kShrinkSpeed = 4.0f;  // scale units per second
    static constexpr float kSpinSpeed = 250.0f;  // degrees per second, clockwise
    static constexpr float kBurstSeconds = 0.6f;
    static constexpr const char* MTD_ENQUEUE_EXPLODE = "EnqueueExplodeEffect";

    bool isFilled = false;
    bool isMarked = false;
    engine::Handle<engine::Transform> thisTransform;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// true: the hover look, marked, then the completion preview; false: back
    /// to the cell's own look, unmarked.
    void MarkSprite(bool isEnter);
    /// The completion preview's look, or back to the cell's own.
    void TryMatchSprite(bool isEnter);
    /// A block dropped here: its art in full white; filled and marked. A clear
    /// animation still running stops at once, without its burst.
    void FillBlock(const std::string& sprite);
    /// A filled cell becomes free now; its animation starts after `delay`.
    void ClearBlock(float delay);
    /// Gives the cell's burst back to the spawner's pool.
    void EnqueueExplodeEffect();

    const std::string& currentSprite() const { return _currentSprite; }
    /// The sprite the cell shows now.
    const std::string& shownSprite() const;
    bool isClearing() const { return enabled(); }
    engine::Transform* art() const { return _artTransform.Get(); }
    bool holdsBurst() const { return static_cast<bool>(_explodeEffect); }
    float delayAnim() const { return _delayAnim; }

private:
    void ShowArt(const std::string& sprite);
    void ResetArt();
    engine::Handle<engine::Transform> _explodeEffect;
    engine::Handle<render::SpriteRenderer> _thisSpriteRenderer;
    engine::Handle<engine::Transform> _artTransform;
    std::string _currentSprite;
    engine::Vector3 _crrScaleVec{1, 1, 1};
    float _crrScale = 1.0f;
    float _crrRotation = 0.0f;
    float _delayAnim = 0.0f;
};
