#pragma once
// The chicken game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kChickenGameScene = "scene_ChickenGame";

/// Registers the game scene, its templates and sprite sets in the content catalogue.
void RegisterChickenGame();

/// Clears the game's instances (settings object, spawner), for the one test reset.
void ResetChickenGameForTests();
