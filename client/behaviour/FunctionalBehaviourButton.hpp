#pragma once
// Common button actions a template binds to its buttons: each plays the
// standard click first.
#include <string>

#include "platform/engine/Component.hpp"

class FunctionalBehaviourButton : public engine::Component {
public:
    void BtnAction_PlaySFX();
    /// Hides its own object.
    void BtnAction_Hide();
    /// Releases its own object to the content catalogue.
    void BtnAction_Tutup();
    /// Destroys its own object.
    void BtnAction_Destroy();
    /// Opens a non-empty address in the system browser.
    void BtnAction_OpenURL(const std::string& address);
};
