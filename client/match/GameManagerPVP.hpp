#pragma once
// The base of every mini-game's match manager (one per game scene). It owns
// what all matches share: the match flags in the temporary store, the brand
// content, the pause button and background time, the ready-go sequence, the
// match clock with its once-a-second mission trigger, the power-up hook and
// the end sequence that opens the mode's result screen. The game lives in
// the subclass, which follows this per-frame contract:
//   - while PauseManager::isPaused, nothing;
//   - ON_GAME: UpdateTimer; IsGameOver now set -> GAME_OVER; else the play
//     logic, the difficulty step and, when the score keeper's OnJackpotMode
//     is on, JACKPOT;
//   - JACKPOT: UpdateTimer and GAME_OVER as above; while OnJackpotMode, the
//     jackpot logic; once it is off, DisableJackpotUI, IDDLE and the game's
//     after-jackpot routine, which returns to ON_GAME;
//   - GAME_OVER: StartCoroutine(EndGameEvent()); its first step sets IDDLE.
// Overrides of EnumInitialGame run the base routine to its end
// (co_await GameManagerPVP::EnumInitialGame()), then SetTimeDuration and
// ON_GAME. Overrides of EndGameEvent clean up, then co_await the base.
#include <string>

#include "client/match/GAME_STATE.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

class GameTaskTriggerEventTimer;
namespace render {
class Animation;
}
namespace ui {
class Text;
}

class GameManagerPVP : public engine::Component {
public:
    /// Set by anything that ends the match; cleared on start.
    static inline bool IsGameOver = false;
    /// Game-specific statistics a game's SetGameAnalytic may fill; "" on start.
    static inline std::string GameAnalyticString;

    static constexpr const char* MSG_MATCH_UNAVAILABLE = "Gagal mengambil data, silahkan coba kembali.";

    engine::Handle<ui::Text> txtTimer;
    /// Plays "SiapMulai" and "gameEnding"; its parent is the notice panel.
    engine::Handle<render::Animation> notifSignAnim;
    engine::Handle<engine::GameObject> btnObjPause;
    audio::AudioClipPtr clipMusic;
    GAME_STATE gameState = GAME_STATE::IDDLE;

    GameManagerPVP();
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Shows the child "additionalResources/" + brand id of the loaded brand content.
    virtual void BrandOnGameEvent(engine::GameObject* brandContent);
    virtual void SetGameAnalytic() {}
    /// True starts EnumAbility; false stops it and calls ForceDisableAbility.
    virtual void SetAbility(bool active);
    /// The end sequence: flags, the finish sign, then the mode's result screen.
    virtual engine::Routine EndGameEvent();
    virtual void ForceDisableAbility() {}
    /// The ready-go sequence, on game time.
    virtual engine::Routine EnumInitialGame();
    /// Waits a frame, then ends the power-up.
    virtual engine::Routine EnumAbility();

    /// Called last by every game's Start: the waiting countdown, or the
    /// ready-go sequence at once.
    void StartMatchMaking();
    void StartInitialGame();
    void BtnAction_pauseGame();
    /// Sets the remaining time and shows it ("1:5" for 65 s).
    void SetTimeDuration(double seconds);
    /// One clock step; the game calls it each frame in ON_GAME and JACKPOT.
    void UpdateTimer();
    /// A match that cannot score or end (its score display or result screen
    /// did not load): tells the player and leaves for the menu, registering nothing.
    void AbortMatch();

    engine::TimeSpan gameTimer() const { return _gameTimer; }
    int pauseLimit() const { return _pauseLimit; }
    bool isDoneInstantiate() const { return _isDoneInstantiate; }
    engine::GameObject* pausePanel() const { return _objPause.Get(); }
    bool isAbilityRunning() const { return _abilityCoroutine.IsRunning(); }
    bool isAborted() const { return aborted_; }

protected:
    /// For UpdateMatchState: the game goes straight back to play after a jackpot.
    static constexpr float kNoHoldAfterJackpot = -1.0f;
    /// One frame of the per-frame contract above, for games whose play fits
    /// it: PlayStep(false) in ON_GAME, OnJackpotEnter and JACKPOT once the
    /// jackpot is on, PlayStep(true) while it lasts; after it, DisableJackpotUI,
    /// IDDLE, OnJackpotExit and ON_GAME again `afterJackpotHold` game seconds later.
    /// With kNoHoldAfterJackpot, PlayStep(true) runs in every JACKPOT frame and
    /// the frame that finds the jackpot off calls DisableJackpotUI and
    /// OnJackpotExit and is back in ON_GAME.
    void UpdateMatchState(float afterJackpotHold);
    /// The game's play in a frame of ON_GAME or (`jackpot`) JACKPOT.
    virtual void PlayStep(bool jackpot) {}
    virtual void OnJackpotEnter() {}
    virtual void OnJackpotExit() {}
    /// False for a game that stays in ON_GAME while the score keeper's jackpot
    /// runs (its multiplier still applies).
    bool _usesJackpotState = true;

    engine::Handle<GameTaskTriggerEventTimer> _taskTrigger;
    engine::Handle<engine::GameObject> _objPause;
    double _timePause = 0.0;  // real seconds since start-up when the app left
    engine::TimeSpan _gameTimer;
    float _crrDelay = 0.0f;
    engine::RoutineHandle _abilityCoroutine;
    bool _isDoneInstantiate = false;
    int _pauseLimit = 10;
    int _timerSecond = 0;

private:
    void LoadBrandContent();
    void ShowTimer();
    void SetNoticePanel(bool visible);
    void ShowResult(engine::GameObject* screen);
    engine::Routine HoldAfterJackpot(float seconds);
    bool aborted_ = false;
    bool inBackground_ = false;  // a return counts only after a leave it saw
};
