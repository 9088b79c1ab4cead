#pragma once
// A sponsor campaign's button: opens the partner's page, tells the program's
// own endpoint which player came (URL_RewardedCampaign) and, a second later,
// claims the campaign through its legacy script; each campaign pays once.
// One busy flag covers a press from the tap to the claim's answer, so a
// second tap opens, posts and claims nothing.
#include <string>

#include "client/models/RewardedCampaignData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

class RewardedCampaignManager : public engine::Component {
public:
    static constexpr const char* MSG_CLAIMED = "Hadiah campaign sudah diklaim.";
    static constexpr const char* MSG_POST_FAILED = "Gagal menghubungi server campaign, silahkan coba lagi.";
    static constexpr const char* kCompleteKey = "prefab_rewardedCampaignComplete";

    std::string campaignId;  ///< set in the content

    void Start() override;

    void ButtonActionCampaign();
    void SendUsername();
    void PF_ClaimCampaign();
    void ShowPanelComplete();

    const RewardedCampaignBase& campaign() const { return _campaign; }
    bool isBusy() const { return _flag; }

private:
    engine::Routine EnumClaimLater();

    RewardedCampaignBase _campaign;
    bool _flag = false;
};
