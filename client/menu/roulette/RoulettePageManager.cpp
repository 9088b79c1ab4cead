/*
 * Runs the roulette page from opening to closing, with two independent background jobs. One loads
 * the prize catalog into DataCenter and repeats until it succeeds. The other is a cycle:
 * CheckTimer counts down to the version time, FetchVersion then reads the title's record, and a
 * newer version leads back to CheckTimer. Replies can arrive after the page is gone, so the
 * callbacks that use it hold a handle and test it first.
 */
#include "client/menu/roulette/RoulettePageManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/gametask/RouletteTimer.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/menu/roulette/RouletteManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"

namespace {

constexpr const char* kCatalog = "roulette";

// Positive while the version time is still ahead, zero or negative once it is due: a version at
// 12:00 with the server at 11:30 leaves 30 minutes.
engine::TimeSpan UntilVersion() {
    return TemporaryData::Timestamp2Date(DataCenter::rouletteData.timestampVersion) - DataCenter::serverTime;
}

} // namespace

void RoulettePageManager::Awake() {
    _timer = GetComponent<RouletteTimer>();
    if (btnClose) menu::Bind(btnClose->onClick, this, &RoulettePageManager::ButtonActionClose);
}

void RoulettePageManager::Start() {
    // The flag is static and outlives the page, so a value left from an earlier page would block
    // spinning and closing here.
    OnSpinRoulette = false;
    menu::ShowMainCanvases(false);
    // Comes before RefreshQuotas, so the counts shown include what this check changes in the
    // player's record.
    DataCenter::playerInfo.CheckRoletteVersion();
    if (!DataCenter::catalogRoulette) LoadCatalog();
    if (rouletteBasic) rouletteBasic->SetActive(true);
    if (roulettePremium) roulettePremium->SetActive(false);
    RefreshQuotas();
    CheckTimer();
}

void RoulettePageManager::LoadCatalog() {
    prize::Wait(true);
    engine::Handle<RoulettePageManager> self(this);
    backend::Client().GetCatalogItems(
        backend::GetCatalogItemsRequest{.catalogVersion = std::string(kCatalog)},
        [](const backend::GetCatalogItemsResult& result) {
            DataCenter::Catalog catalog;
            // Filled locally and moved in whole, so the test in Start never takes a half-built
            // catalog for a loaded one. This callback needs no page, as it touches only shared
            // data.
            for (const auto& item : result.catalog) catalog.Set(item.itemId, item);
            DataCenter::catalogRoulette = std::move(catalog);
            prize::Wait(false);
        },
        [self](const backend::BackendError& error) {
            engine::Log::Warning("Catalog roulette cannot be read: " + error.errorMessage);
            // With the page alive the wait display stays up, since a retry follows; without it
            // nobody retries, so the display is taken down.
            if (self) self->StartCoroutine(self->EnumRetryCatalog());
            else prize::Wait(false);
        });
}

engine::Routine RoulettePageManager::EnumRetryCatalog() {
    co_await engine::WaitForSeconds(kCatalogRetrySeconds);
    LoadCatalog();
}

void RoulettePageManager::CheckTimer() {
    const engine::TimeSpan left = UntilVersion();
    if (left <= engine::TimeSpan::Zero()) {
        FetchVersion();
        return;
    }
    engine::Handle<RoulettePageManager> self(this);
    if (_timer)
        _timer->InitialTimer(left, [self] {
            if (self) self->FetchVersion();
        });
}

// _fetching keeps a second request from starting while one is open; both callbacks clear it, so a
// failed fetch can be repeated.
void RoulettePageManager::FetchVersion() {
    if (_fetching) return;
    _fetching = true;
    prize::Wait(true);
    engine::Handle<RoulettePageManager> self(this);
    backend::Client().GetTitleData(
        backend::GetTitleDataRequest{.keys = std::vector<std::string>{CONSTANT_VARIABLE::KEY_TITLE_ROULETTE}},
        [self](const backend::GetTitleDataResult& result) {
            // Lowered before the handle is tested, because the wait display must go even when the
            // page has.
            prize::Wait(false);
            if (!self) return;
            self->_fetching = false;
            const std::string* text = result.data.Find(CONSTANT_VARIABLE::KEY_TITLE_ROULETTE);
            RouletteData data;
            std::string why;
            if (!text || !jsonrecord::ParseRecord(*text, data, &why)) {
                engine::Log::Warning("rouletteData could not be read: " + (text ? why : std::string("missing")));
                prize::Popup(MSG_FETCH_FAILED);
                return;
            }
            DataCenter::rouletteData = data;
            // Without a newer version the cycle stops here: CheckTimer would find a version that
            // is still due and fetch again at once, without a pause.
            if (!DataCenter::playerInfo.CheckRoletteVersion()) {
                prize::Popup(MSG_RENEWING);
                return;
            }
            self->RefreshQuotas();
            self->CheckTimer();
        },
        [self](const backend::BackendError& error) {
            prize::Wait(false);
            if (self) self->_fetching = false;
            engine::Log::Warning("rouletteData could not be fetched: " + error.errorMessage);
            prize::Popup(MSG_FETCH_FAILED);
        });
}

void RoulettePageManager::RefreshQuotas() {
    for (const auto& wheel : {rouletteBasic, roulettePremium})
        if (RouletteManager* manager = wheel ? wheel->GetComponent<RouletteManager>() : nullptr) manager->RefreshQuota();
}

// Refused while a spin is open, as the wheel must still pay its prize. Otherwise the main canvases
// hidden in Start return before the page is released.
void RoulettePageManager::ButtonActionClose() {
    menu::Click();
    if (OnSpinRoulette) {
        prize::Popup(MSG_WAIT_SPIN);
        return;
    }
    // The wheels stand at the top of the scene: they go with the page.
    for (const auto& wheel : {rouletteBasic, roulettePremium})
        if (wheel) wheel->transform()->SetParent(transform());
    menu::ShowMainCanvases(true);
    menu::ReleaseInstance(gameObject());
}
