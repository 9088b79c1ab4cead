/*
 * Runs the frame of a match around the game's own PlayStep: preparation, countdown, pause, ending
 * and result. Awake and Start reset the shared match data, StartMatchMaking leads to the ready-go
 * routine, and UpdateMatchState then advances the states when called. Running out of time only
 * sets IsGameOver; the state machine turns that into GAME_OVER and starts EndGameEvent once.
 * Screens load asynchronously, and a missing one is either skipped as optional or ends the match
 * through AbortMatch. Much of the state is static in TemporaryData, so it survives the scene and
 * must be reset for each match.
 */
#include "client/match/GameManagerPVP.hpp"

#include <fmt/format.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchContent.hpp"
#include "client/match/MatchResultScreen.hpp"
#include "client/match/PauseManager.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Text.hpp"

namespace {

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

bool IsPortrait() { return TemporaryData::eventPropertyOnScore.isPortrait; }

// Returns a reference, not a copy, so EndGameEvent can keep a pointer to the chosen location
// across its wait. The location itself may be empty.
const std::optional<content::ResourceLocation>& Pick(const std::optional<content::ResourceLocation>& portrait,
                                                     const std::optional<content::ResourceLocation>& landscape) {
    return IsPortrait() ? portrait : landscape;
}

} // namespace

GameManagerPVP::GameManagerPVP() = default;

void GameManagerPVP::Awake() {
    // Stays true until EndGameEvent or AbortMatch clears it.
    TemporaryData::IsOnGameplay = true;
    // Effects pooled in an earlier match died with its scene.
    DataCenter::gamePoolObject.clear();
    LoadBrandContent();
    _taskTrigger = GetComponent<GameTaskTriggerEventTimer>();
}

void GameManagerPVP::LoadBrandContent() {
    // The brand template is optional content: without it the match runs bare.
    const std::string key = "prfBrand_" + engine::SceneManager::GetActiveScene().name;
    if (!content::TemplateCatalog::Main().HasTemplate(key)) return;
    auto handle = content::TemplateCatalog::Main().InstantiateAsync(key);
    OnMatchTemplate(handle, this, key, MatchTemplateNeed::Optional, [this](engine::GameObject* brand) {
        if (brand) BrandOnGameEvent(brand);
    });
}

void GameManagerPVP::BrandOnGameEvent(engine::GameObject* brandContent) {
    // With no current brand, the template stays as it was built.
    const BrandPlacementContent* current = DataCenter::newBrandPlacements.currentBrandContent();
    if (!brandContent || !current) return;
    // Only the child named after the current brand is switched on; an id without a matching child
    // changes nothing.
    if (engine::Transform* child = brandContent->transform()->Find("additionalResources/" + current->brandID))
        child->gameObject()->SetActive(true);
}

void GameManagerPVP::Start() {
    GameAnalyticString = "";
    // BtnAction_pauseGame refuses to work while this is false.
    _isDoneInstantiate = true;
    // Static, so it still holds the end of the previous match; left true, it would end this one at
    // its first update.
    IsGameOver = false;
    TemporaryData::durationGameOnly = 0.0f;
    TemporaryData::durationPauseGame = 0.0f;
    // The start is kept on both clocks; EndGameEvent measures the match length against the
    // device's.
    TemporaryData::timeGameDurationLocal = engine::DeviceClock::Now();
    TemporaryData::timeGameDurationServer = DataCenter::serverTime;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Requested now, so the advertisement has the whole match to load before it is wanted.
    if (AppLovinManager* ads = AppLovinManager::Instance(); ads && ads->appLovinInterstitial)
        ads->appLovinInterstitial->LoadInterstitial(AdsIntersitialPlacement::PostGame);
}

