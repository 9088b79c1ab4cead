#pragma once
// The on-boarding content: the menu tour "prfOnBoard_CanvasOnboarding" (one
// panel per step, its step ids matching the markers on the menu's controls)
// and the paged tutorial of the demo game.
namespace content {
class TemplateCatalog;
}

inline constexpr const char* kOnBoardingCanvasKey = "prfOnBoard_CanvasOnboarding";
inline constexpr const char* kDemoTutorialKey = "tut_catch";

/// Registers the tour and the tutorial under their keys.
void RegisterOnBoardingTemplates(content::TemplateCatalog& catalog);
