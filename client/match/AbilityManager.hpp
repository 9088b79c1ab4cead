#pragma once
// The power-up button of a match: a limited number of uses per match, one at
// a time; the match manager's ability routine applies the game's effect.
#include "client/models/GuardedInt.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class AbilityManager : public engine::Component {
public:
    /// A power-up is running; cleared by the manager's ability routine.
    static inline bool IsActiveAbility = false;
    /// Power-ups used in the current match; kept after it for the result screen.
    static inline int UsedAbility = 0;

    engine::Handle<engine::GameObject> touchEffect;
    engine::Handle<ui::Text> txtCounterAbility;

    /// A new match's power-ups: configVariable.abilityCount of them.
    void InitialAbility();
    /// Uses one power-up (nothing while one runs, none is left or the match is over).
    void BtnAction_activeAbility();
    int abilityCounter() const { return _abilityCounter; }

private:
    void ShowCounter();
    GuardedInt<IntegrityItem::ability> _abilityCounter;
};
