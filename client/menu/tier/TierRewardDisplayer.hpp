#pragma once
// The new tier's reward pop-up: its rewards (reported as shown, after the
// server granted them with the upgrade), granted locally once when closed.
#include "client/models/QuestRewardContent.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Button;
}

class TierRewardDisplayer : public engine::Component {
public:
    engine::Prefab rewardCellTemplate;
    engine::Handle<engine::Transform> rewardParent;
    engine::Handle<ui::Button> buttonClose;

    void Awake() override;
    void SetRewardInfo(const QuestRewardContent& bundle);
    void BtnAction_Close();

private:
    QuestRewardContent _bundle;
    bool _granted = false;
};
