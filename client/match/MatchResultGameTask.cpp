/*
 * Runs the result screen of a mission match. Start launches a coroutine that looks up the tracked
 * mission, claims its reward if it is complete, and loads the task list that offers the next task.
 * The claim is asynchronous and runs beside the list load. Play starts the offered task in the
 * same scene, Exit drops the mission and goes to the menu, and both leave through ExitSceneGame.
 * _listReady and _currentTaskId keep Play closed until a task is there.
 */
#include "client/match/MatchResultGameTask.hpp"

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/menu/gametask/GameTaskAdsManager.hpp"
#include "client/menu/gametask/GameTaskReward.hpp"
#include "client/menu/gametask/GameTaskRewardDisplayer.hpp"
#include "client/menu/gametask/GameTaskTemplates.hpp"
#include "client/menu/gametask/TaskListOnGameDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <nlohmann/json.hpp>

namespace {

constexpr AdsIntersitialPlacement kCampaign = AdsIntersitialPlacement::Campaign;

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

PlayerGameTask& Missions() { return DataCenter::playerInfo.playerGameTakData; }

// Null when there is no ad manager or it has no interstitial part, so callers have to check.
AppLovinInterstitialManager* Interstitials() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinInterstitial.Get() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null both when no mission set is loaded and when the game is not in it. The pointer leads
// into DataCenter::gameTask, so it holds only while that set is unchanged.
const GameTaskModel* FindModel(const std::string& gameId) {
    if (DataCenter::gameTask)
        for (const GameTaskModel& model : *DataCenter::gameTask)
            if (model.gameTaskId == gameId) return &model;
    return nullptr;
}

} // namespace

void MatchResultGameTask::Awake() {
    _thisCanvas = GetComponent<ui::Canvas>();
    // A reference that is already set wins; only an empty one is looked up on this object.
    if (!_thisAnimation) _thisAnimation = GetComponent<render::Animation>();
    _gameIcon = result_screen::LoadGameIcon(this, gameIcon);
}

void MatchResultGameTask::Start() {
    TemporaryData::AdsIntersitialCounter += 1;
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) score->NormalizeScore();
    if (txtGameName) txtGameName->SetText(TemporaryData::eventPropertyOnScore.gameName);
    if (_thisCanvas) _thisCanvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    // Usable once the list has offered a task.
    if (buttonPlay) buttonPlay->interactable = false;
    StartCoroutine(SetTaskGameContent());
}

// Only makes the screen visible. SetTaskGameContent fills it on its own schedule, so the list may
// still be loading when this runs.
void MatchResultGameTask::ShowUIScore() {
    _isShowUIResult = true;
    if (_thisAnimation) _thisAnimation->Play(ANIM_FADE_IN);
    if (_thisCanvas) _thisCanvas->SetEnabled(true);
}

engine::Routine MatchResultGameTask::SetTaskGameContent() {
    // The rewards are read from catalog "miscItem".
    bool catalogReady = false;
    gametask::EnsureCatalog(*this, [&catalogReady] { catalogReady = true; });
    // Waiting on a flag works whether EnsureCatalog calls back at once or some frames later.
    co_await engine::WaitUntil([&catalogReady] { return catalogReady; });

    if (!Missions().TaskProgress) {
        engine::Log::Warning("MatchResultGameTask: no mission was tracked in this match");
        SetShown(panelFailed, true);
        // Set on the failure paths too: it says that loading is over, not that a list is there.
        // The empty task id is what still blocks Play then.
        _listReady = true;
        co_return;
    }
    // A copy, so the ids used for the log and the analytics below stay the same whatever
    // UpdateTaskProgress does to the tracked mission.
    const PlayerGameTaskProgress progress = *Missions().TaskProgress;
    const GameTaskModel* model = FindModel(progress.gameId);
    _taskCategory = {};
    // The first entry for this game wins. Without one the category stays empty, which the warning
    // below reports.
    for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
        if (entry.gameId == progress.gameId) {
            _taskCategory = entry;
            break;
        }
    _taskRewardId.clear();
    if (model)
        if (const auto* tasks = model->taskList.Find(_taskCategory.taskCategory))
            if (const QuestDataUnit* task = tasks->Find(progress.taskId)) _taskRewardId = task->rewardID;
    // This does not stop the method: a completed mission is still claimed, with an empty category
    // if none was found.
    if (!model || _taskCategory.taskCategory.empty() || _taskRewardId.empty())
        engine::Log::Warning("MatchResultGameTask: task " + progress.taskId + " of game " + progress.gameId +
                             " is not in the active mission set");

    if (progress.IsCompleteTask()) {
        // The order counts. PFClaimReward needs the _taskCategory found above, and IsClearCategory
        // further down has to see the progress after this update.
        Missions().UpdateTaskProgress();
        PFClaimReward();
        SetShown(panelSuccess, true);
        AnalyticEventModel::SendGameMissionCompletionData(progress.taskId, DataCenter::gameTaskVersion.version);
    } else {
        SetShown(panelFailed, true);
    }
    // A game missing from the mission set counts as cleared, which keeps the Play button off.
    const bool categoryCleared = !model || Missions().IsClearCategory(*model, _taskCategory.taskCategory);

    const char* key = TemporaryData::eventPropertyOnScore.isPortrait ? gametask_keys::TaskListVertical
                                                                      : gametask_keys::TaskListHorizontal;
    // Without contentTaskParent the list is placed under this object.
    content::InstanceHandle list =
        content::TemplateCatalog::Main().InstantiateAsync(key, contentTaskParent ? contentTaskParent.Get() : transform());
    co_await engine::WaitForAsync(list);
    if (list->Status() != engine::AsyncStatus::Succeeded || !list->Result()) {
        engine::Log::Error(std::string("MatchResultGameTask: task list ") + key + " cannot be loaded: " + list->Error());
        _listReady = true;
        co_return;
    }
    ShowTaskList(list->Result().Get());
    // Needs both an open category and an offered task: a cleared category keeps the button off
    // even when the list gave an id.
    if (buttonPlay) buttonPlay->interactable = !categoryCleared && !_currentTaskId.empty();
    _listReady = true;
}

