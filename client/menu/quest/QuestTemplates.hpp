#pragma once
// The newbie-quest templates, built in code: the home tab's widget, the
// completion pop-up and the list of every quest.
namespace content {
class TemplateCatalog;
}

namespace quest_keys {
inline constexpr const char* Widget = "prfMenQuest_progressQuest";
inline constexpr const char* Complete = "prfMenQuest_completeQuest";
inline constexpr const char* Detail = "prfMenQuest_detailQuest";
} // namespace quest_keys

void RegisterQuestTemplates(content::TemplateCatalog& catalog);
