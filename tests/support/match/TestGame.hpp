#pragma once
// A minimal mini-game on the match framework, for tests: a catalogue scene
// with a camera, the shared match interface, a tap button, a match manager
// and a game singleton. Its play is scripted: each queued action runs in the
// next frame of play (ON_GAME or JACKPOT), never after the end. A match
// follows the per-frame contract of GameManagerPVP exactly, so a whole match
// runs headless on the virtual clock.
#include <functional>
#include <string>
#include <vector>

#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "client/match/MatchResultScreen.hpp"
#include "client/models/BaseGameAttribut.hpp"
#include "platform/engine/Vector2.hpp"

class GameScoreManagerPVP;

namespace testing_support {

inline constexpr const char* kTestGameScene = "scene_TestGame";
inline constexpr const char* kTestGameName = "Test Game";
/// The icon key the waiting screen looks up for kTestGameName.
inline constexpr const char* kTestGameIcon = "iconGame_TestGame";

/// What the test game plays with; tests change it before entering the scene.
struct TestGameSettings {
    BaseGameAttribut tuning{.timeGameDuration = 60,
                            .jackpotRequire = 9,
                            .jackpotTreshold = 3,
                            .difficultTimerMin = 10.0f,
                            .difficultTimerMax = 10.0f,
                            .multiplierScore = {1.5f, 2.0f, 3.0f},
                            .abilityDuration = 3.0f};
    int tapPoints = 10;          ///< points of one tap on "CanvasGame/BtnTap"
    float afterJackpotHold = 1.0f;  ///< game seconds in IDDLE after a jackpot phase
};

class TestGameManager : public GameManagerPVP {
public:
    using Action = std::function<void(GameScoreManagerPVP& score)>;

    static inline engine::Handle<TestGameManager> Instance;
    static inline TestGameSettings settings;

    // What the game saw, for tests.
    std::vector<GAME_STATE> states;  ///< each state change seen by Update
    int playFrames = 0;              ///< frames of play logic (ON_GAME and JACKPOT)
    int jackpotPhases = 0;
    int abilityEffects = 0;          ///< ability routines that ran their effect
    int forcedAbilityStops = 0;
    int endCleanUps = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Queues an action for the next frame of play.
    void Play(Action action);
    /// A hit: `points` at `at`, then one more combo.
    void Hit(int points, engine::Vector2 at = {0, 0});
    /// A miss: `points` off at `at`, the combo broken.
    void Miss(int points, engine::Vector2 at = {0, 0});
    size_t pendingActions() const { return actions_.size(); }

    engine::Routine EnumInitialGame() override;
    engine::Routine EndGameEvent() override;
    engine::Routine EnumAbility() override;
    void ForceDisableAbility() override;
    void SetGameAnalytic() override;

private:
    engine::Routine AfterJackpot();
    void SetState(GAME_STATE state);
    std::vector<Action> actions_;
    int hits_ = 0;
};

class TestGameSingleton : public GameSingletonManager {
public:
    static inline engine::Handle<TestGameSingleton> Instance;
    std::vector<int> levels;  ///< the level at every OnChangeDifficult

    void Awake() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;
};

/// One ShowUIScore of a stand-in result screen.
struct ResultShown {
    std::string screen;  ///< the template key
    uint64_t frame = 0;
    float gameTime = 0.0f;
    int score = 0;
    int combo = 0;
};

/// Stands in for the real result screens: records each ShowUIScore.
class StandInResultScreen : public MatchResultScreen {
public:
    static inline std::vector<ResultShown> shown;
    std::string key;
    void ShowUIScore() override;
};

/// The eight result template keys, portrait first.
const std::vector<std::string>& ResultTemplateKeys();

/// Registers the test game's scene (kTestGameScene), its icon and, with
/// `standInResults`, the stand-in practice and mission result screens in
/// place of the real ones.
void RegisterTestGame(bool standInResults = true);

} // namespace testing_support
