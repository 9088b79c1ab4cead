/*
 * Fills the home tab from the schedule kept in DataCenter and leads from it to the all-games
 * panel. Awake shuffles the event list before Start walks it, so the cards are created in the new
 * order. Special banners are built either straight from memory or after the schedule has been
 * requested again, and both ways end in BuildSpecialEvents. The all-games button and a
 * directOpenGameAll set before Start reach the same handler, which hides this tab and shows the
 * panel.
 */
#include "client/menu/event/MenuMainGameManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/menu/event/MenuAllGeneralEventManager.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/menu/special/SpecialEventListDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace {
constexpr const char* kOpenAllGames = "BtnAction_AllGeneralGame";
}

// Start later asks for this action by name through Invoke, so it must be registered under the same
// constant.
MenuMainGameManager::MenuMainGameManager() { DefineInvokable(kOpenAllGames, [this] { BtnAction_AllGeneralGame(); }); }

// The card order changes on every visit.
void MenuMainGameManager::Awake() { DataCenter::eventScheduleZeltoV2.ShuffleEvent(); }

void MenuMainGameManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(TAB_MENU::HOME);
    if (!DataCenter::newBrandPlacements.brandList.empty()) DataCenter::newBrandPlacements.SetCurrentBrandContent(0);
}

void MenuMainGameManager::Start() {
    const auto& events = DataCenter::eventScheduleZeltoV2.generalEventList;
    if (contentGeneralEventParent && generalEventTemplate.IsValid()) {
        for (const std::string& id : events) {
            engine::GameObject* card = generalEventTemplate.Instantiate(contentGeneralEventParent.Get());
            // A null card, or one without the displayer component, is passed over and the loop
            // goes on to the next id.
            if (auto* displayer = card ? card->GetComponent<GeneralGameListDisplayer>() : nullptr)
                displayer->SetAttribut(id, false);
        }
    }
    if (generalEventArrow) generalEventArrow->SetContent(static_cast<int>(events.size()));
    if (DataCenter::eventScheduleZeltoV2.IsAvailableSpecialEvent()) {
        if (objSpecialEventContent) objSpecialEventContent->SetActive(true);
        // The flag is used up here, so the next home tab to start goes through the out-of-date
        // check instead.
        if (TemporaryData::IsFirstLoadedEventData) {
            // Sign-in has just read the schedule.
            TemporaryData::IsFirstLoadedEventData = false;
            BuildSpecialEvents();
        } else if (DataCenter::eventScheduleZeltoV2.CheckAllOutDateEventSpecial()) {
            ReloadSchedule();
        } else {
            BuildSpecialEvents();
        }
    }
    // Cleared before the call, so one request opens the panel once. The 0.1 delay lets Start
    // finish before the handler deactivates this object.
    if (directOpenGameAll) {
        directOpenGameAll = false;
        Invoke(kOpenAllGames, 0.1f);
    }
}

// Adds banners without removing earlier ones, so it has to run once per tab; the branches in Start
// exclude each other for that reason.
void MenuMainGameManager::BuildSpecialEvents() {
    const auto& specials = DataCenter::eventScheduleZeltoV2.specialEventContent;
    if (contentSpecialEventParent && specialEventTemplate.IsValid()) {
        for (const EventSpecialStructureData& entry : specials) {
            // Inactive entries stay in the schedule but get no banner.
            if (!entry.statusActive) continue;
            engine::GameObject* banner = specialEventTemplate.Instantiate(contentSpecialEventParent.Get());
            if (auto* displayer = banner ? banner->GetComponent<SpecialEventListDisplayer>() : nullptr) displayer->SetAttribut(entry);
        }
    }
    if (specialEventArrow) specialEventArrow->SetContent(static_cast<int>(specials.size()));
}

void MenuMainGameManager::ReloadSchedule() {
    if (objLoadingSpecialEvent) objLoadingSpecialEvent->SetActive(true);
    engine::Handle<MenuMainGameManager> self(this);
    // Both outcomes of the request share this ending, so a failed request still builds the row
    // from the schedule in memory. The tab may be destroyed before the answer comes, hence the
    // handle.
    const auto done = [self] {
        if (!self) return;
        self->BuildSpecialEvents();
        if (self->objLoadingSpecialEvent) self->objLoadingSpecialEvent->SetActive(false);
    };
    backend::Client().GetTitleData(
        backend::GetTitleDataRequest{.keys = std::vector<std::string>{CONSTANT_VARIABLE::KEY_TITLE_SCHEDULE}},
        [done](const backend::GetTitleDataResult& result) {
            // A missing key gives null here and skips the parse without a warning; the row is then
            // built from the old schedule.
            const std::string* text = result.data.Find(CONSTANT_VARIABLE::KEY_TITLE_SCHEDULE);
            std::string error;
            // An unreadable answer leaves the schedule in memory.
            if (text && !ParseGameScheduleList(*text, DataCenter::eventScheduleZeltoV2, &error))
                engine::Log::Warning("MenuMainGameManager: " + error);
            done();
        },
        [done](const backend::BackendError&) { done(); });
}

void MenuMainGameManager::BtnAction_AllGeneralGame() {
    menu::Click();
    gameObject()->SetActive(false);
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    // A panel created by an earlier click is only switched on again, without a new
    // InitialEventList.
    if (connector->CanvasAllGeneralEvent) {
        connector->CanvasAllGeneralEvent->SetActive(true);
        return;
    }
    // A second click while the panel is still being created stops here, so two panels are not
    // made.
    if (!_isDoneInstantiate) return;
    engine::Handle<MenuUIConnector> holder(connector);
    MenuTemplateLoader::CreateGuarded(
        AddressLocationMenu::locPrefabAllGeneralEvent, connector->canvasRootParent.Get(), this,
        &MenuMainGameManager::_isDoneInstantiate,
        [holder](MenuMainGameManager&, engine::GameObject* panel) {
            // Storing the panel in the connector is what makes later clicks take the short way
            // above. The connector is checked again because it may have gone during the creation.
            if (MenuUIConnector* live = holder.Get()) live->CanvasAllGeneralEvent = panel;
            if (auto* manager = panel->GetComponent<MenuAllGeneralEventManager>()) manager->InitialEventList();
        },
        // Without the panel the home tab comes back.
        [](MenuMainGameManager& home) { home.gameObject()->SetActive(true); });
}
