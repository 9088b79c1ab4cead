#pragma once
// Clips everything below it to its rectangle: the desktop draws only inside
// it, and touches outside it do not reach what is below (a scroll view's
// viewport).
#include "platform/engine/Component.hpp"

namespace ui {

class RectMask2D final : public engine::Component {};

} // namespace ui
