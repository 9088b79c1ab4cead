#pragma once
// The second offer-wall panel ("prfTapJoy_mainCanvas"): no offer wall of its
// own; its balance check has the configured cooldown.
#include "client/menu/offerwall/OfferwallPanel.hpp"

class TapJoyUIController : public OfferwallPanel {
public:
    engine::Handle<ui::Button> buttonOpenOverwall;

    /// Nothing to show.
    void ShowTapjoyOfferwall() {}
    void PF_GetCurrency() override;
};
