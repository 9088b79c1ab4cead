#pragma once
// The sponsor campaign's reward pop-up, built in code.
namespace content {
class TemplateCatalog;
}

void RegisterCampaignTemplates(content::TemplateCatalog& catalog);
