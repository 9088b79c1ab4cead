/*
 * Runs the mission screen: it lists the games, asks the server for the current mission version,
 * shows the tasks of the chosen game and starts that game. Start builds the buttons, then the
 * catalog and the version are fetched in turn, and the version's arrival selects the current
 * button. When the version's reset time comes, the timer repeats the fetch. Playing hands the
 * chosen task to the game scene through the player's mission data and the shared score record in
 * TemporaryData.
 */
#include "client/menu/gametask/GameTaskManager.hpp"

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/behaviour/PoolManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/gametask/GameTaskButton.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"
#include "client/menu/gametask/RouletteTimer.hpp"
#include "client/menu/gametask/UnitGameTaskList.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace {

constexpr AdsIntersitialPlacement kCampaign = AdsIntersitialPlacement::Campaign;

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

PlayerGameTask& Missions() { return DataCenter::playerInfo.playerGameTakData; }

AppLovinInterstitialManager* Interstitials() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinInterstitial.Get() : nullptr;
}

// Measured on the server clock, not the device clock. The result turns negative once the reset
// time has passed.
engine::TimeSpan UntilReset() {
    return TemporaryData::Timestamp2Date(DataCenter::gameTaskVersion.nextResetTime) - DataCenter::serverTime;
}

// The active category of a game: its first entry in the version's list.
std::string ActiveCategory(const std::string& gameId) {
    for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
        if (entry.gameId == gameId) return entry.taskCategory;
    // An empty result means the version names no category for this game.
    return {};
}

// Portrait is the default: an unknown game, a missing flag or a flag that is not a boolean all
// give true. Landscape needs an explicit false.
bool IsPortraitGame(const std::string& gameId) {
    const auto game = DataCenter::gameDatabase.find(gameId);
    if (game == DataCenter::gameDatabase.end() || !game->second.is_object()) return true;
    const auto portrait = game->second.find("isPortraitScreen");
    return portrait == game->second.end() || !portrait->is_boolean() || portrait->get<bool>();
}

} // namespace

void GameTaskManager::Awake() {
    _timer = GetComponent<RouletteTimer>();
    if (buttonPlay) menu::Bind(buttonPlay->onClick, this, &GameTaskManager::ButtonActionPlayGame);
}

void GameTaskManager::Start() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) {
        // The currency bar and the event canvas are put away while missions are open;
        // ButtonActionBack restores both.
        if (connector->imgPanelUpCurrency) connector->imgPanelUpCurrency->SetEnabled(false);
        engine::Handle<GameTaskManager> self(this);
        connector->SetButtonBack([self] {
            if (self) self->ButtonActionBack();
        });
        if (connector->CanvasMainMenuEvent) connector->CanvasMainMenuEvent->SetActive(false);
    }
    InitGameTask();
}

void GameTaskManager::InitGameTask() {
    // The wait pop-up stays up through the catalog and version requests that follow; their outcome
    // lowers it.
    SetWait(true);
    engine::Handle<GameTaskManager> self(this);
    if (DataCenter::gameTask)
        for (const GameTaskModel& model : *DataCenter::gameTask) {
            engine::GameObject* created =
                gameButtonTemplate.Instantiate(gameButtonParent ? gameButtonParent.Get() : transform());
            auto* button = created ? created->GetComponent<GameTaskButton>() : nullptr;
            if (!button) continue;
            button->onPressed = [self](GameTaskButton& pressed) {
                if (self) self->OnSelectButton(pressed);
            };
            button->SetData(model);
            _buttons.emplace_back(button);
            // The first button created becomes the current one. It is not selected yet, because
            // its tasks depend on the version still to be fetched.
            if (!_currentButton) _currentButton = button;
        }
    PF_GetCatalog();
}

void GameTaskManager::PF_GetCatalog() {
    engine::Handle<GameTaskManager> self(this);
    gametask::EnsureCatalog(*this, [self] {
        if (self) self->PF_GetGameTaskVersion();
    });
}

