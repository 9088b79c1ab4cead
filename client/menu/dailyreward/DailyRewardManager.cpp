/*
 * Runs the daily reward panel: it builds the calendar's cells, claims the day and watches for the
 * next period. Start makes sure the item catalog is there, then SetDailyReward picks the calendar,
 * creates the rows and hands over to CheckTimer, which waits for the reset or fetches a new
 * calendar at once. A claim replaces the shared daily record, marks the cell, shows the reward and
 * opens the way to the ad bonus, which DailyRewardAdsHandler reports back through claimedCallback.
 * The calendar, the daily record and the inventory live in DataCenter, so changes made here are
 * seen outside the panel.
 */
#include "client/menu/dailyreward/DailyRewardManager.hpp"

#include <algorithm>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/dailyreward/DailyRewardAdsHandler.hpp"
#include "client/menu/dailyreward/PopupDailyRewardDisplayer.hpp"
#include "client/menu/dailyreward/UnitDailyReward.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/menu/gametask/RouletteTimer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"

namespace {

constexpr const char* kPassport = "newbiePasport";
constexpr const char* kTitleKey = "dailyReward";

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

void SetInteractable(const engine::Handle<ui::Button>& button, bool value) {
    if (button) button->interactable = value;
}

PlayerDailyReward& Daily() { return DataCenter::playerInfo.playerDailyReward; }

// Holding the passport item is what selects the newbie calendar and banner.
bool HoldsPassport() {
    const auto& items = DataCenter::playerInfo.playerInventory;
    return std::any_of(items.begin(), items.end(), [](const backend::ItemInstance& item) { return item.itemId == kPassport; });
}

// Zero or negative once the period is over. With the reset at 00:00 and a server time of 22:30 the
// day before, it is one hour and a half.
engine::TimeSpan UntilReset() {
    return TemporaryData::Timestamp2Date(DataCenter::dailyReward.nextResetTime) - DataCenter::serverTime;
}

} // namespace

void DailyRewardManager::Awake() {
    // Both components are looked up on the panel's own object and may be absent, hence the tests
    // before each use.
    _timer = GetComponent<RouletteTimer>();
    _ads = GetComponent<DailyRewardAdsHandler>();
    engine::Handle<DailyRewardManager> self(this);
    if (_ads)
        _ads->claimedCallback = [self] {
            if (self) self->HandleBonusRewardAdClaimed();
        };
    if (buttonClaim) menu::Bind(buttonClaim->onClick, this, &DailyRewardManager::BtnAction_ClaimDailyAdReward);
    if (buttonClose) menu::Bind(buttonClose->onClick, this, &DailyRewardManager::BtnAction_CloseAdUIPanel);
}

void DailyRewardManager::Start() {
    FetchCatalogData();
    if (_ads) {
        _ads->SetupAdsCallbacks();
        _ads->LoadRewardedAd();
    }
}

void DailyRewardManager::FetchCatalogData() {
    // The overlay is needed only when the catalog still has to be loaded. CheckTimer, at the end
    // of SetDailyReward, lowers it or passes it on to the fetch.
    if (!DataCenter::catalogMiscItem) SetWait(true);
    engine::Handle<DailyRewardManager> self(this);
    gametask::EnsureCatalog(*this, [self] {
        if (self) self->SetDailyReward();
    });
}

