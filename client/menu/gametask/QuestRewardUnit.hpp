#pragma once
// The shared reward cell: an icon and an amount. Mission rows, the tier
// panels, the campaign and quest pop-ups and the referral and survey rewards
// show their rewards in it.
#include <string>

#include "client/models/RewardContent.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class QuestRewardUnit : public engine::Component {
public:
    engine::Handle<ui::Text> txtAmount;
    engine::Handle<ui::Image> imgIcon;

    /// "+" and the "#,##0" amount, the reward's own icon; the cell is not activated.
    void SetupReward(const RewardContent& reward);
    /// The "#,##0" amount without "+", the icon of sprite key `icon`; activates the cell.
    void SetupReward(int amount, const std::string& icon);

    /// A cell of `size` canvas units, created active (the reward form leaves
    /// activation to the caller, which lists the cells it creates).
    static engine::Prefab Template(float size = 120.0f);
};
