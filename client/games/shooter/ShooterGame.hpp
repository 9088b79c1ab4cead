#pragma once
// The shooter game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kShooterGameScene = "scene_ShooterGame";
/// The game's name as the game entry gives it; its icon is "iconGame_MonsterShoot".
inline constexpr const char* kShooterGameName = "Monster Shoot";

/// Registers the game scene and the arena in the content catalogue.
void RegisterShooterGame();

/// Clears the game's instances, for the one test reset.
void ResetShooterGameForTests();
