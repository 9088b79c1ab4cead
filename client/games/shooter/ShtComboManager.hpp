#pragma once
// The kill combo: each kill keeps the combo timer alive and, from the score
// keeper's jackpot threshold on, rains stars where the enemy fell; the timer
// runs down between kills (frozen in boss fights), hits on the player cut it,
// and when it empties the combo breaks.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
}

enum class COMBO_STATE { NONACTIVE = 0, ACTIVE = 1 };

class ShtComboManager : public engine::Component {
public:
    engine::Handle<ui::Image> fillCombo;

    void InitialCombo();
    void UpdateCombo(float x, float y);
    void UpdateComboTimer();
    void DecreaseCombo();

    float comboTime() const { return _comboTime; }
    int starRain() const { return _crrStarCombo; }
    COMBO_STATE comboState() const { return _state; }

private:
    void SetFill(float amount);

    float _comboTime = 0.0f;
    int _crrStarCombo = 0;
    COMBO_STATE _state = COMBO_STATE::NONACTIVE;
    engine::Handle<engine::GameObject> _objCombo;
};
