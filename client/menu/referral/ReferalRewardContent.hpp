#pragma once
// One milestone row of the referral page: its name, its reward bundle as
// cells, and the claim, which opens the milestone's container on the backend
// and shows the page's reward pop-up.
#include <string>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "client/models/ShopDatabase.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Button;
class Text;
} // namespace ui

/// NONACTIVE: the count is below the milestone; ACTIVE: due, claimable; CLEAR: claimed.
enum class REFERAL_STATE { NONACTIVE = 0, ACTIVE = 1, CLEAR = 2 };

class ReferalRewardContent : public engine::Component {
public:
    engine::Handle<ui::Text> txtReferalName;
    engine::Handle<engine::GameObject> objCheck;
    engine::Handle<ui::Button> btnAmbil;
    engine::Handle<engine::Transform> contentRewardParent;

    ReferalUnit referalUnit;
    bool _onClaimReferal = false;

    void Start() override;
    void OnDestroy() override;

    /// Shows `unit` (NONACTIVE at once); the row shows once its bundle is in.
    void InitialReward(const ReferalUnit& unit, const engine::Prefab& rewardCell);
    void SetStateReferal(REFERAL_STATE state);
    REFERAL_STATE state() const { return _state; }
    void BtnAction_KlaimReferal();
    /// Gives the bundle back and leaves the release broadcast.
    void ReleaseAsset();

private:
    quest::RewardLoad _referalReward;
    REFERAL_STATE _state = REFERAL_STATE::NONACTIVE;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
