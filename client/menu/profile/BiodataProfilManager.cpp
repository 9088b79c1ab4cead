#include "client/menu/profile/BiodataProfilManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/UpdateDisplayName.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

void BiodataProfilManager::Start() {
    _isDoneInstantiate = true;
    if (txtEmail) txtEmail->SetText(friends::Outside(DataCenter::playerInfo.playerEmail));
    if (txtNama) txtNama->SetText(friends::Outside(DataCenter::playerInfo.playerDisplayName));
}

void BiodataProfilManager::BtnAction_EditNama() {
    menu::Click();
    const PlayerInfo& player = DataCenter::playerInfo;
    if (!player.IsCanChangeNickname()) {
        const engine::DateTime end = engine::DeviceClock::ToLocal(
            TemporaryData::Timestamp2Date(player.punishmentData.blockDurationIGN).WithKind(engine::DateTimeKind::Utc));
        friends::Popup("Ops, nickname kamu sebelumnya melanggar aturan, kamu baru dapat mengganti nickname setelah tanggal : \n" +
                       end.ToString("MM/dd/yyyy HH:mm:ss"));
        return;
    }
    OpenEditor(refUpdateNama, txtNama);
}

void BiodataProfilManager::BtnAction_EditEmail() {
    menu::Click();
    OpenEditor(refUpdateEmail, txtEmail);
}

void BiodataProfilManager::OpenEditor(const std::string& key, engine::Handle<ui::Text> text) {
    if (!_isDoneInstantiate) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    MenuTemplateLoader::CreateGuarded(key, connector ? connector->canvasRootParent.Get() : nullptr, this,
                                      &BiodataProfilManager::_isDoneInstantiate,
                                      [text](BiodataProfilManager&, engine::GameObject* editor) {
                                          if (auto* update = editor->GetComponent<UpdateDisplayName>()) update->InitialText(text.Get());
                                      });
}
