#pragma once
// The flying-bird prototype: an endless climb in which the player, steered
// with the arrow keys, is bounced upward from platform to platform while the
// camera follows and the backdrop scrolls; R starts it again. It stands
// outside the match framework (no clock, score or result) and nothing in the
// product opens its scene: tests and developers load it by name.

/// The prototype scene's name (a built-in scene).
inline constexpr const char* kFlyingBirdScene = "scene_FlyingBird";

/// Registers the prototype scene.
void RegisterFlyingBirdGame();

/// Clears the prototype's instance, for the one test reset.
void ResetFlyingBirdGameForTests();
