#pragma once
// A card of the tier list: the tier's rewards, authored with the card. The
// card's first child is its highlight.
#include "client/models/QuestRewardContent.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class TierContentDisplayer : public engine::Component {
public:
    QuestRewardContent rewardContent;
    engine::Prefab rewardCellTemplate;
    engine::Handle<engine::Transform> rewardParent;

    void Start() override;
};
