/*
 * Runs the screen that follows a practice match. Awake collects what ShowUIScore needs, while
 * Start normalizes the score, keeps it, fills the view, reports the match and installs the
 * callbacks of the two pop-ups. The buttons tell the next match what to be through the shared
 * TemporaryData::eventPropertyOnScore: its modeEvent is written before this same scene is loaded
 * again. Leaving goes through ExitSceneGame, which gives up the game icon first, except for the
 * tier pop-up, whose callback opens the loading screen directly.
 */
#include "client/match/MatchResultPractice.hpp"

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/ResultScreenParts.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace {

EventPropertyOnScore& Match() { return TemporaryData::eventPropertyOnScore; }

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

} // namespace

void MatchResultPractice::Awake() {
    _thisCanvas = GetComponent<ui::Canvas>();
    if (!_thisAnimation) _thisAnimation = GetComponent<render::Animation>();
    _gameIcon = result_screen::LoadGameIcon(this, gameIcon);
    DefineInvokable("LoadInterstitialAds", [this] { LoadInterstitialAds(); });
}

void MatchResultPractice::Start() {
    TemporaryData::AdsIntersitialCounter += 1;
    if (objectDefaultBanner) objectDefaultBanner->SetActive(DataCenter::Config().defaultBannerToggle.practice);
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    // Normalizing has to come before CurrentScore is read below, so that the profile and the
    // analytics carry the same settled value. Without a score manager the screen shows 0.
    if (score) score->NormalizeScore();
    SetPropertyUnit();
    _scoreTemp = score ? score->CurrentScore.Get() : 0;
    if (txtGameName) txtGameName->SetText(Match().gameName);
    if (profileSelf) profileSelf->SetAttribut(_scoreTemp);
    if (_thisCanvas) _thisCanvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    AnalyticEventModel::SendMatchPracticeData(_scoreTemp, TemporaryData::durationGameOnly, TemporaryData::durationPauseGame,
                                              AbilityManager::UsedAbility);

    // A tier picked from the list gets its token in the pop-up, then this game
    // scene is loaded again at once for the real match.
    EventPropertyDuelDisplayer::SetExitScene([] {
        TemporaryData::delayLoadingScene = 0;
        if (GlobalScriptScene* global = Global()) global->OpenLoadingScreen(engine::SceneManager::GetActiveScene().name, true);
    });
    // The pop-up keeps this action beyond Start, so it captures a handle and tests it; once the
    // screen is destroyed the action does nothing.
    engine::Handle<MatchResultPractice> self(this);
    InsufficientTicketDisplayer::SetAction([self] {
        if (self) self->ExitSceneGame(CONSTANT_VARIABLE::SLOT_SCENE);
    });
    // The name must match the one given to DefineInvokable in Awake, because the delayed call is
    // looked up by that text.
    Invoke("LoadInterstitialAds", 2.0f);
}

void MatchResultPractice::SetPropertyUnit() {
    const std::string& refId = Match().eventStructure.eventPropertyRefId;
    auto found = DataCenter::eventPropertyData.find(refId);
    const std::vector<PropertyEventUnit>* tiers = found != DataCenter::eventPropertyData.end() ? &found->second.propertyData : nullptr;
    // An unknown event id is only logged; tiers stays null and the loop then hides every cell.
    if (!tiers) engine::Log::Warning("MatchResultPractice: no prize tiers under " + refId);
    for (size_t i = 0; i < propertyUnit.size(); ++i) {
        UnitEventProperty* cell = propertyUnit[i].Get();
        if (!cell) continue;
        // More cells than tiers: the rest are hidden.
        const bool filled = tiers && i < tiers->size();
        // With 5 cells and 3 tiers, cells 0 to 2 are filled and cells 3 and 4 are switched off.
        // Tiers beyond the last cell are not shown.
        cell->gameObject()->SetActive(filled);
        if (filled) cell->SetPropertyUnit((*tiers)[i]);
    }
}

// Uses only what Awake has set, since the call can arrive before Start.
void MatchResultPractice::ShowUIScore() {
    _isShowUIResult = true;
    if (_thisAnimation) _thisAnimation->Play(ANIM_FADE_IN);
    if (_thisCanvas) _thisCanvas->SetEnabled(true);
}

void MatchResultPractice::LoadInterstitialAds() {
    if (!result_screen::InterstitialDue() || !DataCenter::sdkConfig.intersitialGamePracticeToggle) return;
    AppLovinManager* ads = AppLovinManager::Instance();
    if (ads && ads->appLovinInterstitial) ads->appLovinInterstitial->ShowInterstitial(AdsIntersitialPlacement::PostGame);
}

void MatchResultPractice::Update() { result_screen::PollBackKey(); }

void MatchResultPractice::BtnAction_Play() {
    // Opening the tier list sets the mode to matchmaking and closing it does not set it back, so
    // practice must be written again before the reload.
    Match().modeEvent = MODE_EVENT::practice;
    ExitSceneGame(engine::SceneManager::GetActiveScene().name);
}

void MatchResultPractice::BtnAction_OpenProperty() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    if (propertyListPanel) propertyListPanel->SetActive(true);
    Match().modeEvent = MODE_EVENT::matchmaking;
}

void MatchResultPractice::BtnAction_CloseProperty() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    if (propertyListPanel) propertyListPanel->SetActive(false);
}

void MatchResultPractice::BtnAction_Exit() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    engine::Handle<MatchResultPractice> self(this);
    result_screen::AskBackToMenu([self] {
        if (self) self->ExitSceneGame(CONSTANT_VARIABLE::MENU_SCENE);
    });
}

void MatchResultPractice::ExitSceneGame(const std::string& nextScene) {
    result_screen::ReleaseGameIcon(_gameIcon);
    if (GlobalScriptScene* global = Global()) global->OpenLoadingScreen(nextScene, true);
}

// Covers the ways out that bypass ExitSceneGame, such as the tier pop-up's callback.
void MatchResultPractice::OnDestroy() { result_screen::ReleaseGameIcon(_gameIcon); }
