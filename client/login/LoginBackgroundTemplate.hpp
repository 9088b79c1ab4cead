#pragma once
// The login background of the versioned bundle "asset_login": a full-screen
// backdrop with an accent band and a caption, coloured by the bundle's
// settings ("backgroundColor", "accentColor" as "#RRGGBB", "caption").
namespace content {
class TemplateCatalog;
}

/// The key of the template inside the bundle.
inline constexpr const char* kLoginBackgroundKey = "prfLogin_background";

void RegisterLoginBackgroundTemplate(content::TemplateCatalog& catalog);
