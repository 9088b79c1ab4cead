#pragma once
// The first offer-wall panel ("prfMission_mainCanvas"): shows the partner's
// offer catalogue once the SDK reports campaigns, and checks the balance
// without a cooldown.
#include "client/menu/offerwall/OfferwallPanel.hpp"
#include "platform/services/OfferWall.hpp"

class AdjoeUIController : public OfferwallPanel {
public:
    engine::Handle<ui::Button> buttonQuest;

    /// Status first; the catalogue only when initialised with campaigns.
    void ShowAdjoeOfferwall();
    /// The options record for the signed-in player (holds the SDK hash: never logged).
    static services::OfferWallOptions BuildPlaytimeOptions();
    void PF_GetCurrency() override;
};
