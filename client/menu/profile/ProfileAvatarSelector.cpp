/*
 * Draws one avatar row, switches it on when its code is the saved one, and hands a choice to the
 * editor's preview hook; it saves nothing itself.
 */
#include "client/menu/profile/ProfileAvatarSelector.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/profile/FrameProfileDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void ProfileAvatarSelector::Start() {
    if (imgIcon) imgIcon->texture = avatarProfile.itemIcon.key;
    // Set quietly, so showing the saved choice does not act like a press and start a preview.
    if (toggle && DataCenter::playerInfo.costumeProfile.AVA == avatarProfile.itemCode) toggle->SetIsOnWithoutNotify(true);
}

void ProfileAvatarSelector::OnEnable() { MarkWhenUsed(); }

void ProfileAvatarSelector::MarkWhenUsed() {
    // Compared on each enable, so avatarProfile must be filled in by then.
    if (DataCenter::playerInfo.costumeProfile.AVA != avatarProfile.itemCode) return;
    if (auto* editor = engine::GameObject::FindObjectOfType<FrameProfileDisplayer>()) editor->SetUsedSign(transform(), true);
}

void ProfileAvatarSelector::BtnAction_SelectAvatar(bool on) {
    menu::Click();
    // Switching off only clicks; the hook may also be unset.
    if (on && FrameProfileDisplayer::DPreviewAvatar)
        FrameProfileDisplayer::DPreviewAvatar(avatarProfile.itemCode, avatarProfile.itemIcon, transform());
}
