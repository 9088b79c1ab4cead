#pragma once
// The offer-wall panels, built in code: "prfMission_mainCanvas" (the partner's
// catalogue and the balance check) and "prfTapJoy_mainCanvas" (the balance
// check only), each with its golden-ticket reward pop-up.
namespace content {
class TemplateCatalog;
}

inline constexpr const char* kOfferwallPanelKey = "prfMission_mainCanvas";
inline constexpr const char* kTapJoyPanelKey = "prfTapJoy_mainCanvas";

void RegisterOfferwallTemplates(content::TemplateCatalog& catalog);