void GameManagerPVP::StartMatchMaking() {
    // These three modes need no opponent and go straight to the countdown below.
    switch (TemporaryData::eventPropertyOnScore.modeEvent) {
    case MODE_EVENT::challenge:
    case MODE_EVENT::practice:
    case MODE_EVENT::gameTask: break;
    default: {
        auto handle = InstantiateMatchTemplate(Pick(AddressLocationGame::locPrefabMatchWaitVerti,
                                                    AddressLocationGame::locPrefabMatchWaitHori),
                                               nullptr, "match wait", MatchTemplateNeed::Optional);
        // The waiting screen starts the ready-go sequence itself; without it
        // the match starts as in the other modes.
        OnMatchTemplate(handle, this, "match wait", MatchTemplateNeed::Optional, [this](engine::GameObject* screen) {
            // A screen that did load takes over from here; starting as well would run the
            // countdown twice.
            if (screen) return;
            if (GlobalScriptScene* global = Global()) global->CloseLoadingScreen();
            StartInitialGame();
        });
        return;
    }
    }
    if (GlobalScriptScene* global = Global()) global->CloseLoadingScreen();
    StartInitialGame();
}

void GameManagerPVP::StartInitialGame() { StartCoroutine(EnumInitialGame()); }

void GameManagerPVP::SetNoticePanel(bool visible) {
    // The animation sits on a child of the panel, so its parent is what gets switched.
    if (!notifSignAnim) return;
    if (engine::Transform* panel = notifSignAnim->transform()->parent()) panel->gameObject()->SetActive(visible);
}

engine::Routine GameManagerPVP::EnumInitialGame() {
    // The waits add up to 2.1 seconds from here to the music: 1.0 before ready, 0.6 to go, and 0.5
    // until the panel closes.
    co_await engine::WaitForSeconds(1.0f);
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(global->clipReady);
    if (notifSignAnim) notifSignAnim->Play("SiapMulai");
    co_await engine::WaitForSeconds(0.6f);
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(global->clipGo);
    co_await engine::WaitForSeconds(0.5f);
    SetNoticePanel(false);
    if (GlobalScriptScene* global = Global()) global->PlayAudioMusic(clipMusic);
}

void GameManagerPVP::SetAbility(bool active) {
    if (active) {
        // The handle is kept so that a later SetAbility(false) can stop the effect early.
        _abilityCoroutine = StartCoroutine(EnumAbility());
        return;
    }
    // The routine is stopped before the effect is undone, so it cannot run on afterwards; after a
    // normal end the handle is already empty.
    if (_abilityCoroutine.IsRunning()) StopCoroutine(_abilityCoroutine);
    ForceDisableAbility();
    _abilityCoroutine = {};
}

engine::Routine GameManagerPVP::EnumAbility() {
    // The one-frame wait lets SetAbility store the handle before it is cleared here.
    co_await engine::NextFrame();
    _abilityCoroutine = {};
    AbilityManager::IsActiveAbility = false;
}

void GameManagerPVP::SetTimeDuration(double seconds) {
    _gameTimer = engine::TimeSpan::FromSeconds(seconds);
    ShowTimer();
}

void GameManagerPVP::ShowTimer() {
    if (txtTimer) txtTimer->SetText(fmt::format("{}:{}", _gameTimer.Minutes(), _gameTimer.Seconds()));
}

void GameManagerPVP::UpdateTimer() {
    const float delta = engine::Time::deltaTime();
    // Counts real frame time, while the displayed timer moves in whole seconds, so the two can
    // differ slightly at the end.
    TemporaryData::durationGameOnly += delta;
    _crrDelay -= delta;
    if (_crrDelay > 0.0f) return;
    // Each step starts a fresh second: the remainder of the frame is dropped.
    _crrDelay = 1.0f;
    _gameTimer = _gameTimer - engine::TimeSpan::FromSeconds(1.0);
    _timerSecond = _gameTimer.Seconds();
    ShowTimer();
    // Fires once per counted second, so a time goal advances by 1 at each step.
    if (GameTaskTriggerEventTimer* trigger = _taskTrigger.Get()) trigger->TriggerGoal(1);
    // Only raises the flag; UpdateMatchState reads it right after this call, before the next
    // PlayStep.
    if (_gameTimer <= engine::TimeSpan::Zero()) IsGameOver = true;
}

