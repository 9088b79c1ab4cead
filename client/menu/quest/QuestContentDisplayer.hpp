#pragma once
// One row of the newbie-quest list: the quest's name, its rewards, a clear
// mark and the connector to the next row (hidden on the last).
#include <string>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Text;
}

class QuestContentDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtQuestName;
    engine::Handle<engine::GameObject> objClear, objBond;
    engine::Handle<engine::Transform> rewardParent;

    void Start() override;
    void OnDestroy() override;

    /// Fills the row for `questId`; it shows itself once the rewards are loaded.
    void SetContent(const std::string& questId, const engine::Prefab& rewardCell, bool isLast);
    /// Shows the clear mark once the quest is cleared (never hides it).
    void CheckComplete();
    void ReleaseAsset();

    const std::string& questId() const { return _questId; }

private:
    std::string _questId;
    quest::RewardLoad _reward;
    VoidDelegateNoparam::Handle _releaseHook = 0;
};
