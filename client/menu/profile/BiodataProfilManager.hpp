#pragma once
// The name and e-mail rows of the profile: each opens its small editor
// (UpdateDisplayName), created under the menu's canvas root on each press;
// the name only when no name block runs.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class BiodataProfilManager : public engine::Component {
public:
    std::string refUpdateNama, refUpdateEmail;  // the editors' template keys
    engine::Handle<ui::Text> txtNama, txtEmail;

    void Start() override;
    void BtnAction_EditNama();
    void BtnAction_EditEmail();

private:
    void OpenEditor(const std::string& key, engine::Handle<ui::Text> text);

    bool _isDoneInstantiate = true;  // no editor creation under way
};
