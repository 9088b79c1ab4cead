/*
 * Shows one currency's balance, either at once or by counting towards it. The shared refresh event
 * and OnEnable set the text directly; UpdateCurrencyInfo starts the count when that is switched on
 * and the object is visible. Both ways end in Settle, which records the value the next count
 * starts from.
 */
#include "client/behaviour/CurrencyUIDisplayer.hpp"

#include <cmath>
#include <string>

#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Text.hpp"

namespace {
int Balance(CURRENCY currency) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(currency); }
} // namespace

void CurrencyUIDisplayer::Awake() {
    // The listener holds a handle instead of a bare pointer, so a call after destruction does
    // nothing.
    engine::Handle<CurrencyUIDisplayer> self(this);
    refreshListener_ = MenuSceneV2Manager::DRefreshCurrencyUI.Add([self] {
        if (self) self->RefreshUI();
    });
}

void CurrencyUIDisplayer::OnEnable() { RefreshUI(); }

void CurrencyUIDisplayer::OnDestroy() {
    MenuSceneV2Manager::DRefreshCurrencyUI.Remove(refreshListener_);
    refreshListener_ = 0;
}

void CurrencyUIDisplayer::RefreshUI() {
    if (!txtCurrency) return;
    Settle(Balance(currencyType));
}

void CurrencyUIDisplayer::UpdateCurrencyInfo() {
    const int target = Balance(currencyType);
    // A hidden counter has nothing to animate; it shows the balance when it is shown.
    if (!useEnumeratorSetup || !gameObject()->activeInHierarchy()) {
        Settle(target);
        return;
    }
    StartCoroutine(EnumCountUp(target));
}

void CurrencyUIDisplayer::Settle(int value) {
    _currentValue = value;
    if (txtCurrency) txtCurrency->text = DataCenter::GetFormatDecimalNumber(value);
}

engine::Routine CurrencyUIDisplayer::EnumCountUp(int target) {
    float shown = static_cast<float>(_currentValue);
    float gap = std::fabs(shown - static_cast<float>(target));
    // The count stops within 1 % of the starting gap, since steps that shrink with the gap would
    // approach the target ever more slowly. With no gap the loop is skipped.
    const float limit = gap * 0.01f;
    while (gap > limit) {
        // With a fixed step of 0.02 s each frame closes a tenth of the gap: from 0 to 100 it shows
        // 10, 19, 27.
        shown += (static_cast<float>(target) - shown) * engine::Mathf::Clamp01(5.0f * engine::Time::fixedDeltaTime());
        // While counting: whole numbers, no grouping, halves away from zero.
        if (txtCurrency) txtCurrency->text = std::to_string(std::llround(shown));
        gap = std::fabs(shown - static_cast<float>(target));
        co_await engine::WaitForNextFrame();
    }
    // Replaces the last approximate number with the exact, formatted target.
    Settle(target);
}