void GameTaskManager::PF_GetGameTaskVersion() {
    if (_timer) _timer->DefaultTimer();
    GlobalScriptScene* global = Global();
    // A scene change is under way: nothing to renew for.
    if (global && global->IsActiveLoadingObject()) return;
    // Both the timer and the catalog step lead here, so the flag keeps one request in flight. Both
    // callbacks clear it, or no later renewal could run.
    if (_verifying) return;
    _verifying = true;
    SetWait(true);
    engine::Handle<GameTaskManager> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ClaimVerificationGameTask,
        [self](const Json& detail) {
            // The wait pop-up is global and outlives this screen, so it is lowered even when the
            // screen has gone.
            if (!self) {
                SetWait(false);
                return;
            }
            self->_verifying = false;
            self->OnVersion(detail);
        },
        [self](const std::string& message) {
            SetWait(false);
            engine::Log::Warning("GameTaskVerification failed: " + message);
            if (self) self->_verifying = false;
            if (GlobalScriptScene* g = Global()) g->ShowPopUpClose(MSG_FETCH_FAILED);
        });
}

void GameTaskManager::OnVersion(const Json& detail) {
    GameTaskVersionModel version;
    std::string why;
    // The answer is parsed into a local first, so an unreadable one leaves the stored version
    // untouched.
    if (!jsonrecord::FromJson(detail, version, &why)) {
        engine::Log::Warning("GameTaskVerification answered an unreadable version: " + why);
        SetWait(false);
        if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(MSG_FETCH_FAILED);
        return;
    }
    DataCenter::gameTaskVersion = std::move(version);
    // Rows of an older version would offer its tasks: list the shown game again.
    if (Missions().CheckVersion()) _shownGame = GameTaskModel{};
    if (IsTimeUp()) {
        if (objWaitRenew) objWaitRenew->SetActive(true);
        if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(MSG_RENEWING);
    } else {
        if (objWaitRenew) objWaitRenew->SetActive(false);
        engine::Handle<GameTaskManager> self(this);
        // Counts down to the reset and then fetches again, which starts the next countdown from
        // the new version.
        if (_timer)
            _timer->InitialTimer(UntilReset(), [self] {
                if (self) self->PF_GetGameTaskVersion();
            });
        SetWait(false);
    }
    if (unitSpecial) unitSpecial->SetTask();
    // Selects the first game on the first answer and the player's last choice on later ones. If
    // that game is still recorded as shown, the call returns early and the rows stay.
    if (GameTaskButton* current = _currentButton.Get()) OnSelectButton(*current);
}

// The exact moment of reset already counts as up.
bool GameTaskManager::IsTimeUp() const { return UntilReset() <= engine::TimeSpan::Zero(); }

void GameTaskManager::OnSelectButton(GameTaskButton& button) {
    const GameTaskModel& model = button.GameTask();
    // Pressing the game already shown keeps its rows. OnVersion blanks the recorded game to get
    // past this test and force a new listing.
    if (!_shownGame.gameTaskId.empty() && model.gameTaskId == _shownGame.gameTaskId) return;
    // The old choice is dropped before listing, so a game with nothing left to do cannot start a
    // task of the previous game.
    _selectedTaskId.clear();
    _selectedGoal = QuestGoal{};
    _shownGame = model;
    _currentButton = &button;
    for (const auto& each : _buttons)
        if (each) each->SetSelected(false);

    const std::string category = ActiveCategory(model.gameTaskId);
    if (category.empty()) engine::Log::Warning("GameTaskManager: no active category for game " + model.gameTaskId);
    if (poolTask) poolTask->DespawnAllActivePool();
    const auto* tasks = model.taskList.Find(category);
    if (!tasks && !category.empty())
        engine::Log::Warning("GameTaskManager: game " + model.gameTaskId + " has no category " + category);
    size_t cleared = 0;
    int number = 0;
    if (tasks && poolTask)
        for (const auto& [taskId, task] : *tasks) {
            engine::GameObject* row = poolTask->SpawnObject();
            auto* unit = row ? row->GetComponent<UnitGameTaskList>() : nullptr;
            if (!unit) continue;
            row->transform()->SetAsLastSibling();  // pooled rows come back in any order
            // SetData returning true counts the task as cleared. The first one that is not becomes
            // the task to play: with tasks A, B and C and A cleared, B is marked and C is merely
            // listed.
            if (unit->SetData(++number, model.gameTaskId, taskId, task)) {
                ++cleared;
            } else if (_selectedTaskId.empty()) {
                _selectedTaskId = taskId;
                _selectedGoal = task.questGoal;
                unit->SetSelected(true);
            }
        }
    // Compares against the full task list, so a task whose row could not be created keeps the
    // count short and the category incomplete.
    if (unitCategory)
        unitCategory->SetTask(model.gameTaskId, category, model.rewardIdAllClear, cleared >= (tasks ? tasks->size() : 0));
    button.SetSelected(true);
    // Play is off once the reset time has passed, since these tasks belong to the old period, and
    // also when the category is already cleared.
    if (buttonPlay) buttonPlay->interactable = !IsTimeUp() && !Missions().IsClearCategory(model, category);
}

