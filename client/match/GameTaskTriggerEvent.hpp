#pragma once
// A thing that counts toward the mission in progress (a point, a combo, a
// target hit): each trigger adds to the mission's progress, refreshes the
// in-match progress text and, once the goal is reached, ends the match. The
// match mode is not examined: it counts whenever a mission is in progress.
#include <string>

#include "client/models/CHANGE_TYPE.hpp"
#include "platform/engine/Component.hpp"

class GameTaskTriggerEvent : public engine::Component {
public:
    std::string goalId;  ///< the mission goal's itemID it counts for; empty: counts nothing
    int goalAmount = 1;  ///< amount per unit
    CHANGE_TYPE changeType = CHANGE_TYPE::ADD;
    bool isComplete = false;  ///< the goal was reached through this trigger

    /// Counts `multiply` units; nothing once complete, without a mission in
    /// progress, or once the match is over.
    virtual void TriggerGoal(int multiply);

protected:
    void Count(int multiply);
};