void GameManagerPVP::BtnAction_pauseGame() {
    // Refuses while the panel is still loading, and in the idle and waiting states, which include
    // the hold after a jackpot.
    if (!_isDoneInstantiate || gameState == GAME_STATE::IDDLE || gameState == GAME_STATE::WAIT) return;
    if (!_objPause) {
        // Blocks further presses until the callback below, so two quick presses cannot create two
        // panels.
        _isDoneInstantiate = false;
        auto handle = InstantiateMatchTemplate(Pick(AddressLocationGame::locPrefabPauseVertical,
                                                    AddressLocationGame::locPrefabPauseHorizontal),
                                               nullptr, "pause panel", MatchTemplateNeed::Optional);
        OnMatchTemplate(handle, this, "pause panel", MatchTemplateNeed::Optional, [this](engine::GameObject* panel) {
            if (panel) {
                _objPause = panel;
                if (auto* pause = panel->GetComponent<PauseManager>()) pause->BtnAction_pause();
            }
            // Set whether or not the panel loaded, so a failed load does not lock the button for
            // good.
            _isDoneInstantiate = true;
        });
    } else {
        _objPause->SetActive(true);
        if (auto* pause = _objPause->GetComponent<PauseManager>()) pause->BtnAction_pause();
    }
    // Tested before the count goes down: with a limit of 2, the first press leaves the button and
    // the second hides it.
    if (_pauseLimit <= 1 && btnObjPause) btnObjPause->SetActive(false);
    _pauseLimit -= 1;
}

void GameManagerPVP::OnApplicationPause(bool paused) {
    // With the panel up, the panel's own sum counts the time.
    if (PauseManager::isPaused) return;
    if (paused) {
        _timePause = engine::Time::realtimeSinceStartup();
        // Marks that the time was taken here, so a resume without a matching pause adds nothing.
        inBackground_ = true;
    } else if (inBackground_) {
        inBackground_ = false;
        TemporaryData::durationPauseGame += static_cast<float>(engine::Time::realtimeSinceStartup() - _timePause);
    }
}

engine::Routine GameManagerPVP::EndGameEvent() {
    // Taken first, so the waits and loading below do not count; time spent paused is included.
    TemporaryData::timeLocalGameCalculation =
        static_cast<float>((engine::DeviceClock::Now() - TemporaryData::timeGameDurationLocal).TotalSeconds());
    TemporaryData::IsOnGameplay = false;
    // Ends a running power-up before its object is switched off below.
    SetAbility(false);
    if (auto* ability = engine::GameObject::FindObjectOfType<AbilityManager>()) ability->gameObject()->SetActive(false);
    // Leaving GAME_OVER before the first wait keeps later updates from starting a second ending.
    gameState = GAME_STATE::IDDLE;
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX3(global->clipFinish);
    // The panel was hidden after the countdown and must be visible again before its animation
    // plays.
    SetNoticePanel(true);
    if (notifSignAnim) notifSignAnim->Play("gameEnding");
    SetGameAnalytic();

    const EventPropertyOnScore& match = TemporaryData::eventPropertyOnScore;
    // Practice and game task show the ending for two seconds before loading their result; the
    // other modes load first and start the two seconds once the screen exists.
    const bool waitFirst = match.modeEvent == MODE_EVENT::practice || match.modeEvent == MODE_EVENT::gameTask;
    const std::optional<content::ResourceLocation>* location = nullptr;
    if (match.modeEvent == MODE_EVENT::practice)
        location = &Pick(AddressLocationGame::locMatchResPracticeVerti, AddressLocationGame::locMatchResPracticeHori);
    else if (match.modeEvent == MODE_EVENT::gameTask)
        location = &Pick(AddressLocationGame::locMatchResGameTaskVerti, AddressLocationGame::locMatchResGameTaskHori);
    else if (match.eventProperty.IsPropertyType(PROPERTY_TYPE::RUMBLE))
        location = &Pick(AddressLocationGame::locMatchResRumbleVerti, AddressLocationGame::locMatchResRumbleHori);
    else // a tier of another type still registers its score, as a duel
        location = &Pick(AddressLocationGame::locMatchResDuelVerti, AddressLocationGame::locMatchResDuelHori);

    if (waitFirst) {
        co_await engine::WaitForSeconds(2.0f);
        SetNoticePanel(false);
        if (GlobalScriptScene* global = Global()) global->StopAudioMusic();
        auto handle = InstantiateMatchTemplate(*location, nullptr, "result screen", MatchTemplateNeed::Required);
        OnMatchTemplate(handle, this, "result screen", MatchTemplateNeed::Required,
                        [this](engine::GameObject* screen) { ShowResult(screen); });
        co_return;
    }
    auto handle = InstantiateMatchTemplate(*location, nullptr, "result screen", MatchTemplateNeed::Required);
    if (handle) co_await engine::WaitForAsync(handle);
    // Without a handle, or after a failed load, this is null, and the match is aborted instead of
    // showing a result.
    engine::GameObject* screen =
        handle && handle->Status() == engine::AsyncStatus::Succeeded ? handle->Result().Get() : nullptr;
    if (!screen) {
        if (handle) engine::Log::Error("Match template result screen cannot be loaded: " + handle->Error());
        AbortMatch();
        co_return;
    }
    co_await engine::WaitForSeconds(2.0f);
    SetNoticePanel(false);
    if (GlobalScriptScene* global = Global()) global->StopAudioMusic();
    ShowResult(screen);
}