void DailyRewardManager::SetDailyReward() {
    const DailyRewardModel& calendar = DataCenter::dailyReward;
    isNewbie = HoldsPassport();
    _shownList = isNewbie ? calendar.dailyRewardListNewbie : calendar.dailyRewardList;
    if (objNewbieBanner) objNewbieBanner->SetActive(isNewbie);
    if (Daily().IsReachMaxDaily(static_cast<int>(_shownList.size()))) {
        // Past the last day and a new period open: the calendar starts again
        // from day 1 (the local copy only; the claim's answer confirms it).
        Daily().dailyId = 0;
        if (isNewbie) {
            // The passport is dropped from the local inventory as well, so that HoldsPassport no
            // longer selects the newbie calendar.
            std::erase_if(DataCenter::playerInfo.playerInventory,
                          [](const backend::ItemInstance& item) { return item.itemId == kPassport; });
            isNewbie = false;
            _shownList = calendar.dailyRewardList;
        }
    }

    const int days = static_cast<int>(_shownList.size());
    // The row count is the number of days divided by the first row's width, rounded down; a width
    // of zero or less gives no rows and avoids a division by zero. Seven days with a first row of
    // 3 and an increment of 1 give 7 / 3 = 2 rows, of 3 and 4 cells.
    const int rows = calendar.startColumnCount > 0 ? days / calendar.startColumnCount : 0;
    int next = 0;
    for (int r = 1; r <= rows && next < days; ++r) {
        engine::GameObject* row = rowTemplate.Instantiate(rowParent ? rowParent.Get() : transform());
        if (!row) break;
        // A negative increment can take the width below zero, which is clamped to an empty row: 3
        // with an increment of -2 gives 3, 1 and then 0.
        const int width = std::max(0, calendar.startColumnCount + (r - 1) * calendar.incrementalColumnCount);
        for (int k = 0; k < width && next < days; ++k, ++next) {
            engine::GameObject* created = cellTemplate.Instantiate(row->transform());
            auto* cell = created ? created->GetComponent<UnitDailyReward>() : nullptr;
            // The loop still advances past a cell that could not be made, so later cells keep
            // their proper day.
            if (!cell) continue;
            // The list counts from 0 and the days from 1.
            cell->SetDailyContent(_shownList[static_cast<size_t>(next)], next + 1);
            _cells.emplace_back(cell);
        }
    }
    SetInteractable(buttonClaim, !Daily().IsClaimed());
    // The bonus opens only after the day itself is claimed, so at most one of the two buttons is
    // active here.
    SetInteractable(buttonClaimBonus, !Daily().isClaimedBonusAds && Daily().IsClaimed());
    CheckTimer();
}

// Decides how the panel learns of the next period. If the reset has passed, the calendar is
// fetched now; otherwise the timer fetches it when the remaining time runs out.
void DailyRewardManager::CheckTimer() {
    if (_timer) _timer->DefaultTimer();
    if (UntilReset() <= engine::TimeSpan::Zero()) {
        FetchDailyRewardFromServer();
        // Returns with the overlay untouched, because the fetch raises it and lowers it on its own
        // answer.
        return;
    }
    engine::Handle<DailyRewardManager> self(this);
    if (_timer)
        _timer->InitialTimer(UntilReset(), [self] {
            if (self) self->FetchDailyRewardFromServer();
        });
    SetWait(false);
}

void DailyRewardManager::FetchDailyRewardFromServer() {
    // The timer and CheckTimer can both ask for a fetch; one at a time is enough.
    if (_fetching) return;
    _fetching = true;
    SetWait(true);
    engine::Handle<DailyRewardManager> self(this);
    backend::Client().GetTitleData(
        backend::GetTitleDataRequest{.keys = std::vector<std::string>{kTitleKey}},
        [self](const backend::GetTitleDataResult& result) {
            SetWait(false);
            if (!self) return;
            self->_fetching = false;
            const std::string* text = result.data.Find(kTitleKey);
            DailyRewardModel calendar;
            std::string why;
            if (!text || !jsonrecord::ParseRecord(*text, calendar, &why)) {
                engine::Log::Warning("Title data dailyReward is unreadable: " + why);
                if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(MSG_FETCH_FAILED);
                return;
            }
            // Stored before the check below, since UntilReset reads the calendar from DataCenter.
            DataCenter::dailyReward = std::move(calendar);
            if (UntilReset() <= engine::TimeSpan::Zero()) {
                // The backend has not opened the next period yet.
                SetInteractable(self->buttonClaim, false);
                if (self->objWait) self->objWait->SetActive(true);
            } else if (Daily().CheckVersion()) {
                // The cells on screen were built from the former calendar, so the panel is closed
                // instead of being rebuilt in place.
                self->BtnAction_CloseAdUIPanel();
            }
        },
        [self](const backend::BackendError& error) {
            SetWait(false);
            engine::Log::Warning("Title data dailyReward cannot be read: " + error.errorMessage);
            if (self) self->_fetching = false;
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(MSG_FETCH_FAILED);
        });
}

