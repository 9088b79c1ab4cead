#pragma once
// The shop tab's templates, built in code: the tab canvas
// ("prfMenShp_contentPanelToko") with its platinum-ticket section, and the
// coin-exchange panel it creates per voucher class.
#include "platform/engine/Prefab.hpp"

namespace content {
class TemplateCatalog;
}

inline constexpr const char* kShopTabKey = "prfMenShp_contentPanelToko";

/// The coin-exchange panel (TukarZeltoKoinDisplayer), filling its parent.
engine::Prefab CoinExchangePanelTemplate();
/// Registers the tab canvas.
void RegisterShopTemplates(content::TemplateCatalog& catalog);
