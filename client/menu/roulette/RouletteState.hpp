#pragma once
// The wheel's phase: at rest, turning until the target slot is armed, and
// turning with the slot armed until the brake has stopped it.
enum class RouletteState { Iddle = 0, BeginSpin = 1, DetectCollider = 2 };
