/*
 * Extends the shared event page with artwork, a practice start and a way back to the screen it was
 * opened from. SetEventDetail fills the page and remembers that origin, and BtnAction_Back reads
 * it. Matchmaking and practice use the same record in TemporaryData, so each entry sets the mode
 * it needs.
 */
#include "client/menu/event/MenuDetailGeneralEventManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/Image.hpp"

#include <nlohmann/json.hpp>

void MenuDetailGeneralEventManager::SetEventDetail(const std::shared_ptr<const GeneralEventContent>& content,
                                                   const EventStructureUnit& eventUnit, bool isAllGeneralPanel) {
    SetPropertyUnit(eventUnit);
    _isAllGeneralPanel = isAllGeneralPanel;
    // Resets the mode on each opening, since an earlier practice run leaves the record set to
    // practice.
    TemporaryData::eventPropertyOnScore.modeEvent = MODE_EVENT::matchmaking;
    // Without artwork the page still opens and keeps the sprites it already has.
    if (content) {
        if (iconGame) iconGame->sprite = content->iconGameList.key;
        if (bannerGame) bannerGame->sprite = content->bannerGameDetail.key;
    }
    gameObject()->SetActive(true);
}

void MenuDetailGeneralEventManager::BtnAction_Back() {
    // The base hides this page first; the origin is shown afterwards, so its OnEnable can bind the
    // back button last.
    MenuDetailEventManager::BtnAction_Back();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    engine::Handle<engine::GameObject>& back = _isAllGeneralPanel ? connector->CanvasAllGeneralEvent : connector->CanvasMainMenuEvent;
    if (back) back->SetActive(true);
}

void MenuDetailGeneralEventManager::BtnAction_Practice() {
    menu::Click();
    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    auto game = DataCenter::gameDatabase.find(record.eventStructure.gameID);
    if (game == DataCenter::gameDatabase.end()) {
        engine::Log::Warning("MenuDetailGeneralEventManager: no game " + record.eventStructure.gameID + " to practise");
        return;
    }
    // Orientation decides both the loading delay and the screen rotation, so it is read once and
    // kept in the record.
    record.isPortrait = GameDatabaseEntry::IsPortraitScreen(game->second);
    TemporaryData::delayLoadingScene = GameDatabaseEntry::GetLoadingDelay(record.isPortrait);
    // Practice runs without a ticket, so a token left from an earlier game is cleared before the
    // scene loads.
    record.tokenPlayEvent.clear();
    record.modeEvent = MODE_EVENT::practice;
    engine::Screen::SetOrientation(record.isPortrait ? engine::ScreenOrientation::Portrait
                                                     : engine::ScreenOrientation::LandscapeLeft);
    // The record is complete by now; references are released just before the scene change, as in
    // EnterGameScene.
    menu::ReleaseMenuReferences();
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->OpenLoadingScreen(DataCenter::GetSceneGameName(record.eventStructure.gameID), true);
}
