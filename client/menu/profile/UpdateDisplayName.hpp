#pragma once
// The small editor that sets the player's display name: an input, a confirm
// button that is usable only while the input holds something, and a cancel
// button. The confirm asks first, then sends the name to the backend; a taken
// name or another refusal keeps the editor open with its button usable again.
// The editor releases its own instance when the name was set or on cancel.
// The same editor sets the contact e-mail (BtnAction_updateEmail).
// The sign-in shows it as the prompt "prfMenProf_updateNameLogin" to a player
// without a display name.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace backend {
struct BackendError;
}
namespace content {
class TemplateCatalog;
}
namespace ui {
class Button;
class InputField;
class Text;
} // namespace ui

class UpdateDisplayName : public engine::Component {
public:
    /// The content key of the sign-in's name prompt.
    static constexpr const char* kLoginTemplateKey = "prfMenProf_updateNameLogin";

    // Set in the template.
    engine::Handle<ui::InputField> inputNama;
    engine::Handle<ui::Button> btnOK;
    /// The text to update on success, handed over by the opener; optional.
    engine::Handle<ui::Text> txtNama;

    void Start() override;

    /// The input changed: the confirm button is usable exactly when it is not empty.
    void OnUpdateInput(const std::string& text);
    void InitialText(ui::Text* text);
    /// The confirm button: asks, then sets the display name to the input.
    void BtnAction_updateNama();
    /// The e-mail editor's confirm button: asks, then sets the contact e-mail to the input.
    void BtnAction_updateEmail();
    /// The cancel button.
    void BtnAction_batal();

private:
    void UpdateNama(const std::string& name);
    void UpdateEmail(const std::string& email);
    void OnUpdateFailed(const backend::BackendError& error);
    void ReleaseSelf();
};

/// Registers the sign-in's name prompt; its texts come from the settings of its bundle.
void RegisterDisplayNamePromptTemplate(content::TemplateCatalog& catalog);
