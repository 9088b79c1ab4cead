/*
 * Toggles one arrow by a strict comparison: at exactly yPosLimit, on either axis, it hides.
 */
#include "client/behaviour/ArrowDetail.hpp"

#include "client/behaviour/SetShown.hpp"

void ArrowDetail::OnChangeRect(engine::Vector2 position) { behaviour::SetShown(objArrow, position.y > yPosLimit); }

void ArrowDetail::OnChangeRectX(engine::Vector2 position) { behaviour::SetShown(objArrow, position.x > yPosLimit); }
