#pragma once
// The login scene until the sign-in routes are in: it starts the run's server
// clock, shows the sign-in button, and one second after it starts plays the
// menu music, lifts the curtain and applies the stored settings, as the login
// scene does.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace ui {
class Text;
}

class LoginScenePlaceholder : public engine::Component {
public:
    engine::Handle<engine::GameObject> _openLoginButton;
    engine::Handle<ui::Text> _appVersionText;

    void Start() override;
    /// The sign-in button.
    void BtnAction_OpenLogin();

private:
    engine::Routine InitializeSDKs();
    engine::Routine WaitForLoginProcess();
};
