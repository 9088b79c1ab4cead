#pragma once
// The slot machine's one entry point, called by the app at start and by tests:
// the scene "scene_SlotGame" (portrait, built in code) and its tutorial template.

inline constexpr const char* kSlotTutorialKey = "CanvasTutorial_SlotMachine";

/// Registers the scene and the templates in the content catalogue.
void RegisterSlotMachine();

/// Clears the scene's statics, for the one test reset.
void ResetSlotMachineForTests();
