/*
 * Takes one game card from an event id to an open detail page. SetAttribut copies the event and
 * starts the artwork load, OnArtworkLoaded fills and shows the card, and a tap hands event and
 * artwork to a single detail page that the cards share through MenuUIConnector. The load is held
 * until ReleaseAsset, which runs on the menu's release broadcast or when the card is destroyed.
 */
#include "client/menu/event/GeneralGameListDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/MenuDetailGeneralEventManager.hpp"
#include "client/menu/onboarding/OnBoardingButton.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <nlohmann/json.hpp>
#include "platform/ui/Text.hpp"

void GeneralGameListDisplayer::Start() {
    engine::Handle<GeneralGameListDisplayer> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

void GeneralGameListDisplayer::OnDestroy() { ReleaseAsset(); }

void GeneralGameListDisplayer::SetAttribut(const std::string& eventId, bool isPanelAllGeneralGame) {
    _isPanelAllGeneralGame = isPanelAllGeneralGame;
    auto it = DataCenter::eventDataList.find(eventId);
    // An unknown id starts no load, so the card keeps its inactive state.
    if (it == DataCenter::eventDataList.end()) {
        engine::Log::Warning("GeneralGameListDisplayer: no event " + eventId);
        return;
    }
    _eventUnit = it->second;
    _load = content::ContentCatalog::Main().LoadAssetAsync<GeneralEventContent>(eventId);
    // The load can finish after the card was destroyed, so the callback goes through a handle. On
    // failure nothing is called and the card stays hidden.
    engine::Handle<GeneralGameListDisplayer> self(this);
    _load->OnCompleted([self](engine::AsyncOperation& op) {
        if (op.Status() == engine::AsyncStatus::Succeeded && self) self->OnArtworkLoaded();
    });
}

void GeneralGameListDisplayer::OnArtworkLoaded() {
    // ReleaseAsset may have dropped the load before its completion arrived; there is then nothing
    // to show.
    if (!_load || !_load->Result()) return;
    _eventContent = _load->Result();
    // A game missing from the database gives an empty name, but the card is still shown with its
    // icon.
    auto game = DataCenter::gameDatabase.find(_eventUnit.gameID);
    const std::string name =
        game != DataCenter::gameDatabase.end() ? GameDatabaseEntry::GetText(game->second, GameDatabaseEntry::KEY_GAME_NAME) : "";
    if (txtGameName) txtGameName->SetText(name);
    if (iconListGame) iconListGame->sprite = _eventContent->iconGameList.key;
    // The tour's second step points at the on-boarding game in the all-games panel.
    if (name == DataCenter::eventScheduleZeltoV2.onBoardingGame && _isPanelAllGeneralGame &&
        !DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete) {
        // The card is still inactive here, so the search has to include inactive objects.
        if (auto* button = gameObject()->GetComponentInChildren<ui::Button>(true)) {
            auto* marker = button->gameObject()->AddComponent<OnBoardingButton>();
            marker->onBoardingId = "onBoarding2";
        }
    }
    gameObject()->SetActive(true);
}

void GeneralGameListDisplayer::ReleaseAsset() {
    // After a reset of the catalogue (a new run) there is nothing left to give back.
    if (_load && content::ContentCatalog::Main().LiveLoadCount(_eventUnit.eventID) > 0) content::ContentCatalog::Main().Release(_load);
    // Clearing the load and the listener id makes a second call harmless, as happens when the
    // broadcast is followed by OnDestroy.
    _load.reset();
    _eventContent.reset();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

void GeneralGameListDisplayer::BtnAction_DetailEvent() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    // The page exists once it has been opened from some card; it is then refilled for this event
    // instead of being created again.
    if (connector->CanvasDetailGeneralEvent) {
        SetUpPage(connector->CanvasDetailGeneralEvent.Get());
        return;
    }
    // The flag is false while this card's page is being created, so a second tap does not start
    // another one.
    if (!_isDoneInstantiate) return;
    // Creation may outlast the connector, so it is held by handle and checked before the new page
    // is stored in it.
    engine::Handle<MenuUIConnector> holder(connector);
    MenuTemplateLoader::CreateGuarded(AddressLocationMenu::locPrefabGeneralEventDetail, connector->canvasRootParent.Get(), this,
                                      &GeneralGameListDisplayer::_isDoneInstantiate,
                                      [holder](GeneralGameListDisplayer& card, engine::GameObject* page) {
                                          if (MenuUIConnector* live = holder.Get()) live->CanvasDetailGeneralEvent = page;
                                          card.SetUpPage(page);
                                      });
}

void GeneralGameListDisplayer::SetUpPage(engine::GameObject* page) {
    auto* detail = page ? page->GetComponent<MenuDetailGeneralEventManager>() : nullptr;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!detail || !connector) return;
    // The detail page is filled and shown before the screen the player came from is hidden. If the
    // page lacks its manager, the early return leaves that screen visible.
    detail->SetEventDetail(_eventContent, _eventUnit, _isPanelAllGeneralGame);
    engine::Handle<engine::GameObject>& from = _isPanelAllGeneralGame ? connector->CanvasAllGeneralEvent : connector->CanvasMainMenuEvent;
    if (from) from->SetActive(false);
}
