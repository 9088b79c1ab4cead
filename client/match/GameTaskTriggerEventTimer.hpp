#pragma once
// The mission clock on the match manager's object: one unit per match second.
#include "client/match/GameTaskTriggerEvent.hpp"

class GameTaskTriggerEventTimer : public GameTaskTriggerEvent {
public:
    /// A time goal must start again (a hit, a stun); consumed by the next step.
    static inline bool IsResetProgress = false;

    void Start() override;
    void TriggerGoal(int multiply) override;
};
