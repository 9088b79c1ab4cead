#pragma once
// The templates of the special events: the home banner (part of the home
// tab), the category page "prfMenu_categorySpecialEvent" with its groups and
// rows, the sub-event page "prfMenu_specialEventDetail", and the demo title's
// artwork and rules for its special event.
#include "platform/engine/Prefab.hpp"

namespace content {
class ContentCatalog;
class TemplateCatalog;
} // namespace content

inline constexpr const char* kCategorySpecialEventKey = "prfMenu_categorySpecialEvent";
inline constexpr const char* kSpecialEventDetailKey = "prfMenu_specialEventDetail";

/// One special event's home banner, hidden until its artwork has loaded.
engine::Prefab SpecialEventBannerTemplate();
engine::Prefab CategorySpecialEventTemplate();
engine::Prefab SpecialEventDetailTemplate();
/// Registers both pages under their keys and the demo special event's
/// artwork (its banner and each sub-event's icons and rules).
void RegisterSpecialEventContent(content::TemplateCatalog& templates, content::ContentCatalog& assets);
