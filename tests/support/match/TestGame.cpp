#include "tests/support/match/TestGame.hpp"

#include <string>

#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchHud.hpp"
#include "client/match/PauseManager.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIObject.hpp"

namespace testing_support {

using engine::GameObject;

// ---- Manager ---------------------------------------------------------------

void TestGameManager::Awake() {
    // Set before the base Awake, so whatever that calls can already find this manager.
    Instance = this;
    GameManagerPVP::Awake();
}

void TestGameManager::OnDestroy() {
    // If a newer manager has already taken over Instance, destroying the older one leaves it
    // alone.
    if (Instance.Get() == this) Instance.Reset();
}

void TestGameManager::Start() {
    GameManagerPVP::Start();
    StartMatchMaking();
}

void TestGameManager::SetState(GAME_STATE state) {
    // A direct assignment to gameState would leave no entry in states.
    gameState = state;
    states.push_back(state);
}

void TestGameManager::Play(Action action) { actions_.push_back(std::move(action)); }

void TestGameManager::Hit(int points, engine::Vector2 at) {
    // The hit is counted when the action runs, not when it is queued, so a dropped action never
    // reaches the analytics string. Points come before the combo step, so the score manager still
    // holds the combo from before this hit.
    Play([this, points, at](GameScoreManagerPVP& score) {
        ++hits_;
        score.IncreaseScore(points, at);
        score.IncreaseCombo(1, CHANGE_TYPE::ADD);
    });
}

void TestGameManager::Miss(int points, engine::Vector2 at) {
    Play([points, at](GameScoreManagerPVP& score) { score.DecreaseScore(points, at, true); });
}

void TestGameManager::Update() {
    // A pause stops the timer, the state changes and the queue together; queued actions wait for
    // play to resume.
    if (PauseManager::isPaused) return;
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    auto playLogic = [&] {
        ++playFrames;
        // The queue is moved out before it runs, so an action that queues another one does not
        // disturb this loop; the new one waits for the next frame of play.
        auto due = std::move(actions_);
        actions_.clear();
        // IsGameOver is checked per action: if the second of three ends the match, the third is
        // dropped. Without a score manager the whole batch is discarded.
        for (auto& action : due)
            if (score && !IsGameOver) action(*score);
        if (TestGameSingleton* singleton = TestGameSingleton::Instance.Get(); singleton && singleton->difficultManager)
            singleton->difficultManager->UpdateTimer();
    };
    switch (gameState) {
    case GAME_STATE::ON_GAME:
        // The clock goes first, so the frame in which time runs out plays no actions. The ending
        // is started by a later Update that finds GAME_OVER.
        UpdateTimer();
        if (IsGameOver) {
            SetState(GAME_STATE::GAME_OVER);
            break;
        }
        playLogic();
        // Checked after the play logic, so the action that fills the jackpot switches the state in
        // the same frame, and JACKPOT play begins with the next one.
        if (score && score->OnJackpotMode) {
            ++jackpotPhases;
            SetState(GAME_STATE::JACKPOT);
        }
        break;
    case GAME_STATE::JACKPOT:
        UpdateTimer();
        if (IsGameOver) {
            SetState(GAME_STATE::GAME_OVER);
        } else if (score && score->OnJackpotMode) {
            playLogic();
        } else {
            if (score) score->DisableJackpotUI();
            // Update does nothing in IDDLE, so it neither advances the match timer nor runs queued
            // actions until AfterJackpot restores ON_GAME.
            SetState(GAME_STATE::IDDLE);
            StartCoroutine(AfterJackpot());
        }
        break;
    case GAME_STATE::GAME_OVER: StartCoroutine(EndGameEvent()); break;
    default: break;
    }
}

engine::Routine TestGameManager::AfterJackpot() {
    // The default hold of 1 second is about 64 frames at the harness's step.
    co_await engine::WaitForSeconds(settings.afterJackpotHold);
    SetState(GAME_STATE::ON_GAME);
}

engine::Routine TestGameManager::EnumInitialGame() {
    // The base intro must finish first; the duration is then set from the test tuning before the
    // first frame of ON_GAME can count it down.
    co_await GameManagerPVP::EnumInitialGame();
    SetTimeDuration(settings.tuning.timeGameDuration);
    SetState(GAME_STATE::ON_GAME);
}

engine::Routine TestGameManager::EndGameEvent() {
    ++endCleanUps;
    // Actions still queued at the end are thrown away, so pendingActions() is 0 when the base
    // ending begins.
    actions_.clear();
    co_await GameManagerPVP::EndGameEvent();
}

engine::Routine TestGameManager::EnumAbility() {
    // Counted at the start, so an ability stopped during the wait still counts, though the base
    // routine after it does not run.
    ++abilityEffects;
    co_await engine::WaitForSeconds(settings.tuning.abilityDuration);
    co_await GameManagerPVP::EnumAbility();
}

void TestGameManager::ForceDisableAbility() { ++forcedAbilityStops; }

// Three executed hits give "hits:3"; misses are not included.
void TestGameManager::SetGameAnalytic() { GameAnalyticString = "hits:" + std::to_string(hits_); }

// ---- Singleton -------------------------------------------------------------

void TestGameSingleton::Awake() {
    Instance = this;
    GameSingletonManager::Awake();
}

void TestGameSingleton::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void TestGameSingleton::OnChangeDifficult() {
    // -1 records a change that arrived while no difficulty manager was set.
    levels.push_back(difficultManager ? difficultManager->CurrentDifficultLevel() : -1);
}

void TestGameSingleton::InitialGameScorePVP() {
    // The base setup runs first, so the values from the test tuning are applied on top of it.
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(TestGameManager::settings.tuning);
}

// ---- Stand-in result screens ----------------------------------------------

void StandInResultScreen::ShowUIScore() {
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    // Normalised before it is read, so the record and the label hold the final score. Without a
    // score manager both score and combo are recorded as 0.
    if (score) score->NormalizeScore();
    ResultShown record{key, static_cast<uint64_t>(engine::Time::frameCount()), engine::Time::time(),
                       score ? score->CurrentScore.Get() : 0, score ? score->ComboCounter.Get() : 0};
    shown.push_back(record);
    // The label is optional; the record above is made either way.
    if (auto* text = gameObject()->transform()->Find("TxtScore"))
        if (auto* label = text->gameObject()->GetComponent<ui::Text>()) label->SetText(std::to_string(record.score));
}

const std::vector<std::string>& ResultTemplateKeys() {
    static const std::vector<std::string> keys{
        "prfGame_matchResDuelVerti",   "prfGame_matchResRumbleVerti", "prfGame_matchResPracticeVerti",
        "prfGame_matchResGameTaskVerti", "prfGame_matchResDuelHori",  "prfGame_matchResRumbleHori",
        "prfGame_matchResPracticeHori", "prfGame_matchResGameTaskHori"};
    return keys;
}

namespace {

engine::Prefab StandInResult(const std::string& key) {
    // The key is captured by value because the builder runs later, when the caller's string may be
    // gone.
    return engine::Prefab(key, [key](engine::Transform* parent) {
        ui::Canvas* canvas = ui::CreateCanvas("CanvasResult", parent, {.sortingOrder = 70});
        canvas->gameObject()->AddComponent<StandInResultScreen>()->key = key;
        ui::CreateImage("Backdrop", canvas->transform(), ui::RectSpec::Stretch(), {.color = engine::Color::FromBytes(20, 30, 60)});
        ui::CreateText("TxtTitle", canvas->transform(), {.anchoredPosition = {0, 120}, .sizeDelta = {600, 90}},
                       {.text = "Hasil pertandingan", .fontSize = 56});
        ui::CreateText("TxtScore", canvas->transform(), {.sizeDelta = {600, 120}}, {.text = "", .fontSize = 96});
        return canvas->gameObject();
    });
}

void BuildTestGame() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();

    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<TestGameManager>();
    managerObject->AddComponent<GameTaskTriggerEventTimer>()->goalId = "time";
    manager->clipMusic = audio::AudioClip::Create("bgm_testgame", 90.0f);

