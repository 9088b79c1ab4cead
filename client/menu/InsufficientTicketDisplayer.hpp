#pragma once
// The pop-up shown when the player has too few tickets for the tier he chose:
// one panel per ticket kind under `contentParent`, named after its currency
// code ("TG", "TP"), and a button to the slot machine, where tickets are won.
// Whoever opens it (the menu, the result screens) has stored beforehand what
// that button runs; the action is static, outlives the scene, and must hold
// handles rather than pointers, since the scene that stored it may be gone.
#include <functional>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace engine {
class Transform;
}
namespace ui {
class Canvas;
}

class InsufficientTicketDisplayer : public engine::Component {
public:
    using Action = std::function<void()>;

    /// Content keys of the two layouts.
    static constexpr const char* kTemplatePortrait = "prfObjGlob_insuffVerti";
    static constexpr const char* kTemplateLandscape = "prfObjGlob_insuffHori";

    /// What the go-to-slot button runs, once; empty: nothing.
    static inline Action _exitSceneAction;

    engine::Handle<engine::Transform> contentParent;
    /// The pop-up's panel, hidden until SetPanel.
    engine::Handle<engine::GameObject> panelPopup;
    engine::Handle<ui::Canvas> canvas;

    static void SetAction(Action action) { _exitSceneAction = std::move(action); }

    void Start() override;
    /// Shows the panel named `panelName` ("TG" or "TP"), with the click, and the pop-up.
    void SetPanel(std::string_view panelName);
    /// Click; runs the stored exit action, if any, and clears it.
    void BtnAction_GoSlotScene();
    /// Click; closes the pop-up without leaving.
    void BtnAction_Close();

    /// The pop-up on its own canvas, in the portrait or the landscape layout.
    static engine::Prefab Template(bool portrait);
};

/// Registers both layouts with content::TemplateCatalog::Main() under their keys.
void RegisterInsufficientTicketTemplates();
