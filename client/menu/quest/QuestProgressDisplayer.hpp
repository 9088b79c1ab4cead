#pragma once
// The newbie-quest widget of the home tab: the current quest's name, progress
// and rewards. Whenever it is enabled with the goal reached it opens the
// completion pop-up; after a claim it moves to the next quest, or removes
// itself at the end of the chain.
#include <string>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Image;
class Text;
} // namespace ui

class QuestProgressDisplayer : public engine::Component {
public:
    // Set in the template.
    std::string detailQuestKey;    ///< template of the detail list
    std::string completeQuestKey;  ///< template of the completion pop-up
    engine::Prefab rewardCellTemplate;
    engine::Handle<ui::Text> txtQuestName, txtProgress;
    engine::Handle<ui::Image> imgProgressBar;
    engine::Handle<engine::Transform> rewardParent;

    bool isDoneInstantiate = true;  ///< false while the detail list is being created

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows the player's current quest; the widget shows itself once its rewards are loaded.
    void SetQuest();
    /// Progress text and bar; the completion pop-up when the goal is reached.
    void UpdateQuestProgress();
    void ShowCompleteQuest();
    /// After a claim: the next quest, or the widget removed at the chain's end.
    void CompleteQuestEvent();
    void BtnAction_OpenDetailQuest();
    void ReleaseAsset();

    const std::string& shownQuestId() const { return _questId; }
    engine::GameObject* detailList() const { return _detail.Get(); }

private:
    engine::Handle<engine::GameObject> _detail;
    std::string _questId;
    quest::RewardLoad _reward;
    VoidDelegateNoparam::Handle _releaseHook = 0;
};
