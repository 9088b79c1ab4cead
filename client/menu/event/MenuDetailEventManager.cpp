/*
 * Holds what the event pages share. SetPropertyUnit fills the tier rows and writes the event into
 * TemporaryData::eventPropertyOnScore; the tutorial button and EnterGameScene later read the
 * current game from that record. SetPropertyUnit must therefore run before either of them is used.
 * OnEnable claims the shared back button each time the page is shown.
 */
#include "client/menu/event/MenuDetailEventManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <nlohmann/json.hpp>

namespace {

// Returns a pointer into the game database, valid only while that entry stays there, or null with
// a warning when the game is unknown.
const Json* GameEntry(const std::string& gameID) {
    auto it = DataCenter::gameDatabase.find(gameID);
    if (it != DataCenter::gameDatabase.end()) return &it->second;
    engine::Log::Warning("MenuDetailEventManager: no game " + gameID + " in the game database");
    return nullptr;
}

} // namespace

// The exit is a static function, so the pop-up can run it without holding a page. Pages that start
// later store the same function again.
void MenuDetailEventManager::Start() { EventPropertyDuelDisplayer::_exitSceneAction = &MenuDetailEventManager::EnterGameScene; }

void MenuDetailEventManager::OnEnable() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    engine::Handle<MenuDetailEventManager> self(this);
    connector->SetButtonBack([self] {
        if (self) self->BtnAction_Back();
    });
    if (connector->imgPanelUpCurrency) connector->imgPanelUpCurrency->SetEnabled(false);
}

void MenuDetailEventManager::BtnAction_Back() {
    menu::Click();
    gameObject()->SetActive(false);
}

void MenuDetailEventManager::SetPropertyUnit(const EventStructureUnit& eventUnit) {
    auto tiers = DataCenter::eventPropertyData.find(eventUnit.eventPropertyRefId);
    const std::vector<PropertyEventUnit>* list = tiers != DataCenter::eventPropertyData.end() ? &tiers->second.propertyData : nullptr;
    if (!list) engine::Log::Warning("MenuDetailEventManager: no prize tiers under " + eventUnit.eventPropertyRefId);
    // A list shorter than the page's rows fills what there is and hides the rest.
    for (size_t i = 0; i < propertyUnit.size(); ++i) {
        // With two tiers and three rows, rows 0 and 1 are filled and row 2 is hidden. Without a
        // tier list every row is hidden.
        UnitEventProperty* row = propertyUnit[i].Get();
        if (!row) continue;
        const bool filled = list && i < list->size();
        row->gameObject()->SetActive(filled);
        if (filled) row->SetPropertyUnit((*list)[i]);
    }
    // The event becomes current even when its tiers or its game were not found; a missing game
    // only leaves the name empty.
    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    record.eventStructure = eventUnit;
    const Json* game = GameEntry(eventUnit.gameID);
    record.gameName = game ? GameDatabaseEntry::GetText(*game, GameDatabaseEntry::KEY_GAME_NAME) : std::string();
    if (txtGameName) txtGameName->SetText(record.gameName);
}

void MenuDetailEventManager::BtnAction_GotoSlotGame() {
    if (auto* controller = engine::GameObject::FindObjectOfType<MenuSceneV2Manager>()) controller->BtnAction_SlotGame();
}

void MenuDetailEventManager::BtnAction_OpenTutorial() {
    menu::Click();
    // CreateGuarded receives this same flag, so taps during creation still click but start no
    // second tutorial.
    if (!_flag) return;
    const Json* game = GameEntry(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    const std::string key = game ? GameDatabaseEntry::GetText(*game, GameDatabaseEntry::KEY_TUTORIAL_ID) : std::string();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // An unknown game and a game without a tutorial both end here with an empty key.
    if (key.empty() || !connector) return;
    MenuTemplateLoader::CreateGuarded(key, connector->canvasRootParent.Get(), this, &MenuDetailEventManager::_flag, nullptr);
}

// Depends only on the shared record. An unknown game returns before anything is released, so the
// menu stays usable.
void MenuDetailEventManager::EnterGameScene() {
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    const Json* game = GameEntry(record.eventStructure.gameID);
    if (!game) return;
    // The delay is stored and the menu's assets are given back before the loading screen is asked
    // for the game scene.
    TemporaryData::delayLoadingScene = GameDatabaseEntry::GetLoadingDelay(GameDatabaseEntry::IsPortraitScreen(*game));
    menu::ReleaseMenuReferences();
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->OpenLoadingScreen(DataCenter::GetSceneGameName(record.eventStructure.gameID), true);
}
