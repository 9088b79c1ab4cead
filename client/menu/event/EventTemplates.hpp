#pragma once
// The templates of the event screens: the game card (part of the home tab and
// of the all-games panel), the all-games panel "prfMenu_allGeneralEvent" and
// the general event page "prfMenu_generalEventDetail" with its tier rows and
// its tier pop-up.
#include "platform/engine/Prefab.hpp"

namespace content {
class TemplateCatalog;
}

inline constexpr const char* kAllGeneralEventKey = "prfMenu_allGeneralEvent";
inline constexpr const char* kGeneralEventDetailKey = "prfMenu_generalEventDetail";

/// A game card, hidden until its artwork has loaded.
engine::Prefab GeneralGameCardTemplate();
engine::Prefab AllGeneralEventTemplate();
engine::Prefab GeneralEventDetailTemplate();
/// Registers the two screens under their keys.
void RegisterEventTemplates(content::TemplateCatalog& catalog);
