#pragma once
// The newbie quest's completion pop-up: the quest's name and rewards and the
// claim ("ClaimNewbieQuest"). On success the rewards are granted locally and
// reported once, the tour moves on a step, the widget follows the new record
// and the pop-up releases itself; a refusal keeps it for another try.
#include <string>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Button;
class Text;
} // namespace ui

class QuestCompleteDisplayer : public engine::Component {
public:
    // Set in the template.
    audio::AudioClipPtr clipClear;
    engine::Prefab rewardCellTemplate;
    engine::Handle<ui::Text> txtQuestName;
    engine::Handle<engine::Transform> rewardParent;
    engine::Handle<ui::Button> buttonClaim;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows quest `questId` with its rewards (the pop-up shows once they are loaded).
    void SetRewardInfo(const std::string& questId);
    void BtnAction_ClaimReward();
    void PFClaimQuestReward();

    const std::string& questId() const { return _questId; }

private:
    void OnClaimed(const Json& detail);

    std::string _questId;
    quest::RewardLoad _reward;
    const QuestRewardContent* _bundle = nullptr;  // inside _reward
    bool _claiming = false;
};
