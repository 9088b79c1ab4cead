#pragma once
// One row of the editor's avatar grid, a toggle wired to its avatar asset.
// Switched on, it previews the avatar through FrameProfileDisplayer's hook.
#include "client/models/AvatarProfileContent.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class RawImage;
class Toggle;
} // namespace ui

class ProfileAvatarSelector : public engine::Component {
public:
    AvatarProfileContent avatarProfile;
    engine::Handle<ui::RawImage> imgIcon;
    engine::Handle<ui::Toggle> toggle;

    void Start() override;
    void OnEnable() override;

    /// Puts the editor's "in use" mark here when this is the saved avatar.
    void MarkWhenUsed();
    void BtnAction_SelectAvatar(bool on);
};
