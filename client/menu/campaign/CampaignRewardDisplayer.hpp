#pragma once
// The sponsor campaign's reward pop-up: the campaign's bundle (reported as
// shown, after the server granted it), granted locally once when closed.
#include <string>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Button;
}

class CampaignRewardDisplayer : public engine::Component {
public:
    engine::Prefab rewardCellTemplate;
    engine::Handle<engine::Transform> rewardParent;
    engine::Handle<ui::Button> buttonClose;

    void Awake() override;
    void OnDestroy() override;

    /// Loads bundle `rewardId` and shows its rewards.
    void SetRewardInfo(const std::string& rewardId);
    void BtnAction_Close();

private:
    quest::RewardLoad _reward;
    const QuestRewardContent* _bundle = nullptr;  // inside _reward
};
