/*
 * Registers the in-app web page as a prefab whose builder makes a canvas with the WebViewDisplayer
 * and its close button on it. The address and margins arrive later, through InitialWebView.
 */
#include "client/menu/web/WebViewTemplates.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuWidgets.hpp"
#include "client/menu/web/WebViewDisplayer.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"

namespace {

// Over the web view's own panel.
constexpr int kOrderWebPage = 950;

// The canvas overrides its parent's sorting, because otherwise its order value would not count on
// its own.
engine::Prefab WebViewTemplate() {
    return engine::Prefab(kWebViewKey, [](engine::Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas("CanvasWebView", parent, {.sortingOrder = kOrderWebPage, .overrideSorting = true});
        auto* displayer = canvas->gameObject()->AddComponent<WebViewDisplayer>();
        ui::Button* close = menu::CreateLabelButton("BtnClose", canvas->transform(),
                                                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 90},
                                                     .sizeDelta = {240, 80}},
                                                    "Tutup", menu::kGrey, 30);
        // The button releases the instance and does not merely hide it, so the next opening needs
        // a new one from the catalogue.
        menu::Bind(close->onClick, displayer, &WebViewDisplayer::BtnAction_Close);
        // Hidden last, when everything is attached; InitialWebView activates it.
        canvas->gameObject()->SetActive(false);
        return canvas->gameObject();
    });
}

} // namespace

void RegisterWebViewTemplates(content::TemplateCatalog& templates) { templates.RegisterTemplate(kWebViewKey, WebViewTemplate()); }
