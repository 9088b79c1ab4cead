#pragma once
// The settings panel "prfMenProf_setting" with its hidden tester panel; the
// profile canvas creates it by this key.
namespace content {
class TemplateCatalog;
}

inline constexpr const char* kSettingPanelKey = "prfMenProf_setting";

void RegisterSettingTemplates(content::TemplateCatalog& templates);
