/*
 * Turns a match's hits and misses into score, combo and jackpot level, and shows each change as
 * text, sound and animation. InitialScoreAttribut supplies the thresholds and multipliers, so it
 * has to run before play. IncreaseCombo raises the level and IncreaseScore reads it, so a game
 * that calls both for one hit gets a different gain depending on which comes first.
 * BreakJackpotCombo clears level, combo and jackpot flag together, while the jackpot effect stays
 * up until DisableJackpotUI. The effects are delivered through load callbacks and may be absent,
 * so each use tests its handle.
 */
#include "client/match/GameScoreManagerPVP.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameComboEffect.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/match/MatchContent.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "client/models/AddressLocationGame.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/render/Animation.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr int kPooledPopups = 5;

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

// Callers do the sum in long long and narrow it here, so 2147483647 + 1 stays 2147483647 instead
// of overflowing.
int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// A level's effects: clip, grade badge, wave (0: none), falling star.
struct LevelEffect {
    // A pointer to member, so the table can name a clip without a live GlobalScriptScene;
    // PlayLevelEffects resolves it.
    audio::AudioClipPtr GlobalScriptScene::*clip;
    int grade;
    int wave;
    bool fallStar;
};

LevelEffect EffectOf(int level) {
    switch (level) {
    case 1: return {&GlobalScriptScene::clipCombo1, 0, 0, false};
    case 2: return {&GlobalScriptScene::clipCombo2, 1, 1, false};
    case 3: return {&GlobalScriptScene::clipCombo3, 2, 1, false};
    case 4: return {&GlobalScriptScene::clipCombo4, 3, 2, false};
    case 5: return {&GlobalScriptScene::clipCombo5, 4, 2, true};
    // Levels above 5 all share these top effects.
    default: return {&GlobalScriptScene::clipCombo6, 5, 3, true};
    }
}

} // namespace

GameScoreManagerPVP::GameScoreManagerPVP() {
    DefineInvokable(MTD_DEACTIVE_COMBO_COUNTER, [this] { DeactiveComboCounterAnim(); });
    DefineInvokable(MTD_DEACTIVE, [this] { DeactiveJackpotObject(); });
}

void GameScoreManagerPVP::Awake() {
    // A keeper that is still alive keeps the slot; only an empty or dead handle is replaced.
    if (!Instance) Instance = this;
    OnJackpotMode = false;
    CurrentScore = 0;
    _jackpotCombo = 0;
    popupScorePool = {};
    if (objComboCounter) _animComboCounter = objComboCounter->GetComponent<render::Animation>();
    // The clip's length is the delay before the counter is switched off, so the fade-out can
    // finish first.
    if (_animComboCounter) _animComboCounterOffDuration = _animComboCounter->ClipLength(ANIM_COMBO_OUT);
}

void GameScoreManagerPVP::OnDestroy() {
    // Clears the slot only when this object holds it, so destroying a second keeper leaves the
    // live one registered.
    if (Instance.Get() == this) Instance.Reset();
}

void GameScoreManagerPVP::Start() { LoadEffects(); }

// Both effects are decoration: without them the match scores as before.
void GameScoreManagerPVP::LoadEffects() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* cameraTransform = camera ? camera->transform() : nullptr;
    const bool portrait = TemporaryData::eventPropertyOnScore.isPortrait;
    auto jackpot = InstantiateMatchTemplate(portrait ? AddressLocationGame::locPrefabJackpotVerti
                                                     : AddressLocationGame::locPrefabJackpotHoritonal,
                                            cameraTransform, "jackpot effect", MatchTemplateNeed::Optional);
    OnMatchTemplate(jackpot, this, "jackpot effect", MatchTemplateNeed::Optional, [this](engine::GameObject* effect) {
        if (!effect) return;
        _jackpotAnim = effect->GetComponent<render::Animation>();
        effect->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        if (_jackpotAnim) _animJackpotHideDuration = _jackpotAnim->ClipLength(ANIM_JACKPOT_HIDE);
        if (engine::Transform* star = effect->transform()->Find("explodeStar")) _objStarExplode = star->gameObject();
        // Switching the jackpot effect off hides just its "configEffect" child; the animation and
        // the star still play.
        if (!TemporaryData::useEffectJackpot)
            if (engine::Transform* config = effect->transform()->Find("configEffect")) config->gameObject()->SetActive(false);
    });
    auto combo = InstantiateMatchTemplate(AddressLocationGame::locPrefabComboEffect, cameraTransform, "combo effect",
                                          MatchTemplateNeed::Optional);
    OnMatchTemplate(combo, this, "combo effect", MatchTemplateNeed::Optional, [this](engine::GameObject* effect) {
        if (!effect) return;
        _comboEffect = effect->GetComponent<GameComboEffect>();
        // Lines the combo effect up with the height of the combo counter, or 0 without one.
        if (_comboEffect) _comboEffect->InitialPosition(objComboCounter ? objComboCounter->transform()->position().y : 0.0f);
    });
}

