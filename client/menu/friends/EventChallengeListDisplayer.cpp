/*
 * Shows one challenge event once its artwork has arrived and passes the event to the tier list on
 * a click. SetAttribut finds the event data and starts the load, whose completion fills in the
 * name and icon. The loaded asset is given back in ReleaseAsset, reached from the menu's release
 * broadcast or from OnDestroy, whichever comes first.
 */
#include "client/menu/friends/EventChallengeListDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/friends/PropertyListChallengeDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void EventChallengeListDisplayer::Start() {
    engine::Handle<EventChallengeListDisplayer> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void EventChallengeListDisplayer::OnDestroy() { ReleaseAsset(); }

void EventChallengeListDisplayer::SetAttribut(const std::string& eventID, engine::GameObject* propertyPanel) {
    if (propertyPanel) _propertyPanel = propertyPanel->GetComponent<PropertyListChallengeDisplayer>();
    // An unknown id ends here with a warning: no load is started, so nothing in this class
    // activates the row.
    auto it = DataCenter::eventDataList.find(eventID);
    if (it == DataCenter::eventDataList.end()) {
        engine::Log::Warning("EventChallengeListDisplayer: no event " + eventID);
        return;
    }
    _eventUnit = it->second;
    _load = content::ContentCatalog::Main().LoadAssetAsync<GeneralEventContent>(eventID);
    engine::Handle<EventChallengeListDisplayer> self(this);
    _load->OnCompleted([self](engine::AsyncOperation& op) {
        EventChallengeListDisplayer* live = self.Get();
        // The row may have been destroyed, or ReleaseAsset may have reset _load, before the load
        // completes; a late result is then dropped.
        if (op.Status() != engine::AsyncStatus::Succeeded || !live || !live->_load || !live->_load->Result()) return;
        live->_eventContent = live->_load->Result();
        auto game = DataCenter::gameDatabase.find(live->_eventUnit.gameID);
        if (live->txtGameName && game != DataCenter::gameDatabase.end())
            live->txtGameName->SetText(GameDatabaseEntry::GetText(game->second, GameDatabaseEntry::KEY_GAME_NAME));
        if (live->iconListGame) live->iconListGame->sprite = live->_eventContent->iconGameList.key;
        // Activated last, so the row appears with its name and icon already set.
        live->gameObject()->SetActive(true);
    });
}

void EventChallengeListDisplayer::ReleaseAsset() {
    // The catalog is asked first whether the load still counts as live, so one it has already
    // dropped is not released again.
    if (_load && content::ContentCatalog::Main().LiveLoadCount(_eventUnit.eventID) > 0) content::ContentCatalog::Main().Release(_load);
    _load.reset();
    _eventContent.reset();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    // With the handles reset, a second call finds nothing left to release or remove.
    _releaseHandle = 0;
}

void EventChallengeListDisplayer::BtnAction_DetailEvent() {
    menu::Click();
    if (_propertyPanel) _propertyPanel->SetPropertyUnit(_eventUnit);
}
