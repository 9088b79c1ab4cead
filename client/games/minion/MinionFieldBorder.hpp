#pragma once
// The border triggers (tag "ground") around the field: four walls placed,
// once the entry geometry is measured, just beyond the entry points, so an
// object meets one only after crossing the field.
#include <array>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class MinionFieldBorder : public engine::Component {
public:
    /// After the settings object, which measures the entry geometry in its start.
    static constexpr int executionOrder = -15;
    /// World units between an entry point and the inner face of the wall beyond it.
    static constexpr float kMargin = 0.9f;
    static constexpr float kThickness = 1.0f;

    // Scene settings: left, right, top, bottom.
    std::array<engine::Handle<engine::Transform>, 4> walls;

    void Start() override;
    /// Puts the walls beyond side entries at |x| `sideEntryX` and vertical entries at |y| `verticalEntryY`.
    void Place(float sideEntryX, float verticalEntryY);
};
