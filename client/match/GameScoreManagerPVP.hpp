#pragma once
// The one score keeper of a match; games change the score and the combo only
// through it. Every time the combo reaches a multiple of the game's threshold
// the jackpot level rises, and gains made while a level is active are
// multiplied by that level's multiplier (single precision, rounded up). When
// the combo equals the game's requirement, jackpot mode starts, which the
// game's state machine turns into its JACKPOT phase; breaking the combo
// resets the level and ends jackpot mode. Score and combo feed the mission
// triggers, and the result screens read the final values.
#include <string>
#include <vector>

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/PoolQueue.hpp"
#include "client/models/GuardedInt.hpp"
#include "client/models/PoolQueue.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

class GameComboEffect;
class GameTaskTriggerEvent;
class ScorePopupDisplayer;
namespace render {
class Animation;
}
namespace ui {
class Text;
}

class GameScoreManagerPVP : public engine::Component {
public:
    /// The live score keeper; a new scene's keeper replaces a destroyed one.
    static inline engine::Handle<GameScoreManagerPVP> Instance;

    static constexpr const char* MTD_DEACTIVE = "DeactiveJackpotObject";
    static constexpr const char* MTD_DEACTIVE_COMBO_COUNTER = "DeactiveComboCounterAnim";
    static constexpr const char* ANIM_COMBO_IN = "comboJackpotAnimIn";
    static constexpr const char* ANIM_COMBO_OUT = "comboJackpotAnimOut";
    static constexpr const char* ANIM_JACKPOT_HIDE = "jackpotHide";
    static constexpr const char* MULTIPLE_FORMAT = "SKOR x{0}%";
    static constexpr int MAX_SCORE = 999999999;  // a decrease holds the score at or below it

    // Set in the template.
    engine::Handle<ui::Text> txtScoreUI;
    engine::Handle<ui::Text> txtComboCounter;
    engine::Handle<engine::GameObject> objComboCounter;
    engine::Handle<ui::Text> txtMultiple;
    engine::Handle<GameTaskTriggerEvent> triggerTaskScore;
    engine::Handle<GameTaskTriggerEvent> triggerTaskCombo;

    /// Idle floating texts.
    PoolQueue<engine::Handle<ScorePopupDisplayer>> popupScorePool;
    bool OnJackpotMode = false;
    GuardedInt<IntegrityItem::score> CurrentScore;
    GuardedInt<IntegrityItem::combo> ComboCounter;

    GameScoreManagerPVP();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitialScoreAttribut(int jackpotRequire, int jackpotTreshold, std::vector<float> multiplier,
                              engine::Prefab popupTemplate);
    /// Adds `value`, multiplied at an active jackpot level; returns what was added.
    int IncreaseScore(int value);
    /// The same, with a floating "+" text at `position`.
    int IncreaseScore(int value, engine::Vector2 position);
    void UpdateScoreUI(int value);
    /// Takes `value` off (held between 0 and MAX_SCORE), with a floating "-" text.
    void DecreaseScore(int value, engine::Vector2 position, bool breakCombo);
    /// ADD: one more; SET: `value`.
    void IncreaseCombo(int value, CHANGE_TYPE changeType);
    void BreakJackpotCombo();
    void EnterJackpotEvent();
    int GetComboCounter() const { return ComboCounter; }
    void DisableJackpotUI();
    void DeactiveComboCounterAnim();
    void DeactiveJackpotObject();
    /// The final values for the result screens: neither below 0.
    void NormalizeScore();

    int jackpotLevel() const { return _jackpotCombo; }
    /// Whether `combo` raises the jackpot level: every jackpotTreshold-th
    /// (all at -1, only 0 at 0, so never a modulo by zero).
    bool IsComboStep(int combo) const;
    engine::GameObject* jackpotEffect() const;
    GameComboEffect* comboEffect() const;

private:
    void LoadEffects();
    float Multiplier(int level) const;
    void PlayLevelEffects(int level);
    ScorePopupDisplayer* TakePopup();
    void SetScore(long long value);

    engine::Prefab _prefabScorePopup;
    engine::Handle<render::Animation> _animComboCounter;
    engine::Handle<engine::GameObject> _objStarExplode;
    int _jackpotComboRequire = 0;
    int _jackpotComboTreshold = 0;
    int _jackpotCombo = 0;
    int _multiplierSize = -1;
    std::vector<float> _multiplier;
    engine::Handle<engine::GameObject> _objTemp;
    engine::Handle<render::Animation> _jackpotAnim;
    engine::Handle<GameComboEffect> _comboEffect;
    float _animComboCounterOffDuration = 0.0f;
    float _animJackpotHideDuration = 0.0f;
};
