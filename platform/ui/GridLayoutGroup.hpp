#pragma once
// Children in a grid of equal cells, filled from startCorner along startAxis.
// Without a constraint the grid takes as many columns (or rows) as fit the
// group's rectangle.
#include "platform/engine/Vector2.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    /// The corner of the first cell.
    GridCorner startCorner = GridCorner::UpperLeft;
    /// Horizontal fills rows first, Vertical columns first.
    GridAxis startAxis = GridAxis::Horizontal;
    /// Canvas units.
    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing;
    /// Fixes the number of columns or rows to constraintCount.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;
};

} // namespace ui
