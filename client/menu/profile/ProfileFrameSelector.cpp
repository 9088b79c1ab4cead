/*
 * Draws one frame row and decides what a press on it does: an unlocked frame goes to the editor's
 * preview hook, a locked one gives the choice back to the pending frame and shows its unlock text.
 * The saved frame comes from the player record, the pending one from the editor's picker.
 */
#include "client/menu/profile/ProfileFrameSelector.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/FrameProfileDisplayer.hpp"
#include "client/menu/profile/ImagePickerAndCroper.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void ProfileFrameSelector::Start() {
    if (imgIcon) imgIcon->sprite = itemProfile.itemIcon.key;
    if (txtName) txtName->SetText(itemProfile.itemName);
    // Quiet, so drawing the saved choice starts neither a click nor a preview.
    if (toggle && DataCenter::playerInfo.costumeProfile.FEM == itemProfile.itemCode) toggle->SetIsOnWithoutNotify(true);
}

void ProfileFrameSelector::OnEnable() {
    MarkWhenUsed();
    // The lock is only ever hidden here, so the row has to be built with it showing.
    if (objLock && itemProfile.CheckUnlock()) objLock->SetActive(false);
}

void ProfileFrameSelector::MarkWhenUsed() {
    if (DataCenter::playerInfo.costumeProfile.FEM != itemProfile.itemCode) return;
    if (auto* editor = engine::GameObject::FindObjectOfType<FrameProfileDisplayer>()) editor->SetUsedSign(transform(), false);
}

void ProfileFrameSelector::ShowPendingChosen() {
    auto* editor = engine::GameObject::FindObjectOfType<FrameProfileDisplayer>();
    // The pending frame can differ from the saved one, so it is read from the picker's profileTemp
    // and not from the player record.
    ImagePickerAndCroper* picker = editor ? editor->pickerAndCroper.Get() : nullptr;
    engine::Transform* rows = transform()->parent();
    if (!picker || !rows) return;
    // The rows are siblings under one parent; a child without this component or without a toggle
    // is passed over.
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* row = rows->GetChild(i)->gameObject()->GetComponent<ProfileFrameSelector>();
        if (row && row->toggle && row->itemProfile.itemCode == picker->profileTemp.FEM) row->toggle->SetIsOnWithoutNotify(true);
    }
}

void ProfileFrameSelector::BtnAction_SelectFrame(bool on) {
    menu::Click();
    if (!on) return;
    if (!itemProfile.CheckUnlock()) {
        // Not previewed, and not left looking chosen either: the pending frame's row is on again.
        if (toggle) toggle->SetIsOnWithoutNotify(false);
        ShowPendingChosen();
        friends::Popup(itemProfile.requireInfo);
        return;
    }
    if (FrameProfileDisplayer::DPreviewFrame) FrameProfileDisplayer::DPreviewFrame(itemProfile, transform());
}
