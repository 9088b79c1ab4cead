#include "client/menu/profile/ProfileFrameSelector.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/FrameProfileDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void ProfileFrameSelector::Start() {
    if (imgIcon) imgIcon->sprite = itemProfile.itemIcon.key;
    if (txtName) txtName->SetText(itemProfile.itemName);
    if (toggle && DataCenter::playerInfo.costumeProfile.FEM == itemProfile.itemCode) toggle->SetIsOnWithoutNotify(true);
}

void ProfileFrameSelector::OnEnable() {
    MarkWhenUsed();
    if (objLock && itemProfile.CheckUnlock()) objLock->SetActive(false);
}

void ProfileFrameSelector::MarkWhenUsed() {
    if (DataCenter::playerInfo.costumeProfile.FEM != itemProfile.itemCode) return;
    if (auto* editor = engine::GameObject::FindObjectOfType<FrameProfileDisplayer>()) editor->SetUsedSign(transform(), false);
}

void ProfileFrameSelector::BtnAction_SelectFrame(bool on) {
    menu::Click();
    if (!on) return;
    if (!itemProfile.CheckUnlock()) {
        // Not previewed, and not left looking chosen either.
        if (toggle) toggle->SetIsOnWithoutNotify(false);
        friends::Popup(itemProfile.requireInfo);
        return;
    }
    if (FrameProfileDisplayer::DPreviewFrame) FrameProfileDisplayer::DPreviewFrame(itemProfile, transform());
}
