#pragma once
// The panel that adds the first phone number or asks for a change: the number
// is typed twice (the second time on a confirmation step), reserved on the
// number register, then written as the number in force (the first one) or as
// the pending change (later ones). Re-tapping during a save does nothing.
#include <functional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class InputField;
} // namespace ui

class UpdatePhoneNumber : public engine::Component {
public:
    /// Runs after a saved number (the phone row redraws); set by the opener.
    static std::function<void()> onChangePhoneEvent;

    // Set in the template.
    engine::Handle<ui::InputField> inputNoHP, inputConfirmNoHP;
    engine::Handle<ui::Button> btnConfirm, btnReconfirm;
    engine::Handle<engine::GameObject> panelReConfirm;

    void Start() override;
    void OnChangeInput(const std::string& text);
    void OnChangeInputReConfirm(const std::string& text);
    /// First step done: the confirmation step shows, its input emptied.
    void BtnAction_Confirm();
    /// Second step: saves when both inputs are the same.
    void BtnAction_ReConfirm();
    void BtnAction_Kembali();

private:
    void Save(const std::string& number);
    void ReleaseSelf();

    bool _flag = false;  // a save is under way
};
