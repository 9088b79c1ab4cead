#pragma once
// The box-jump game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kBoxJumpGameScene = "scene_BoxJump";

/// Registers the game scene and the game's templates in the content catalogue.
void RegisterBoxJumpGame();

/// Clears the game's instances and the shield hook, for the one test reset.
void ResetBoxJumpGameForTests();
