#pragma once
// The on-boarding content: the menu tour "prfOnBoard_CanvasOnboarding" (one
// panel per step, its step ids matching the markers on the menu's controls)
// the paged tutorial of the demo game and the first match's guides back to
// the menu.
namespace content {
class TemplateCatalog;
}

inline constexpr const char* kOnBoardingCanvasKey = "prfOnBoard_CanvasOnboarding";
inline constexpr const char* kDemoTutorialKey = "tut_catch";
/// The first match's guides back to the menu, portrait and landscape.
inline constexpr const char* kOnBoardingGameVertiKey = "prfOnBoard_gameVerti";
inline constexpr const char* kOnBoardingGameHoriKey = "prfOnBoard_gameHori";

/// Registers the tour, the tutorial and the guides under their keys.
void RegisterOnBoardingTemplates(content::TemplateCatalog& catalog);
