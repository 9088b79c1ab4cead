#pragma once
// One day of the daily-reward calendar: "Hari {n}", the reward's amount and
// icon, the claimed mark (every day up to the player's last claim) and the
// selected mark (the next day to claim).
#include <string>

#include "client/models/DailyRewardModel.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class UnitDailyReward : public engine::Component {
public:
    engine::Handle<ui::Text> txtAmount, txtDay;
    engine::Handle<ui::Image> imgIcon;
    engine::Handle<engine::GameObject> objClaimed, objSelected;

    std::string RewardId;
    int DailyId = 0;

    /// Fills the cell for `unit`, the `number`-th day of the shown list, and shows it.
    void SetDailyContent(const DailyRewardUnit& unit, int number);
    void SetClaimed();
    /// Claimed mark exactly when the player's last claimed day is this one or later.
    void CheckClaimed();
};
