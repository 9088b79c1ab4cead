#pragma once
// The sponsor campaign's reward pop-up: the campaign's bundle (reported as
// shown, after the server granted it), granted locally once when closed.
#include "client/menu/quest/RewardBundlePopup.hpp"

class CampaignRewardDisplayer : public RewardBundlePopup {
protected:
    const char* Source() const override { return "RewardedCampaign"; }
};
