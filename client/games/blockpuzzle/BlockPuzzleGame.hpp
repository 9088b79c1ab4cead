#pragma once
// The block-puzzle game's one entry point, called by the app at start and by tests.

/// The game scene's name in the catalogue (the game entry's "sceneName").
inline constexpr const char* kBlockPuzzleScene = "scene_BlockPuzzle";

/// Registers the game scene and the game's templates in the content catalogue.
void RegisterBlockPuzzleGame();

/// Clears the game's instances (settings object, spawner) and its flags, for the one test reset.
void ResetBlockPuzzleGameForTests();