void GameTaskManager::ButtonActionPlayGame() {
    menu::Click();
    AppLovinInterstitialManager* ads = Interstitials();
    // With the forced ad on, a missing ad manager blocks play just as an unloaded ad does.
    if (DataCenter::sdkConfig.forceGameTaskIntersitial && !(ads && ads->IsInterstitialAdReady(kCampaign))) {
        if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(MSG_WAIT_AD);
        return;
    }
    // Empty when the listing found no uncleared task, so there is nothing to start.
    if (_selectedTaskId.empty()) return;
    const std::string gameId = _shownGame.gameTaskId;
    // Records which task and goal this play counts towards, before the scene changes.
    Missions().SetProgress(gameId, _selectedTaskId, _selectedGoal);

    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    // The record is shared with event play, so the structure is reset and the token cleared to
    // keep an earlier event's values out of this mission.
    record.eventStructure = EventStructureUnit{};
    record.eventStructure.gameID = gameId;
    record.isPortrait = IsPortraitGame(gameId);
    // A landscape game gets a delay of 1 and a portrait game none, matching the orientation set
    // below.
    TemporaryData::delayLoadingScene = record.isPortrait ? 0.0f : 1.0f;
    record.tokenPlayEvent.clear();
    record.modeEvent = MODE_EVENT::gameTask;
    record.gameName = _shownGame.gameName;
    engine::Screen::SetOrientation(record.isPortrait ? engine::ScreenOrientation::Portrait
                                                     : engine::ScreenOrientation::LandscapeLeft);

    // Menu references and ad listeners are let go before loading begins, so neither reaches into
    // the menu while it is being replaced.
    menu::ReleaseMenuReferences();
    RemoveCampaignListeners();
    if (buttonPlay) buttonPlay->interactable = false;  // one scene change
    if (GlobalScriptScene* global = Global()) global->OpenLoadingScreen(DataCenter::GetSceneGameName(gameId), true);
}

void GameTaskManager::ButtonActionBack() {
    menu::Click();
    RemoveCampaignListeners();
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) {
        if (connector->imgPanelUpCurrency) connector->imgPanelUpCurrency->SetEnabled(true);
        if (connector->CanvasMainMenuEvent) connector->CanvasMainMenuEvent->SetActive(true);
        connector->DisableButtonBack();
    }
    // Comes last because it gives up this screen's own object; the menu parts are restored before
    // it.
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}

void GameTaskManager::SetRewardDisplayer(const std::string& rewardId) {
    if (rewardDisplayer) rewardDisplayer->SetReward(rewardId);
}

void GameTaskManager::RemoveCampaignListeners() {
    // Empties the placement's whole listener list, including the ones GameTaskAdsManager added in
    // its Start.
    if (AppLovinInterstitialManager* ads = Interstitials())
        if (AppLovinInterstitialUnit* unit = ads->GetAdsByPlacement(kCampaign)) unit->RemoveAllListener();
}
