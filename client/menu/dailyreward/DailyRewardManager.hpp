#pragma once
// The daily-reward panel: the calendar of the player's list (the newbie list
// while the player holds "newbiePasport"), the countdown to the next period,
// the claim of the next day ("ClaimDailyReward") and, through the ads handler
// beside it, the day's ad bonus. At the countdown's end the calendar record is
// read again: a new period closes the panel, a late backend keeps the claim off.
//
// Rows: floor(days / startColumnCount) of them, the r-th holding
// startColumnCount + (r - 1) x incrementalColumnCount days in list order;
// days past the last row are not shown (a count of 0 or less gives no rows).
#include <string>
#include <vector>

#include "client/models/DailyRewardModel.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class DailyRewardAdsHandler;
class PopupDailyRewardDisplayer;
class RouletteTimer;
class UnitDailyReward;
namespace ui {
class Button;
}

class DailyRewardManager : public engine::Component {
public:
    static constexpr const char* MSG_FETCH_FAILED = "Gagal mengambil data, silahkan coba kembali.";

    // Set in the template.
    audio::AudioClipPtr clipReward;
    engine::Prefab cellTemplate;  ///< carries a UnitDailyReward
    engine::Prefab rowTemplate;
    engine::Handle<PopupDailyRewardDisplayer> popupReward;
    engine::Handle<engine::Transform> rowParent;
    engine::Handle<ui::Button> buttonClaim, buttonClaimBonus, buttonClose;
    engine::Handle<engine::GameObject> objNewbieBanner, objWait;

    bool isNewbie = false;

    void Awake() override;
    void Start() override;

    void FetchCatalogData();
    void SetDailyReward();
    void CheckTimer();
    /// Reads title data "dailyReward" again (also the countdown's end).
    void FetchDailyRewardFromServer();
    void ClaimDailyReward();
    /// The claim button: the day's plain reward.
    void BtnAction_ClaimDailyAdReward();
    void BtnAction_CloseAdUIPanel();
    void HandleBonusRewardAdClaimed();

    const std::vector<engine::Handle<UnitDailyReward>>& cells() const { return _cells; }
    const std::vector<DailyRewardUnit>& shownList() const { return _shownList; }

private:
    /// The reward id of day `dailyId`: its cell's, or the list's when the day has no cell.
    std::string RewardOfDay(int dailyId, UnitDailyReward** cell) const;

    engine::Handle<RouletteTimer> _timer;
    engine::Handle<DailyRewardAdsHandler> _ads;
    std::vector<engine::Handle<UnitDailyReward>> _cells;
    std::vector<DailyRewardUnit> _shownList;
    bool _claiming = false;
    bool _fetching = false;
};
