#pragma once
// The survey screens, built in code: the list canvas ("prfMenu_Survey"), the
// demo surveys' list items (keyed by survey id, labelled "lb_surveyContent"),
// the consent panel, the demo questionnaires and the reward panel.
namespace content {
class TemplateCatalog;
}

namespace survey_keys {
inline constexpr const char* List = "prfMenu_Survey";
inline constexpr const char* Privacy = "prfSurvey_privacy";
} // namespace survey_keys

void RegisterSurveyTemplates(content::TemplateCatalog& catalog);
