/*
 * Tests the two arrows independently, so between the limits (0.5 with 0 and 1) both show.
 */
#include "client/behaviour/ArrowDetailDouble.hpp"

#include "client/behaviour/SetShown.hpp"

void ArrowDetailDouble::OnChangeRect(engine::Vector2 position) {
    behaviour::SetShown(objArrowLeft, position.x > leftLimit);
    behaviour::SetShown(objArrowRight, position.x <= rightLimit);
}
