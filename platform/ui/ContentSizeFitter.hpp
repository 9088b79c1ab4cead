#pragma once
// Sizes its own rectangle to what its content asks (the preferred or minimum
// size of its layout group or text): a scroll view's content grows with its
// rows. Runs in the layout pass (see LayoutGroup).
#include "platform/engine/Component.hpp"

namespace ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public engine::Component {
public:
    /// Per axis: leave the size, or set it to the minimum or preferred size.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Lays out this object's tree now.
    void ForceRebuild();

    ~ContentSizeFitter() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

} // namespace ui
