#pragma once
// The templates of the event screens: the game card (part of the home tab and
// of the all-games panel), the all-games panel "prfMenu_allGeneralEvent" and
// the general event page "prfMenu_generalEventDetail" with its tier rows and
// its tier pop-up.
#include "platform/engine/Prefab.hpp"

namespace content {
class TemplateCatalog;
}
namespace engine {
class Transform;
}
class EventPropertyDisplayer;
class EventPropertyDuelDisplayer;
class UnitEventProperty;

inline constexpr const char* kAllGeneralEventKey = "prfMenu_allGeneralEvent";
inline constexpr const char* kGeneralEventDetailKey = "prfMenu_generalEventDetail";

/// A game card, hidden until its artwork has loaded.
engine::Prefab GeneralGameCardTemplate();
engine::Prefab AllGeneralEventTemplate();
engine::Prefab GeneralEventDetailTemplate();
/// The tier pop-up on a canvas of its own over the page, hidden (the
/// practice result screen shows it too).
EventPropertyDuelDisplayer* BuildTierPopup(engine::Transform* parent);
/// Tier row `index`, opening `popup`.
UnitEventProperty* BuildTierRow(engine::Transform* parent, int index, EventPropertyDisplayer* popup);
/// Registers the two screens under their keys.
void RegisterEventTemplates(content::TemplateCatalog& catalog);
