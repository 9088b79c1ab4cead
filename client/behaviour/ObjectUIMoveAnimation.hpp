#pragma once
// Moves a UI object back and forth along a line, endlessly: `jarakGerak`
// units to the right (or down, when vertical) and back, at `kecepatan` units
// per second of game time.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace ui {
class RectTransform;
}

class ObjectUIMoveAnimation : public engine::Component {
public:
    // Set in the scene.
    bool isVertical = false;
    float kecepatan = 100.0f;  // UI units per second
    float jarakGerak = 25.0f;  // UI units

    engine::Handle<ui::RectTransform> rectTransform;
    engine::Vector2 posisiAwal{};
    engine::Vector2 posisiAkhir{};
    /// Heading for the end point.
    bool bergerakKeKanan = true;

    void Start() override;
    void Update() override;
};