// The displayer receives _currentTaskId and _currentGoal, the pair that Play later passes to
// SetProgress. Without a displayer they stay as they were, and an empty id keeps Play off.
void MatchResultGameTask::ShowTaskList(engine::GameObject* list) {
    auto* displayer = list ? list->GetComponent<TaskListOnGameDisplayer>() : nullptr;
    if (!displayer) {
        engine::Log::Error("MatchResultGameTask: the task list has no TaskListOnGameDisplayer");
        return;
    }
    displayer->SetTaskGameContent(_currentTaskId, _currentGoal);
}

// Sends the claim to the server function and returns before the answer. _claiming lets one request
// through at a time, so a second call while one is pending does nothing. The retry button is
// hidden meanwhile and comes back here only when the claim fails.
void MatchResultGameTask::PFClaimReward() {
    if (_claiming || !Missions().TaskProgress) return;
    _claiming = true;
    if (buttonRetry) buttonRetry->gameObject()->SetActive(false);
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(true);
    const PlayerGameTaskProgress& progress = *Missions().TaskProgress;
    const Json parameter{{"gameId", progress.gameId}, {"taskId", progress.taskId}, {"category", _taskCategory.taskCategory}};
    engine::Handle<MatchResultGameTask> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ClaimGameTaskReward,
        [self](const Json&) {
            if (self) self->OnClaimSuccess();
        },
        [self](const std::string& message) {
            // The wait popup belongs to the global script and not to this screen, so it is closed
            // before the check on self; otherwise a failure after the screen is gone would leave
            // it open.
            if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
            if (!self) return;
            self->_claiming = false;
            if (self->buttonRetry) self->buttonRetry->gameObject()->SetActive(true);
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
        },
        &parameter);
}

void MatchResultGameTask::OnClaimSuccess() {
    _claiming = false;
    if (result_screen::InterstitialDue()) {
        // Only the forced gate listens for the next load, which brings the
        // play button back; without it the button stays while the ad plays.
        if (gameTaskAds && DataCenter::sdkConfig.forceGameTaskIntersitial) gameTaskAds->SetButtonNavigation(true, false, false);
        if (AppLovinInterstitialManager* ads = Interstitials()) ads->ShowInterstitial(kCampaign);
    }
    // The id was found in SetTaskGameContent before the claim was sent; the server's answer is not
    // read for it.
    if (popupRewardTask) popupRewardTask->SetReward(_taskRewardId);
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
}

void MatchResultGameTask::SetPopupReward(const std::string& rewardId) {
    if (popupRewardTask) popupRewardTask->SetReward(rewardId);
}

void MatchResultGameTask::BtnAction_Play() {
    // Checked here as well as through the button's state, so a call from elsewhere cannot start a
    // match without a task.
    if (!_listReady || _currentTaskId.empty()) return;
    GlobalScriptScene* global = Global();
    if (global) global->PlayDefaultClickButton();
    AppLovinInterstitialManager* ads = Interstitials();
    // With the forced setting on, a missing ad manager and an ad that is not loaded both stop
    // here. With it off, the match starts whether or not an ad is ready.
    if (DataCenter::sdkConfig.forceGameTaskIntersitial && !(ads && ads->IsInterstitialAdReady(kCampaign))) {
        if (global) global->ShowPopUpClose(MSG_WAIT_AD);
        return;
    }
    // Must be set before leaving, since the triggers in the next match count only while a mission
    // is in progress.
    Missions().SetProgress(TemporaryData::eventPropertyOnScore.eventStructure.gameID, _currentTaskId, _currentGoal);
    RemoveCampaignListeners();
    TemporaryData::eventPropertyOnScore.modeEvent = MODE_EVENT::gameTask;
    // Passing the active scene's own name loads the same game again, now with the new task.
    ExitSceneGame(engine::SceneManager::GetActiveScene().name);
}

void MatchResultGameTask::BtnAction_Exit() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    engine::Handle<MatchResultGameTask> self(this);
    // The mission is reset only in the callback, so pressing the button does not drop it by
    // itself.
    result_screen::AskBackToMenu([self] {
        if (!self) return;
        Missions().ResetTask();
        self->ExitSceneGame(CONSTANT_VARIABLE::MENU_SCENE);
    });
}

void MatchResultGameTask::ExitSceneGame(const std::string& nextScene) {
    // OnDestroy passes the same handle again after this, so ReleaseGameIcon has to accept one it
    // has already handled.
    result_screen::ReleaseGameIcon(_gameIcon);
    RemoveCampaignListeners();
    if (GlobalScriptScene* global = Global()) global->OpenLoadingScreen(nextScene, true);
}

// Does nothing without an ad manager or a unit for the placement. Play reaches it twice, directly
// and through ExitSceneGame, so it has to stay repeatable.
void MatchResultGameTask::RemoveCampaignListeners() {
    if (AppLovinInterstitialManager* ads = Interstitials())
        if (AppLovinInterstitialUnit* unit = ads->GetAdsByPlacement(kCampaign)) unit->RemoveAllListener();
}

void MatchResultGameTask::Update() { result_screen::PollBackKey(); }

// Covers a screen that is destroyed without going through ExitSceneGame, which would otherwise
// keep its icon loaded.
void MatchResultGameTask::OnDestroy() { result_screen::ReleaseGameIcon(_gameIcon); }
