#pragma once
// The treasure panel of a roll: its prizes are credited as it opens, and the
// claim (a touch once it may be claimed, its button, or 3 s later) hides it
// and lets the roll's own prize follow.
#include <vector>

#include "client/models/ItemSlotStructure.hpp"
#include "platform/engine/Component.hpp"

class SlotMachineTreasureDisplayer : public engine::Component {
public:
    static constexpr float kAutoClaimSeconds = 3.0f;

    void Awake() override;
    void Update() override;

    /// Credits and reports every entry, then shows the panel.
    void SetRewardContent(const std::vector<SlotMultipleRewardID>& items);
    /// Called by the panel's opening once it may be claimed.
    void ClaimableEvent();
    void BtnAction_Claim();

    bool allowClaim() const { return _allowClaim; }
    const std::vector<SlotMultipleRewardID>& rewardContent() const { return _rewardContent; }

private:
    bool _allowClaim = false;
    std::vector<SlotMultipleRewardID> _rewardContent;
};