// Reached through the animation, so an effect lacking that component counts as not loaded.
engine::GameObject* GameScoreManagerPVP::jackpotEffect() const {
    return _jackpotAnim ? _jackpotAnim->gameObject() : nullptr;
}

GameComboEffect* GameScoreManagerPVP::comboEffect() const { return _comboEffect.Get(); }

void GameScoreManagerPVP::InitialScoreAttribut(int jackpotRequire, int jackpotTreshold, std::vector<float> multiplier,
                                               engine::Prefab popupTemplate) {
    if (multiplier.empty()) engine::Log::Warning("GameScoreManagerPVP: no multiplierScore; every jackpot level scores x1");
    _multiplier = std::move(multiplier);
    // Holds the last valid index, not the count: 2 for three multipliers, -1 for none.
    _multiplierSize = static_cast<int>(_multiplier.size()) - 1;
    _prefabScorePopup = std::move(popupTemplate);
    _jackpotComboRequire = jackpotRequire;
    _jackpotComboTreshold = jackpotTreshold;
    // Fills the pool ahead of play; when it runs dry, TakePopup instantiates more from the same
    // prefab.
    for (int i = 0; i < kPooledPopups && _prefabScorePopup.IsValid(); ++i)
        if (engine::GameObject* popup = _prefabScorePopup.Instantiate())
            if (auto* displayer = popup->GetComponent<ScorePopupDisplayer>()) popupScorePool.push(displayer);
    CurrentScore = 0;
    ComboCounter = 0;
}

// The multiplier of a level (index level - 1, held within the list); 1
// without a list.
float GameScoreManagerPVP::Multiplier(int level) const {
    if (_multiplier.empty()) return 1.0f;
    // With {1.5, 2, 3}, level 1 gives 1.5 and level 5 is held at index 2, giving 3.
    return _multiplier[static_cast<size_t>(engine::Mathf::Clamp(level - 1, 0, _multiplierSize))];
}

void GameScoreManagerPVP::SetScore(long long value) {
    CurrentScore = Saturate(value);
    // Reads the stored value back, so the text shows the saturated score.
    if (txtScoreUI) txtScoreUI->SetText(std::to_string(CurrentScore.Get()));
}

int GameScoreManagerPVP::IncreaseScore(int value) {
    if (_jackpotCombo > 0) {
        // At x1.5 a gain of 5 becomes 7.5 and is rounded up to 8.
        const float scaled = std::ceil(Multiplier(_jackpotCombo) * static_cast<float>(value));
        // 2147483520 is the largest float below 2^31; INT_MAX itself would round up to 2^31 as a
        // float.
        value = Saturate(static_cast<long long>(std::clamp(scaled, -2147483648.0f, 2147483520.0f)));
    }
    // Increases are not capped; they saturate at the largest int.
    SetScore(static_cast<long long>(CurrentScore) + value);
    // The mission trigger receives the gain after multiplication, as does the caller.
    if (triggerTaskScore) triggerTaskScore->TriggerGoal(value);
    return value;
}

int GameScoreManagerPVP::IncreaseScore(int value, engine::Vector2 position) {
    const int added = IncreaseScore(value);
    if (ScorePopupDisplayer* popup = TakePopup()) popup->SpawnIncreasePopupScore(added, position.x, position.y);
    return added;
}

void GameScoreManagerPVP::UpdateScoreUI(int value) { SetScore(value); }

void GameScoreManagerPVP::DecreaseScore(int value, engine::Vector2 position, bool breakCombo) {
    // A loss is never multiplied. Taking 50 from a score of 30 leaves 0, yet the trigger gets -50
    // and the popup shows 50.
    SetScore(std::clamp<long long>(static_cast<long long>(CurrentScore) - value, 0, MAX_SCORE));
    if (triggerTaskScore) triggerTaskScore->TriggerGoal(-value);
    if (breakCombo) BreakJackpotCombo();
    if (ScorePopupDisplayer* popup = TakePopup()) popup->SpawnDecreasePopupScore(value, position.x, position.y);
}

// Null means no popup could be had; callers then skip the text, the score having already changed.
ScorePopupDisplayer* GameScoreManagerPVP::TakePopup() {
    while (!popupScorePool.empty()) {
        engine::Handle<ScorePopupDisplayer> next = popupScorePool.pop();
        if (next) return next.Get();  // a destroyed one is dropped, never handed out
    }
    if (!_prefabScorePopup.IsValid()) return nullptr;
    engine::GameObject* made = _prefabScorePopup.Instantiate();
    _objTemp = made;
    return made ? made->GetComponent<ScorePopupDisplayer>() : nullptr;
}

// -1 makes every combo a step; 0 only a combo of 0 (never a modulo by zero).
bool GameScoreManagerPVP::IsComboStep(int combo) const {
    if (_jackpotComboTreshold == -1) return true;
    if (_jackpotComboTreshold == 0) return combo == 0;
    return combo % _jackpotComboTreshold == 0;
}

