#pragma once
// The minion game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kMinionGameScene = "scene_MinionGame";
/// The game's name as the game entry gives it; its icon is "iconGame_MinionCrush".
inline constexpr const char* kMinionGameName = "Minion Crush";

/// Registers the game scene, the game's templates and its sprite animations in the content catalogue.
void RegisterMinionGame();

/// Clears the game's instances (settings object, spawner), for the one test reset.
void ResetMinionGameForTests();
