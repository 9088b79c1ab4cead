#pragma once
// One row of the editor's frame grid, a toggle wired to its frame asset. A
// frame that needs more tier experience than the player has shows its lock
// and, when chosen, only its unlock text.
#include "client/models/ItemProfileContent.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class Text;
class Toggle;
} // namespace ui

class ProfileFrameSelector : public engine::Component {
public:
    ItemProfileContent itemProfile;
    engine::Handle<ui::Image> imgIcon;
    engine::Handle<ui::Text> txtName;
    engine::Handle<engine::GameObject> objLock;  // optional
    engine::Handle<ui::Toggle> toggle;

    void Start() override;
    void OnEnable() override;

    /// Puts the editor's "in use" mark here when this is the saved frame.
    void MarkWhenUsed();
    void BtnAction_SelectFrame(bool on);

private:
    /// Switches on, quietly, the row of the frame the editor has pending.
    void ShowPendingChosen();
};
