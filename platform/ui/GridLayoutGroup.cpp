/*
 * Arranges children in equal cells, first measuring and then placing. CalculateLayoutInput turns
 * the child count into columns or rows and reports the space they need, and SetLayout uses the
 * group's actual size to position them. The width must be settled before the vertical calculation,
 * since an unconstrained grid derives its row count from it. Both methods work on rectChildren_,
 * whose order decides which cell a child gets.
 */
#include "platform/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ui {

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    const int count = static_cast<int>(rectChildren_.size());
    // A constraintCount below 1 counts as 1, which keeps the divisions by it valid.
    const int fixed = std::max(1, constraintCount);
    if (axis == Axis::Horizontal) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == GridConstraint::FixedRowCount) {
            // The 0.001 stops a quotient that rounding left just above a whole number from adding
            // a column. 7 children in 3 rows still give 3 columns.
            minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(fixed) - 0.001f));
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 7 children ask for 3 columns, which with cells of
            // 100, spacing 10 and no padding is 3 * 110 - 10 = 320.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        const float pad = static_cast<float>(padding.horizontal());
        SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                              pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, axis);
        return;
    }
    int minRows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(fixed) - 0.001f));
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = fixed;
    } else {
        const float width = ownSize().x;
        // The last column has no gap after it, so one spacing is added before dividing: a width of
        // 320 gives 330 / 110 = 3 columns. The 0.001 keeps a width that is a hair too small from
        // losing a column.
        const int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                       (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, axis);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == Axis::Horizontal) {
        // Sizes first; every position is set with the vertical axis, once the
        // group's own size is known on both axes.
        for (RectTransform* child : rectChildren_) {
            child->anchorMin = child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }
    // The clamps below use count as their upper bound and 1 as the lower, which is invalid for an
    // empty group.
    if (count == 0) return;
    const engine::Vector2 size = ownSize();
    const int fixed = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = fixed;
        // Integer division rounded up: 7 children in 3 columns take 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less can't be divided by, so the count becomes unlimited and the
        // clamps below bring it down to the number of children.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the order of GridCorner: the remainder is 1 for the right corners and the quotient
    // is 1 for the lower ones, so LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the columns and rows in use, so that alignment works on the block of cells
        // and not on the room available. 2 children where 5 columns fit give actualX 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    }
    const float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    const float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    const float startX = GetStartOffset(Axis::Horizontal, requiredX);
    const float startY = GetStartOffset(Axis::Vertical, requiredY);
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (startAxis == GridAxis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors inside the used block: with 3 columns, child 5 is in column 2 and moves to
        // column 0 for a right corner.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        RectTransform& child = *rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, Axis::Horizontal, startX + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        SetChildAlongAxis(child, Axis::Vertical, startY + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
    }
}

} // namespace ui
