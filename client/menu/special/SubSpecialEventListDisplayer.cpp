/*
 * Shows one sub-event as a row and opens its detail page on a press. SetAttribut starts it: it
 * looks the event up, fills the end panel and date through OnEnable, and begins an asynchronous
 * artwork load. OnArtworkLoaded then sets the icon, activates the row and asks the backend for the
 * player's rank. Callbacks hold an engine::Handle instead of a bare pointer, because the row can
 * be destroyed while a load or request is still running.
 */
#include "client/menu/special/SubSpecialEventListDisplayer.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/special/MenuDetailSpecialEventManager.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void SubSpecialEventListDisplayer::Start() {
    engine::Handle<SubSpecialEventListDisplayer> self(this);
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
}

// Runs on activation and again from SetAttribut, since an activation can come before an event is
// set; the empty ID then makes it return without touching the panel or the date.
void SubSpecialEventListDisplayer::OnEnable() {
    const EventScheduleZeltoV2& schedule = DataCenter::eventScheduleZeltoV2;
    const std::string& id = _eventUnit.eventID;
    if (id.empty() || !schedule.IsContainEventSchedule(id)) return;
    if (panelEventEnd)
        panelEventEnd->SetActive(EventScheduleZeltoV2::IsEndEvent(TemporaryData::Timestamp2Date(schedule.GetEndDateEvent(id))));
    if (txtFutureDate) txtFutureDate->SetText(fmt::format(FORMAT_TIME_END, schedule.GetFutureDate(id)));
}

void SubSpecialEventListDisplayer::OnDestroy() { ReleaseAsset(); }

void SubSpecialEventListDisplayer::SetAttribut(const std::string& eventId) {
    auto it = DataCenter::eventDataList.find(eventId);
    if (it == DataCenter::eventDataList.end()) {
        // Title data names a member that is no event: nothing to show.
        engine::Log::Warning("SubSpecialEventListDisplayer: no event " + eventId);
        gameObject()->SetActive(false);
        return;
    }
    _eventUnit = it->second;
    OnEnable();
    _load = content::ContentCatalog::Main().LoadAssetAsync<SpecialEventContent>(eventId);
    engine::Handle<SubSpecialEventListDisplayer> self(this);
    _load->OnCompleted([self](engine::AsyncOperation& op) {
        if (op.Status() == engine::AsyncStatus::Succeeded && self) self->OnArtworkLoaded();
    });
}

void SubSpecialEventListDisplayer::OnArtworkLoaded() {
    // ReleaseAsset may have reset _load by the time this runs, so both the handle and its result
    // are checked.
    if (!_load || !_load->Result()) return;
    _eventContent = _load->Result();
    if (iconListGame) iconListGame->sprite = _eventContent->iconGameList.key;
    gameObject()->SetActive(true);
    PlayerInfo::CounterTable& ranks = DataCenter::playerInfo.rankLeaderboardPlayer;
    // Only a leaderboard already in the rank table is asked for. Its stored rank goes to 0 first,
    // so an old value does not pass for the current one while the request runs or after it fails.
    if (auto rank = ranks.find(_eventUnit.leaderboardID); rank != ranks.end()) {
        rank->second = 0;
        RequestOwnRank();
    }
}

void SubSpecialEventListDisplayer::RequestOwnRank() {
    engine::Handle<SubSpecialEventListDisplayer> self(this);
    // Captured by value, so a reply that arrives after the row is gone can still store the rank;
    // only the label needs the live row.
    const std::string statistic = _eventUnit.leaderboardID;
    backend::Client().GetLeaderboardAroundPlayer(
        backend::GetLeaderboardAroundPlayerRequest{.statisticName = statistic,
                                                   .playFabId = DataCenter::playerInfo.playfabID,
                                                   .maxResultsCount = 1},
        [self, statistic](const backend::GetLeaderboardResult& result) {
            if (result.leaderboard.empty()) return;
            // Positions count from 0: position 0 is shown as rank 1, position 41 as rank 42.
            const int rank = result.leaderboard.front().position + 1;
            DataCenter::playerInfo.rankLeaderboardPlayer[statistic] = rank;
            if (self && self->txtMyRank) self->txtMyRank->SetText(std::to_string(rank));
        },
        [](const backend::BackendError&) {});
}

// Can run twice, from the menu's release delegate and from OnDestroy: the first run clears _load
// and _releaseHandle, so the second finds nothing to give back or remove.
void SubSpecialEventListDisplayer::ReleaseAsset() {
    if (_load && content::ContentCatalog::Main().LiveLoadCount(_eventUnit.eventID) > 0) content::ContentCatalog::Main().Release(_load);
    _load.reset();
    _eventContent.reset();
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _releaseHandle = 0;
}

void SubSpecialEventListDisplayer::BtnAction_DetailEvent() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasDetailSpecialEvent) {
        SetUpPage(connector->CanvasDetailSpecialEvent.Get());
        return;
    }
    if (!_isDoneInstantiate) return;
    engine::Handle<MenuUIConnector> holder(connector);
    MenuTemplateLoader::CreateGuarded(AddressLocationMenu::locPrefabSpecialEventDetail, connector->canvasRootParent.Get(), this,
                                      &SubSpecialEventListDisplayer::_isDoneInstantiate,
                                      [holder](SubSpecialEventListDisplayer& row, engine::GameObject* page) {
                                          // Stored on the connector, so that a later press takes
                                          // the branch above and reuses the page.
                                          if (MenuUIConnector* live = holder.Get()) live->CanvasDetailSpecialEvent = page;
                                          row.SetUpPage(page);
                                      });
}

void SubSpecialEventListDisplayer::SetUpPage(engine::GameObject* page) {
    auto* detail = page ? page->GetComponent<MenuDetailSpecialEventManager>() : nullptr;
    if (!detail) return;
    // The detail page gets its data before the category page is hidden; a page without the manager
    // returns earlier and leaves the category page showing.
    detail->SetEventDetail(_eventContent, _eventUnit);
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get(); connector && connector->CanvasCategorySpecialEvent)
        connector->CanvasCategorySpecialEvent->SetActive(false);
}
