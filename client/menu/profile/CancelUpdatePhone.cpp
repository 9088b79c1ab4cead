/*
 * Shows the current and the requested number and withdraws the request on a press. The requested
 * number is released first, and the record is written with the current number only after that
 * succeeds; then the opener's callback runs and the panel closes itself.
 */
#include "client/menu/profile/CancelUpdatePhone.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/PhoneCalls.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

std::function<void()> CancelUpdatePhone::onChangePhoneEvent;

void CancelUpdatePhone::Start() {
    const PhoneData& phone = DataCenter::playerInfo.phoneData;
    if (txtNomorOld) txtNomorOld->SetText(friends::Outside(phone.crrNumber));
    if (txtNomorNew) txtNomorNew->SetText(friends::Outside(phone.newNumber));
}

void CancelUpdatePhone::BtnAction_BatalGanti() {
    menu::Click();
    if (_onChange) return;
    _onChange = true;
    friends::Wait(true);
    // Copied because both later steps need the numbers as they were at the press.
    const PhoneData phone = DataCenter::playerInfo.phoneData;
    engine::Handle<CancelUpdatePhone> self(this);
    phone::Register(
        phone.newNumber, false,
        [self, phone] {
            if (!self) return friends::Wait(false);
            phone::Write(engine::Handle<engine::Component>(self.Get()), phone::Record(phone.crrNumber), [self] {
                friends::Wait(false);
                friends::Popup("Pergantian nomor handphone berhasil dibatalkan.");
                // Runs before the test of the panel, so the phone row is redrawn even if the panel
                // was closed meanwhile.
                if (onChangePhoneEvent) onChangePhoneEvent();
                if (!self) return;
                self->_onChange = false;
                self->BtnAction_Kembali();
            });
        },
        [self] {
            friends::Wait(false);
            // After a failed release the panel stays open, and clearing the flag lets the player
            // try again.
            if (self) self->_onChange = false;
        });
}

void CancelUpdatePhone::BtnAction_Kembali() {
    menu::Click();
    // An object that the catalog does not take back as its own instance is destroyed directly.
    if (!content::TemplateCatalog::Main().ReleaseInstance(gameObject())) engine::GameObject::Destroy(gameObject());
}
