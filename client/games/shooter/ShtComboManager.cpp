/*
 * Turns kills into a running combo and drains a bar between them. UpdateCombo refills the timer
 * and makes the state ACTIVE, UpdateComboTimer drains it by frame time, and DecreaseCombo ends the
 * combo, whether it is reached through the timer or called directly. InitialCombo has to run
 * first, because it notes the object that the others show and hide.
 */
#include "client/games/shooter/ShtComboManager.hpp"

#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Image.hpp"

namespace {
// A duration of 0 or less shows an empty bar rather than dividing by it.
float Fraction(float left, float duration) { return duration > 0.0f ? left / duration : 0.0f; }
} // namespace

void ShtComboManager::InitialCombo() {
    _objCombo = gameObject();
    _crrStarCombo = 0;
    _objCombo->SetActive(false);
}

void ShtComboManager::SetFill(float amount) {
    if (fillCombo) fillCombo->SetFillAmount(amount);
}

void ShtComboManager::UpdateCombo(float x, float y) {
    ShtSingleton* game = ShtSingleton::Instance.Get();
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    if (!game || !score) return;
    if (_objCombo && !_objCombo->activeSelf()) _objCombo->SetActive(true);
    // Raised before it is read, so the kill that reaches the threshold already rains stars.
    score->IncreaseCombo(1, CHANGE_TYPE::ADD);
    const int count = score->GetComboCounter();
    const MonsterShootAttribut& tuning = game->shooterAttribut;
    if (count >= tuning.baseGameAttribut.jackpotTreshold) {
        // The score keeper's own step rule, so a threshold of 0 never divides.
        if (score->IsComboStep(count)) _crrStarCombo += tuning.comboStarIncrement;
        // Kills between two steps rain the same amount again; only a step raises it.
        game->SpawnStarJackpot(x, y, _crrStarCombo);
    }
    _comboTime = tuning.comboDuration;
    SetFill(1.0f);
    _state = COMBO_STATE::ACTIVE;
}

void ShtComboManager::UpdateComboTimer() {
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (_state != COMBO_STATE::ACTIVE || !game || game->OnBossMode) return;
    _comboTime -= engine::Time::deltaTime();
    SetFill(Fraction(_comboTime, game->shooterAttribut.comboDuration));
    // The time is already used up here, so with a comboDecrease of 0 or more the combo breaks in
    // this same frame.
    if (_comboTime <= 0.0f) DecreaseCombo();
}

void ShtComboManager::DecreaseCombo() {
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (_state != COMBO_STATE::ACTIVE || !game) return;
    // With a duration of 4 and a cut of 2, 3 s left become 1 s and a bar of 0.25, while 1.5 s left
    // become -0.5 and break the combo.
    _comboTime -= game->shooterAttribut.comboDecrease;
    if (_comboTime <= 0.0f) {
        _state = COMBO_STATE::NONACTIVE;
        if (_objCombo) _objCombo->SetActive(false);
        _crrStarCombo = 0;
        if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) score->BreakJackpotCombo();
        SetFill(0.0f);
        return;
    }
    SetFill(Fraction(_comboTime, game->shooterAttribut.comboDuration));
}
