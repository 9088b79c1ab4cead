#pragma once
// The mission screen of the menu: one button per game with missions, the
// tasks of the chosen game's active category (pooled rows), its category row,
// the all-clear row, the countdown to the next mission version, the reward
// pop-up and the play button with its interstitial gate.
//
// Opening reads catalog "miscItem" (silently again every 2 s while it fails),
// then asks "GameTaskVerification" for the version in force. A newer version
// drops the local progress and rebuilds the shown list; at the countdown's end
// the version is asked for again. Playing starts tracking the selected task
// and opens the game's scene as a mission match; the back button releases the
// screen.
#include <string>
#include <vector>

#include "client/models/GameTaskModel.hpp"
#include "client/models/QuestGoal.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class GameTaskButton;
class GameTaskRewardDisplayer;
class PoolManager;
class RouletteTimer;
class UnitGameTaskCategory;
class UnitGameTaskSpecial;
namespace ui {
class Button;
}

class GameTaskManager : public engine::Component {
public:
    static constexpr const char* MSG_RENEWING = "Sedang memperbarui data, silahkan tunggu beberapa saat lagi.";
    static constexpr const char* MSG_FETCH_FAILED = "Gagal mengambil data, silahkan coba kembali.";
    static constexpr const char* MSG_WAIT_AD =
        "Sedang memuat iklan, silahkan tunggu beberapa saat lagi\nperiksa penggunaan ads bloker/proxy/DNS.";

    // Set in the template.
    engine::Prefab gameButtonTemplate;  ///< carries a GameTaskButton
    engine::Handle<engine::Transform> gameButtonParent;
    engine::Handle<PoolManager> poolTask;
    engine::Handle<UnitGameTaskSpecial> unitSpecial;
    engine::Handle<UnitGameTaskCategory> unitCategory;
    engine::Handle<GameTaskRewardDisplayer> rewardDisplayer;
    engine::Handle<engine::GameObject> objWaitRenew;
    engine::Handle<ui::Button> buttonPlay;

    void Awake() override;
    void Start() override;

    void InitGameTask();
    void PF_GetCatalog();
    /// Asks for the version in force (also the countdown's end).
    void PF_GetGameTaskVersion();
    /// Shows `button`'s game: its rows from the pool, the first uncleared task selected.
    void OnSelectButton(GameTaskButton& button);
    /// The version's reset time is at or before the server clock.
    bool IsTimeUp() const;
    void ButtonActionPlayGame();
    void ButtonActionBack();
    void SetRewardDisplayer(const std::string& rewardId);

    const std::string& selectedTaskId() const { return _selectedTaskId; }
    const std::string& shownGameId() const { return _shownGame.gameTaskId; }

private:
    void OnVersion(const Json& detail);
    void RemoveCampaignListeners();

    engine::Handle<RouletteTimer> _timer;
    std::vector<engine::Handle<GameTaskButton>> _buttons;
    engine::Handle<GameTaskButton> _currentButton;
    GameTaskModel _shownGame;
    std::string _selectedTaskId;
    QuestGoal _selectedGoal;
    bool _verifying = false;
};