// Claims the day itself, with no ad involved; the bonus goes through DailyRewardAdsHandler.
void DailyRewardManager::BtnAction_ClaimDailyAdReward() {
    menu::Click();
    if (Daily().IsClaimed()) return;
    ClaimDailyReward();
}

void DailyRewardManager::ClaimDailyReward() {
    if (_claiming) return;
    _claiming = true;
    SetWait(true);
    engine::Handle<DailyRewardManager> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ClaimDailyReward,
        [self](const Json& detail) {
            SetWait(false);
            if (!self) return;
            self->_claiming = false;
            // As with the bonus, the answer is parsed into a local record, so an unreadable one
            // changes nothing on the panel or in DataCenter.
            PlayerDailyReward record;
            std::string why;
            if (!jsonrecord::FromJson(detail, record, &why)) {
                engine::Log::Warning("ClaimDailyReward answered an unreadable record: " + why);
                return;
            }
            Daily() = record;
            UnitDailyReward* cell = nullptr;
            // The day comes from the server's answer and not from the panel's own count, so the
            // marked cell and the shown reward match what was granted.
            const std::string rewardId = self->RewardOfDay(record.dailyId, &cell);
            if (cell) cell->SetClaimed();
            if (self->popupReward) self->popupReward->SetReward(rewardId);
            SetInteractable(self->buttonClaim, false);
            SetInteractable(self->buttonClaimBonus, true);
            // Day 1 is the start of a calendar, so all cells check their claimed state again, not
            // just the one marked above.
            if (record.dailyId == 1)
                for (const auto& each : self->_cells)
                    if (each) each->CheckClaimed();
            // At Start the subscription may have been skipped because the bonus was already
            // claimed, so it is tried again with the new record. If it is already in place,
            // isInitAds makes this a no-op.
            if (self->_ads) self->_ads->SetupAdsCallbacks();
            AnalyticEventModel::SendDailyRewardClaimData(self->isNewbie, record.dailyId);
        },
        [self](const std::string& message) {
            SetWait(false);
            if (self) self->_claiming = false;
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
        });
}

// Looks among the cells first, then in the calendar list, which also covers days that got no cell.
// The cell argument must not be null; it is set to null when no cell matches, and an unknown day
// yields an empty id.
std::string DailyRewardManager::RewardOfDay(int dailyId, UnitDailyReward** cell) const {
    for (const auto& each : _cells)
        if (each && each->DailyId == dailyId) {
            *cell = each.Get();
            return each->RewardId;
        }
    *cell = nullptr;
    for (const DailyRewardUnit& unit : _shownList)
        if (unit.dailyId == dailyId) return unit.rewardId;
    engine::Log::Warning("DailyRewardManager: day " + std::to_string(dailyId) + " is not in the calendar");
    return {};
}

void DailyRewardManager::HandleBonusRewardAdClaimed() {
    UnitDailyReward* cell = nullptr;
    // The handler has already stored the new record, so this is the day whose bonus was just
    // granted.
    const std::string rewardId = RewardOfDay(Daily().dailyId, &cell);
    if (popupReward) popupReward->SetRewardBonus(rewardId);
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX2(clipReward);
    SetInteractable(buttonClaim, false);
    SetInteractable(buttonClaimBonus, false);
    if (_ads) _ads->claimedCallback = nullptr;
    AnalyticEventModel::SendBonusDailyRewardClaimData(isNewbie, Daily().dailyId);
}

void DailyRewardManager::BtnAction_CloseAdUIPanel() {
    menu::Click();
    if (_ads) {
        // Events and the callback are cut off before the instance is released, so a late video
        // event does not reach a closing panel.
        _ads->ResetListener();
        _ads->claimedCallback = nullptr;
    }
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}