void GameManagerPVP::ShowResult(engine::GameObject* screen) {
    MatchResultScreen* result = screen ? screen->GetComponent<MatchResultScreen>() : nullptr;
    // Covers both a screen that did not load and one without the component; only the second is
    // logged here.
    if (!result) {
        if (screen) engine::Log::Error("Match result screen " + screen->name + " has no result component");
        AbortMatch();
        return;
    }
    result->ShowUIScore();
}

void GameManagerPVP::AbortMatch() {
    // Several failures may arrive in one match; only the first shows the popup and opens the menu.
    if (aborted_) return;
    aborted_ = true;
    // The state is settled before the global object is looked up, so the match stops even without
    // one.
    gameState = GAME_STATE::IDDLE;
    IsGameOver = true;
    TemporaryData::IsOnGameplay = false;
    GlobalScriptScene* global = Global();
    if (!global) return;
    global->ShowPopUpClose(MSG_MATCH_UNAVAILABLE);
    global->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
}

void GameManagerPVP::UpdateMatchState(float afterJackpotHold) {
    // Nothing moves while the pause panel is up, including the match timer.
    if (PauseManager::isPaused) return;
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    switch (gameState) {
    case GAME_STATE::ON_GAME:
        UpdateTimer();
        // Checked before PlayStep, so the game gets no further step in the update where time runs
        // out; the ending starts on the next one.
        if (IsGameOver) {
            gameState = GAME_STATE::GAME_OVER;
            break;
        }
        PlayStep(false);
        // Checked after PlayStep, which may have just switched the jackpot on.
        if (_usesJackpotState && score && score->OnJackpotMode) {
            OnJackpotEnter();
            gameState = GAME_STATE::JACKPOT;
        }
        break;
    case GAME_STATE::JACKPOT:
        UpdateTimer();
        if (IsGameOver) {
            // A negative hold returns to play in the same update the jackpot ends. Zero or more
            // stops play first: 1.5 means one and a half seconds idle, then ON_GAME.
            gameState = GAME_STATE::GAME_OVER;
        } else if (afterJackpotHold < 0.0f) {
            PlayStep(true);
            if (score && !score->OnJackpotMode) {
                score->DisableJackpotUI();
                OnJackpotExit();
                gameState = GAME_STATE::ON_GAME;
            }
        } else if (score && score->OnJackpotMode) {
            PlayStep(true);
        } else {
            if (score) score->DisableJackpotUI();
            // Idle for the hold, so neither the timer nor PlayStep runs and the player loses no
            // match time.
            gameState = GAME_STATE::IDDLE;
            OnJackpotExit();
            StartCoroutine(HoldAfterJackpot(afterJackpotHold));
        }
        break;
    // Reached one update after time ran out; the routine sets the state to idle itself.
    case GAME_STATE::GAME_OVER: StartCoroutine(EndGameEvent()); break;
    default: break;
    }
}

engine::Routine GameManagerPVP::HoldAfterJackpot(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Play resumes as an ordinary match, and the timer goes on from where the hold stopped it.
    gameState = GAME_STATE::ON_GAME;
}
