#pragma once
// The silver-ticket refill of the slot scene: one ticket every
// TSRechargeSecond seconds up to the wallet's TSRechargeLimit. On a check it
// first catches up on the refill points passed since TSNextRecharge (the
// time the scene was closed), then counts down on screen, one step per 1.1 s
// of real time, so it keeps going while the game time scale is 0.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

namespace ui {
class Text;
}
class CurrencyUIDisplayer;

class SlotMachineRechargeTimer : public engine::Component {
public:
    static constexpr const char* FORMAT_TIME = "Bertambah dalam {0}:{1}:{2}";

    engine::Handle<CurrencyUIDisplayer> silverTicketText;
    engine::Handle<ui::Text> txtRechargeTimer;

    void Start() override;
    /// Re-evaluates the refill; a running countdown is left as it is.
    void CheckRechargeTimer();

    bool activeTimer() const { return _activeTimer; }
    engine::TimeSpan rechargeTimeLeft() const { return _rechargeTimeLeft; }

private:
    engine::Routine EnumTimer();
    void StopTimer();
    void RefreshSilver();

    engine::TimeSpan _rechargeTimeLeft{};
    bool _activeTimer = false;
    engine::RoutineHandle _timer{};
};