    auto* singleton = GameObject::Create("GameSingleton")->AddComponent<TestGameSingleton>();
    singleton->prefabPopoupScore = ScorePopupDisplayer::Template();

    // Needs the manager and the camera, so it comes after both; its canvas then carries the tap
    // button.
    MatchHud hud = BuildMatchHud(*manager, camera, {720, 1280});
    ui::Button* tap = ui::CreateButton("BtnTap", hud.canvas->transform(), {.anchoredPosition = {0, -100}, .sizeDelta = {360, 360}},
                                       {.color = engine::Color::FromBytes(80, 200, 120)}, "Tap");
    // Behind the interface, so the pause and power-up buttons stay on top.
    tap->transform()->SetAsFirstSibling();
    // The listener holds a handle rather than the raw pointer, so a tap after the manager is
    // destroyed does nothing. A tap queues a hit like any other, and tapPoints is read at the
    // moment of the tap.
    engine::Handle<TestGameManager> self(manager);
    tap->onClick.AddPersistentListener(manager, [self] {
        if (self) self->Hit(TestGameManager::settings.tapPoints);
    });
}

} // namespace

void RegisterTestGame(bool standInResults) {
    content::SceneCatalog::Main().RegisterScene(kTestGameScene, BuildTestGame);
    content::ContentCatalog::Main().RegisterDataAsset(kTestGameIcon, content::SpriteRef{kTestGameIcon});
    // Leaving here keeps the result screens that are already registered. Otherwise four of the
    // eight keys are replaced: practice and game task, each in portrait and landscape.
    if (!standInResults) return;
    // The duel and rumble screens are the real ones (RegisterMatchArea).
    for (const std::string& key : ResultTemplateKeys())
        if (key.find("Practice") != std::string::npos || key.find("GameTask") != std::string::npos)
            content::TemplateCatalog::Main().RegisterTemplate(key, StandInResult(key));
}

} // namespace testing_support
