/*
 * Wraps a small canvas builder in a prefab and hands it to the main template catalogue, so each
 * instantiation of the key builds its own page.
 */
#include "client/island/TutorialCanvas.hpp"

#include "client/menu/MenuWidgets.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

void RegisterTutorialCanvas(const std::string& key, std::string text) {
    // The lambda holds copies of key and text, because it runs at instantiation, when this
    // function's reference parameter may be gone.
    content::TemplateCatalog::Main().RegisterTemplate(key, engine::Prefab(key, [key, text](engine::Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas(key, parent, {.sortingOrder = 40});
        engine::Transform* root = canvas->transform();
        ui::CreateImage("Shade", root, ui::RectSpec::Stretch(), {.color = engine::Color{0, 0, 0, 0.8f}});
        ui::CreateText("TxtTutorial", root, {.sizeDelta = {620, 600}}, {.text = text, .fontSize = 32});
        ui::Button* close = menu::CreateLabelButton("BtnClose", root, {.anchoredPosition = {0, -420}, .sizeDelta = {260, 80}},
                                                    "MENGERTI");
        engine::Handle<engine::GameObject> self(canvas->gameObject());
        // The button keeps a handle to the canvas object, so a click after its destruction does
        // nothing.
        close->onClick.AddPersistentListener([self] {
            if (self) engine::GameObject::Destroy(self.Get());
        });
        return canvas->gameObject();
    }));
}
