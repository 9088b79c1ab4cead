#pragma once
// The four reward fly-in templates (silver, golden and platinum tickets, the
// Zelto Coin), registered in the content catalogue under their content keys.
#include "client/models/CURRENCY.hpp"

namespace content {
class TemplateCatalog;
}

/// The content key of a currency's fly-in template; empty for other currencies.
const char* CurrencyRewardTemplateKey(CURRENCY currency);
/// Registers the four templates; the app calls it once at start.
void RegisterCurrencyRewardTemplates(content::TemplateCatalog& catalog);
