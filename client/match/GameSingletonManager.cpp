/*
 * Sets up the part of a mini-game scene that all games share: difficulty first, then the score
 * display, then the power-ups. Awake adds the difficulty manager that Start looks up and
 * subscribes to. Start then loads the display, and its completion callback goes on to
 * InitialGameScorePVP. A missing canvas, a failed load or an absent score keeper aborts the match
 * instead.
 */
#include "client/match/GameSingletonManager.hpp"

#include "client/match/AbilityManager.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchContent.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/BaseGameAttribut.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace {
void AbortTheMatch() {
    if (auto* manager = engine::GameObject::FindObjectOfType<GameManagerPVP>()) manager->AbortMatch();
}
} // namespace

void GameSingletonManager::Awake() { gameObject()->AddComponent<GameDifficultManager>(); }

void GameSingletonManager::Start() {
    difficultManager = engine::GameObject::FindObjectOfType<GameDifficultManager>();
    if (difficultManager) {
        engine::Handle<GameSingletonManager> self(this);
        // The handle turns empty when this object is destroyed, so an event fired later does
        // nothing.
        difficultManager->OnChangeDifficultEvent = [self] {
            if (self) self->OnChangeDifficult();
        };
    }
    // Called once by hand so that a game has its tuning before the display loads; the event covers
    // later changes. It also runs when no difficulty manager was found, so an override has to
    // check difficultManager.
    OnChangeDifficult();

    engine::GameObject* canvas = engine::GameObject::FindWithTag(CONSTANT_VARIABLE::TAG_CANVAS_ACTIVE);
    if (!canvas) {
        engine::Log::Error("GameSingletonManager: no object tagged canvasActive for the score display");
        AbortTheMatch();
        return;
    }
    const bool portrait = TemporaryData::eventPropertyOnScore.isPortrait;
    // An unresolved location gives a null handle, and OnMatchTemplate then calls back at once, so
    // the match can be aborted before Start returns.
    auto handle = InstantiateMatchTemplate(portrait ? AddressLocationGame::locPrefabComboScoreVertical
                                                    : AddressLocationGame::locPrefabComboScoreHorizontal,
                                           canvas->transform(), "score and combo display", MatchTemplateNeed::Required);
    // Without the score display the match cannot score.
    OnMatchTemplate(handle, this, "score and combo display", MatchTemplateNeed::Required, [this](engine::GameObject* display) {
        if (display && GameScoreManagerPVP::Instance) InitialGameScorePVP();
        else AbortTheMatch();
    });
}

void GameSingletonManager::InitialGameScorePVP() {
    if (auto* ability = engine::GameObject::FindObjectOfType<AbilityManager>()) ability->InitialAbility();
}

// Each half is skipped on its own when its manager is absent.
void GameSingletonManager::InitialScoreFromTuning(const BaseGameAttribut& tuning) {
    if (difficultManager) difficultManager->InitialTimer(tuning.difficultTimerMin, tuning.difficultTimerMax);
    if (GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get())
        keeper->InitialScoreAttribut(tuning.jackpotRequire, tuning.jackpotTreshold, tuning.multiplierScore, prefabPopoupScore);
}
