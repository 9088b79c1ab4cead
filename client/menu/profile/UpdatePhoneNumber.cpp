/*
 * Takes a phone number through two matching entries, registers it, and then writes a record for
 * the player. The confirm step opens the second panel, the reconfirm step compares the inputs, and
 * Save chains phone::Register and phone::Write, so the record is written only after registration
 * succeeds. _flag spans that whole chain, and the handle to the panel is tested in the callbacks
 * because it may close in between.
 */
#include "client/menu/profile/UpdatePhoneNumber.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/PhoneCalls.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"

std::function<void()> UpdatePhoneNumber::onChangePhoneEvent;

void UpdatePhoneNumber::Start() {
    // Sets both buttons from the text already in the inputs; a missing input counts as empty and
    // disables its button.
    OnChangeInput(inputNoHP ? inputNoHP->text() : std::string());
    OnChangeInputReConfirm(inputConfirmNoHP ? inputConfirmNoHP->text() : std::string());
}

void UpdatePhoneNumber::OnChangeInput(const std::string& text) {
    if (btnConfirm) btnConfirm->interactable = !text.empty();
}

void UpdatePhoneNumber::OnChangeInputReConfirm(const std::string& text) {
    if (btnReconfirm) btnReconfirm->interactable = !text.empty();
}

void UpdatePhoneNumber::BtnAction_Confirm() {
    menu::Click();
    if (panelReConfirm) panelReConfirm->SetActive(true);
    // Emptied on each pass, so the number has to be typed again after a return to the first step.
    if (inputConfirmNoHP) inputConfirmNoHP->SetText("");
}

void UpdatePhoneNumber::BtnAction_ReConfirm() {
    menu::Click();
    if (!inputNoHP || !inputConfirmNoHP) return;
    const std::string number = inputNoHP->text();
    // The comparison is exact, character by character: "0812 3" and "08123" do not match. A
    // mismatch goes back to the first step and keeps the first input for correction.
    if (number != inputConfirmNoHP->text()) {
        friends::Popup("Nomor HP tidak sama, silahkan periksa kembali nomor HP kamu.");
        inputConfirmNoHP->SetText("");
        if (panelReConfirm) panelReConfirm->SetActive(false);
        return;
    }
    // Set before Save starts its asynchronous calls, so a further tap returns here instead of
    // registering the number twice.
    if (_flag) return;
    _flag = true;
    Save(number);
}

void UpdatePhoneNumber::Save(const std::string& number) {
    friends::Wait(true);
    engine::Handle<UpdatePhoneNumber> self(this);
    phone::Register(
        number, true,
        [self, number] {
            // If the panel has closed by now, no record is written and only the wait state is
            // ended.
            if (!self) return friends::Wait(false);
            const std::string current = DataCenter::playerInfo.phoneData.crrNumber;
            // Without a current number the new one goes into the record alone and is in force at
            // once. Otherwise the record keeps the current number and carries the new one as
            // pending, and the filled newNumber selects the message about the waiting days below.
            const PhoneData record = current.empty() ? phone::Record(number) : phone::Record(current, number);
            phone::Write(engine::Handle<engine::Component>(self.Get()), record, [self, record] {
                friends::Wait(false);
                if (record.newNumber.empty())
                    friends::Popup("Nomor handphone berhasil diperbarui.");
                else
                    friends::Popup(fmt::format("Permintaan ubah nomor handphone berhasil,nomor kamu akan berubah dalam waktu {} hari",
                                               DataCenter::Config().phoneChangeDuration));
                // Runs before the test of self, so the opener is told of the saved number even if
                // this panel has gone.
                if (onChangePhoneEvent) onChangePhoneEvent();
                AnalyticEventModel::SendProfileTrackerData("ProfilePhone", record.crrNumber);
                if (!self) return;
                self->_flag = false;
                self->BtnAction_Kembali();
            });
        },
        [self] {
            // Registration failed: the panel stays open with its inputs, and clearing the flag
            // allows another try.
            friends::Wait(false);
            if (self) self->_flag = false;
        });
}

void UpdatePhoneNumber::BtnAction_Kembali() {
    menu::Click();
    ReleaseSelf();
}

void UpdatePhoneNumber::ReleaseSelf() {
    // An instance the catalogue does not release is destroyed directly, so the panel goes away in
    // either case.
    if (!content::TemplateCatalog::Main().ReleaseInstance(gameObject())) engine::GameObject::Destroy(gameObject());
}