void GameScoreManagerPVP::IncreaseCombo(int value, CHANGE_TYPE changeType) {
    // ADD ignores `value`; SET can jump to any number.
    const int combo = changeType == CHANGE_TYPE::ADD ? Saturate(static_cast<long long>(ComboCounter) + 1) : value;
    ComboCounter = combo;
    if (txtComboCounter) txtComboCounter->SetText("X" + std::to_string(combo));
    if (triggerTaskCombo) triggerTaskCombo->TriggerGoal(combo);

    if (IsComboStep(combo)) {
        // At threshold 1 the level is the combo itself, so SET to 7 gives level 7. Otherwise it
        // counts steps: at threshold 5, combos 5 and 10 reached by ADD give levels 1 and 2, while
        // a SET from 4 to 11 lands on no step and leaves the level alone.
        _jackpotCombo = _jackpotComboTreshold == 1 ? combo : _jackpotCombo + 1;
        PlayLevelEffects(_jackpotCombo);
        // A multiplier of 1.5 is shown as "SKOR x150%".
        const float percent = Multiplier(_jackpotCombo) * 100.0f;
        if (txtMultiple) txtMultiple->SetText(fmt::format(MULTIPLE_FORMAT, engine::Mathf::RoundToInt(percent)));
        // The second argument grows by 0.1 per level: 1.0 at level 1, 1.3 at level 4.
        if (GlobalScriptScene* global = Global())
            global->PlayAudioSFX4(global->clipBonusScore, static_cast<float>(_jackpotCombo + 9) / 10.0f);
    }
    // Tests for equality, so a SET that jumps past the requirement does not start the jackpot. The
    // flag test keeps a running jackpot from being entered again.
    if (combo == _jackpotComboRequire && !OnJackpotMode) EnterJackpotEvent();

    if (objComboCounter && !objComboCounter->activeSelf()) {
        objComboCounter->SetActive(true);
    } else if (_animComboCounter && _animComboCounter->IsPlaying(ANIM_COMBO_OUT)) {
        // The counter is fading out after a break; without this cancel the pending switch-off
        // would hide it in the middle of the new combo.
        CancelInvoke(MTD_DEACTIVE_COMBO_COUNTER);
        _animComboCounter->Stop();
    }
    if (_animComboCounter) _animComboCounter->Play(ANIM_COMBO_IN);
}

void GameScoreManagerPVP::PlayLevelEffects(int level) {
    const LevelEffect effect = EffectOf(level);
    // The sound comes before the effect check, so it plays even when the combo effect did not
    // load.
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX3(global->*effect.clip);
    GameComboEffect* combo = _comboEffect.Get();
    if (!combo) return;
    combo->SpawnComboGrade(effect.grade);
    if (effect.wave > 0) combo->SpawnWaveCombo(effect.wave);
    if (effect.fallStar) combo->SpawnFallStar();
}

void GameScoreManagerPVP::BreakJackpotCombo() {
    if (txtMultiple) txtMultiple->SetText("");
    _jackpotCombo = 0;
    ComboCounter = 0;
    // Dropping this flag is what tells the game's state machine to leave its JACKPOT phase.
    OnJackpotMode = false;
    // Skipped while the fade-out already runs, so a second break neither restarts the clip nor
    // schedules another switch-off.
    if (objComboCounter && objComboCounter->activeSelf() && _animComboCounter &&
        !_animComboCounter->IsPlaying(ANIM_COMBO_OUT)) {
        _animComboCounter->Play(ANIM_COMBO_OUT);
        Invoke(MTD_DEACTIVE_COMBO_COUNTER, _animComboCounterOffDuration);
    }
    if (GameComboEffect* combo = _comboEffect.Get()) combo->ResetComboWave();
}

void GameScoreManagerPVP::EnterJackpotEvent() {
    if (engine::GameObject* effect = jackpotEffect()) effect->SetActive(true);
    if (_objStarExplode) _objStarExplode->SetActive(true);
    if (GlobalScriptScene* global = Global()) global->PlayAudioSFX3(global->clipJackpot);
    // Set whether or not the visuals loaded, because the game's phase depends on this flag alone.
    OnJackpotMode = true;
}

void GameScoreManagerPVP::DisableJackpotUI() {
    if (_jackpotAnim) _jackpotAnim->Play(ANIM_JACKPOT_HIDE);
    // The delay stays 0 when no animation was loaded, so nothing is waited for.
    Invoke(MTD_DEACTIVE, _animJackpotHideDuration);
}

void GameScoreManagerPVP::DeactiveComboCounterAnim() {
    if (objComboCounter) objComboCounter->SetActive(false);
}

void GameScoreManagerPVP::DeactiveJackpotObject() {
    if (engine::GameObject* effect = jackpotEffect()) effect->SetActive(false);
}

// The score can be negative after UpdateScoreUI or a negative IncreaseScore, and the combo after a
// SET. These writes bypass SetScore, so the on-screen text is not refreshed.
void GameScoreManagerPVP::NormalizeScore() {
    CurrentScore = std::max(CurrentScore.Get(), 0);
    ComboCounter = std::max(ComboCounter.Get(), 0);
}
