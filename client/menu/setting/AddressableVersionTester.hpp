#pragma once
// A hidden tester panel of the settings: from the 20th tap on its button it
// shows a field whose content version the next content check uses in place
// of the server's ("P_addressCustomVersion"); reset removes it. It changes
// only this device's content.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class InputField;
} // namespace ui

class AddressableVersionTester : public engine::Component {
public:
    static constexpr int kTapsToShow = 20;

    engine::Handle<engine::GameObject> versionPanel;
    engine::Handle<ui::Button> btnTap, btnConfirm, btnReset;
    engine::Handle<ui::InputField> inputVersion;
    int counter = 0;

    /// Binds the three buttons (wired by the template, so after creation).
    void Start() override;

    void ButtonActionActive();
    void ButtonActionConfirm();
    void ButtonActionReset();
};
