#pragma once
// The small scale animator on a block's art: shrinks it to 0.7 while its
// piece hovers where it can drop, grows it back to 1 after. Enabled only
// while it animates.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

enum class BUTTON_STATE { IDDLE = 0, DOWN = 1, UP = 2 };

class BlockScaler : public engine::Component {
public:
    static constexpr float kSmall = 0.7f;
    static constexpr float kSpeed = 2.5f;  // scale units per second

    /// DOWN shrinks from 1, UP grows from 0.7; only when the state differs
    /// from the request. Any other state: nothing.
    void DoScale(BUTTON_STATE state);
    /// Full size at once, switched off; the state is kept.
    void ResetScale();
    void Update() override;

    BUTTON_STATE state() const { return _crrState; }
    float currentScale() const { return _crrScale; }

private:
    engine::Handle<engine::Transform> _thisTransform;
    engine::Vector3 _crrScaleVec{1, 1, 1};
    BUTTON_STATE _crrState = BUTTON_STATE::IDDLE;
    float _targetScale = 1.0f;
    float _crrScale = 1.0f;
};
