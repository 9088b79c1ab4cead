#pragma once
// The island's one entry point, called by the app at start and by tests: the
// scene "scene_Island" (built in code), its tutorial, the raid canvas
// template and the island pictures.

inline constexpr const char* kIslandTutorialKey = "CanvasTutorial_Island";
inline constexpr const char* kRaidCanvasKey = "prfIsland_canvasRaid";

/// Registers the scene, the templates and the island assets in the content catalogue.
void RegisterIsland();
