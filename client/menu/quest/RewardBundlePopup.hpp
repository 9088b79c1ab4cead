#pragma once
// A reward pop-up for a bundle the server has granted already: it loads the
// bundle by its content key, lists its rewards (reported as gained, with the
// screen's source label, when shown) and grants them to the local copy once,
// when the player closes it. The sponsor campaign, the referral page and the
// surveys each show their rewards with one.
#include <functional>
#include <string>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Button;
}

class RewardBundlePopup : public engine::Component {
public:
    engine::Prefab rewardCellTemplate;
    engine::Handle<engine::Transform> rewardParent;
    engine::Handle<ui::Button> buttonClose;

    void Awake() override;
    void OnDestroy() override;

    /// Loads bundle `rewardId` and shows the pop-up with its rewards.
    void SetRewardInfo(const std::string& rewardId);
    /// Grants the bundle, refreshes the currency displays, then releases the pop-up.
    void BtnAction_Close();

protected:
    /// The "resource_change" source label of the screen.
    virtual const char* Source() const = 0;
    /// After the grant and the currency refresh.
    virtual void AfterGrant() {}

private:
    quest::RewardLoad _reward;
    const QuestRewardContent* _bundle = nullptr;  // inside _reward
};

namespace quest {

/// The pop-up's layout (hidden until its rewards are in): a dark backdrop
/// named `name` carrying the component `attach` adds, a panel with `title`,
/// a row of reward cells and the close button labelled `button`.
engine::GameObject* BuildRewardBundlePopup(engine::Transform* parent, std::string name, std::string title, std::string button,
                                           const std::function<RewardBundlePopup*(engine::GameObject*)>& attach);

} // namespace quest
