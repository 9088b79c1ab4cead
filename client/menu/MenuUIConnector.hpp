#pragma once
// The menu's canvas holder: where every menu screen finds the root for the
// canvases it creates, the footer, the header's back and profile buttons, the
// currency bar and the red dots. Tab canvases and pages are created on first
// use into their slots and kept for the visit; screens hide and show them.
#include <functional>

#include "client/menu/TAB_MENU.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Image;
} // namespace ui

class MenuUIConnector : public engine::Component {
public:
    /// The first live connector; each visit of the menu registers its own.
    static inline engine::Handle<MenuUIConnector> Instance;

    // Set in the scene.
    engine::Handle<engine::GameObject> redNotifPrize, redNotifProfile, redNotifFriend;
    engine::Handle<engine::GameObject> footerPanel;
    engine::Handle<engine::GameObject> objButtonProfile, objButtonBack;
    engine::Handle<ui::Button> btnBack;
    engine::Handle<engine::Transform> canvasRootParent;
    engine::Handle<ui::Image> imgPanelUpCurrency;

    TAB_MENU lastTabOpen = TAB_MENU::HOME;

    // Canvas slots: the first two are part of the scene, the others filled on first use.
    engine::Handle<engine::GameObject> CanvasMainMenuEvent, CanvasUpDown;
    engine::Handle<engine::GameObject> CanvasAllGeneralEvent, CanvasDetailGeneralEvent, CanvasDetailSpecialEvent,
        CanvasCategorySpecialEvent;
    engine::Handle<engine::GameObject> CanvasProfile, CanvasShop, CanvasPrize, CanvasResult, CanvasFriends;

    void Awake() override;
    void Start() override;

    /// Shows the back button in the profile button's place (hiding the footer)
    /// and makes `action` its only run-time click listener.
    void SetButtonBack(std::function<void()> action);
    /// The profile button again, and the footer.
    void DisableButtonBack();
    /// Records the open tab, shows the currency bar and the profile button.
    void SetLastTabFooter(TAB_MENU tab);
    /// Shows or hides the canvas of lastTabOpen.
    void SetActiveTabFooter(bool value);
    /// Leaves room for a banner under the created canvases.
    void SetBaseOnBanner();

    /// The slot of a footer tab's canvas; null for NONE.
    engine::Handle<engine::GameObject>* TabSlot(TAB_MENU tab);
};
