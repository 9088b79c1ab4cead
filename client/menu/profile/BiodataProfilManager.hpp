#pragma once
// The name and e-mail rows of the profile: each opens its small editor
// (UpdateDisplayName), created under the menu's canvas root on each press;
// the name only when no name block runs. The phone row shows the number in
// force and opens the add-or-change panel or, while a change is pending, the
// cancel panel; drawing it applies a change that has come due.
#include <string>

#include "platform/engine/Color.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class BiodataProfilManager : public engine::Component {
public:
    std::string refUpdateNama, refUpdateEmail;  // the editors' template keys
    std::string refPanelChangePhone, refBatalHP;  // the phone panels' template keys
    engine::Handle<ui::Text> txtNama, txtEmail;
    engine::Handle<ui::Text> txtNoHP, txtStatusButton, txtInfoRequest;

    void Start() override;
    void BtnAction_EditNama();
    void BtnAction_EditEmail();
    /// Draws the phone row; a pending change that has come due is applied.
    void UpdatePhoneInfo();
    /// The phone row's button.
    void BtnAction_GantiNomor();

private:
    void OpenEditor(const std::string& key, engine::Handle<ui::Text> text);

    void OpenPhonePanel(const std::string& key, bool cancel);
    void ApplyDueChange();

    bool _isDoneInstantiate = true;  // no editor creation under way
    bool _applying = false;          // a due phone change is being applied
    engine::Color _colorUbah = engine::Color::FromBytes(41, 190, 232);
    engine::Color _colorBatal = engine::Color::FromBytes(232, 94, 94);
};
