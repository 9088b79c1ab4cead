#pragma once
// The jewel-catch game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kCatchGameScene = "scene_CatchGame";

/// Registers the game scene and the game's templates in the content catalogue.
void RegisterCatchGame();

/// Clears the game's instances (settings object, spawner), for the one test reset.
void ResetCatchGameForTests();
