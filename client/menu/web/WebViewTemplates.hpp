#pragma once
// The in-app web page "prfMenu_webView": the displayer with its close button,
// hidden until InitialWebView opens an address.
namespace content {
class TemplateCatalog;
}

inline constexpr const char* kWebViewKey = "prfMenu_webView";

void RegisterWebViewTemplates(content::TemplateCatalog& templates);
