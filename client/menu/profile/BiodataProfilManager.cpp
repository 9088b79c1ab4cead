/*
 * Shows the player's name, e-mail and phone number and opens the panels that change them. The
 * phone row is drawn from the phone data in DataCenter: no request, a request still waiting, or
 * one that is due. A due request is applied from within the drawing, and the row is then drawn
 * again from the new record. The panels report back through static callbacks that lead to the same
 * redraw. Opening any of the panels shares one flag, so a press during a creation is ignored.
 */
#include "client/menu/profile/BiodataProfilManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/CancelUpdatePhone.hpp"
#include "client/menu/profile/ProfileBlockDate.hpp"
#include "client/menu/profile/PhoneCalls.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"
#include "client/menu/profile/UpdatePhoneNumber.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"

#include <fmt/format.h>
#include "platform/ui/Text.hpp"

void BiodataProfilManager::Start() {
    _isDoneInstantiate = true;
    if (txtEmail) txtEmail->SetText(friends::Outside(DataCenter::playerInfo.playerEmail));
    if (txtNama) txtNama->SetText(friends::Outside(DataCenter::playerInfo.playerDisplayName));
    UpdatePhoneInfo();
}

void BiodataProfilManager::BtnAction_EditNama() {
    menu::Click();
    const PlayerInfo& player = DataCenter::playerInfo;
    // A blocked player gets the end date of the block in a popup, and no editor is created.
    if (!player.IsCanChangeNickname()) {
        friends::Popup("Ops, nickname kamu sebelumnya melanggar aturan, kamu baru dapat mengganti nickname setelah tanggal : \n" +
                       ProfileBlockDate(player.punishmentData.blockDurationIGN));
        return;
    }
    OpenEditor(refUpdateNama, txtNama);
}

void BiodataProfilManager::BtnAction_EditEmail() {
    menu::Click();
    OpenEditor(refUpdateEmail, txtEmail);
}

// The flag is handed over as a member pointer so that CreateGuarded can hold it for the time of
// the creation. Without a connector the parent is null.
void BiodataProfilManager::OpenEditor(const std::string& key, engine::Handle<ui::Text> text) {
    if (!_isDoneInstantiate) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    MenuTemplateLoader::CreateGuarded(key, connector ? connector->canvasRootParent.Get() : nullptr, this,
                                      &BiodataProfilManager::_isDoneInstantiate,
                                      [text](BiodataProfilManager&, engine::GameObject* editor) {
                                          // The editor starts from the label's present text; a
                                          // template without UpdateDisplayName opens without it.
                                          if (auto* update = editor->GetComponent<UpdateDisplayName>()) update->InitialText(text.Get());
                                      });
}

// Can be called repeatedly, as it works from the stored data alone. An empty number shows as "--".
void BiodataProfilManager::UpdatePhoneInfo() {
    const PhoneData& phone = DataCenter::playerInfo.phoneData;
    if (txtNoHP) txtNoHP->SetText(phone.crrNumber.empty() ? "--" : friends::Outside(phone.crrNumber));
    if (!phone.onRequestChange) {
        if (txtStatusButton) {
            txtStatusButton->SetText("Ubah");
            txtStatusButton->color = _colorUbah;
        }
        if (txtInfoRequest) txtInfoRequest->SetText("");
        return;
    }
    if (txtStatusButton) {
        txtStatusButton->SetText("Batalkan");
        txtStatusButton->color = _colorBatal;
    }
    const engine::TimeSpan remaining = phone.GetDuration();
    // Zero counts as due. The row keeps its pending look until ApplyDueChange has finished and
    // draws it again.
    if (remaining.TotalMillisecondsInt() <= 0) {
        ApplyDueChange();
        return;
    }
    if (txtInfoRequest)
        txtInfoRequest->SetText(fmt::format("Pergantian nomor dalam {} hari - {}:{}:{}", remaining.Days(), remaining.Hours(),
                                            remaining.Minutes(), remaining.Seconds()));
}

// Makes the requested number the one in force in two steps: the old number is released on the
// register, and once that succeeds the record is written with the new number alone. If the release
// fails the record is untouched and the flag is cleared, so a later draw tries again.
void BiodataProfilManager::ApplyDueChange() {
    // One application at a time: a redraw meanwhile must not release and write again.
    if (_applying) return;
    _applying = true;
    friends::Wait(true);
    // A copy, unlike the references elsewhere in this class: the callbacks run later, when the
    // player's data may have changed, and both steps must speak of the same request.
    const PhoneData phone = DataCenter::playerInfo.phoneData;
    engine::Handle<BiodataProfilManager> self(this);
    phone::Register(
        phone.crrNumber, false,
        [self, phone] {
            if (!self) return friends::Wait(false);
            phone::Write(engine::Handle<engine::Component>(self.Get()), phone::Record(phone.newNumber), [self] {
                // The overlay and the popup do not belong to this row, so they are handled before
                // the test whether it still exists.
                friends::Wait(false);
                friends::Popup("Pergantian nomor handphone berhasil.");
                if (!self) return;
                // Cleared before the redraw, so that UpdatePhoneInfo is free to start another
                // application if the data calls for one.
                self->_applying = false;
                self->UpdatePhoneInfo();
            });
        },
        [self] {
            friends::Wait(false);
            if (self) self->_applying = false;
        });
}

void BiodataProfilManager::BtnAction_GantiNomor() {
    menu::Click();
    if (!_isDoneInstantiate) return;
    const PhoneData& phone = DataCenter::playerInfo.phoneData;
    if (phone.crrNumber.empty()) {
        const int required = DataCenter::Config().zeltoCoinPhoneReq;
        // The balance is asked for only when a first number is entered, not for a change or a
        // cancel. With 100 required, 99 is refused and 100 opens the panel.
        if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC) < required) {
            friends::Popup(fmt::format("Nomor handphone hanya bisa diisi jika saldo Zelto Coin kamu minimal {}", required));
            return;
        }
        OpenPhonePanel(refPanelChangePhone, false);
    } else {
        OpenPhonePanel(phone.onRequestChange ? refBatalHP : refPanelChangePhone, phone.onRequestChange);
    }
}

void BiodataProfilManager::OpenPhonePanel(const std::string& key, bool cancel) {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    MenuTemplateLoader::CreateGuarded(key, connector ? connector->canvasRootParent.Get() : nullptr, this,
                                      &BiodataProfilManager::_isDoneInstantiate,
                                      [cancel](BiodataProfilManager& row, engine::GameObject*) {
                                          // The callback is static and can outlive this row, so it
                                          // keeps a handle and does nothing once the row is gone.
                                          // Each opening replaces the callback of the one before.
                                          engine::Handle<BiodataProfilManager> target(&row);
                                          auto redraw = [target] {
                                              if (target) target->UpdatePhoneInfo();
                                          };
                                          if (cancel) CancelUpdatePhone::onChangePhoneEvent = redraw;
                                          else UpdatePhoneNumber::onChangePhoneEvent = redraw;
                                      });
}
