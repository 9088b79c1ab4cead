/*
 * The match orientation is read once, at Start, and the chosen value replaces the object's local
 * scale on all axes.
 */
#include "client/behaviour/ScalerBaseOrientation.hpp"

#include "client/models/TemporaryData.hpp"
#include "platform/engine/Transform.hpp"

void ScalerBaseOrientation::Start() {
    const float value = TemporaryData::eventPropertyOnScore.isPortrait ? portraitValue : landscapeValue;
    transform()->localScale = engine::Vector3{1, 1, 1} * value;
}
