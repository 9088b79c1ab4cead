#pragma once
// A currency counter (menu, slot machine, island): shows one balance of the
// wallet, re-reads it on the currency-refresh broadcast, and counts up to a
// new balance when the reward effect's particles have landed.
#include <cstdint>

#include "client/models/CURRENCY.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace ui {
class Text;
}

class CurrencyUIDisplayer : public engine::Component {
public:
    // Set in the scene.
    engine::Handle<ui::Text> txtCurrency;
    CURRENCY currencyType = CURRENCY::TS;
    /// Count up to a new balance instead of jumping to it.
    bool useEnumeratorSetup = false;

    /// The value the counter last settled on.
    int _currentValue = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the balance at once ("#,##0").
    void RefreshUI();
    /// Shows the balance, counting up to it with useEnumeratorSetup.
    void UpdateCurrencyInfo();

private:
    engine::Routine EnumCountUp(int target);
    void Settle(int value);

    uint64_t refreshListener_ = 0;
};
