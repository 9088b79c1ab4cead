#pragma once
// The referral page ("prfMenu_Referal") and its reward pop-up, built in code.
namespace content {
class TemplateCatalog;
}

void RegisterReferralTemplates(content::TemplateCatalog& catalog);
