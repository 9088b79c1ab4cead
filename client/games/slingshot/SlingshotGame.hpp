#pragma once
// The slingshot game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kSlingshotGameScene = "scene_Slingshot";

/// Registers the game scene, the game's templates and sprite sets in the content catalogue.
void RegisterSlingshotGame();

/// Clears the game's instances (settings object, pool), for the one test reset.
void ResetSlingshotGameForTests();
