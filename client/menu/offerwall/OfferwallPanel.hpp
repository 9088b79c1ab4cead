#pragma once
// What both offer-wall panels share: the header's back button while the panel
// shows, and the balance check that hands out golden tickets the partner
// credited to the backend wallet (the backend's balance above the local one).
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
}
class PopupRewardCurrency;

class OfferwallPanel : public engine::Component {
public:
    engine::Handle<ui::Button> buttonCheckReward;
    engine::Handle<PopupRewardCurrency> popupReward;

    void OnEnable() override;
    /// Currency bar on, back button released, the menu banner shown, the panel released.
    void ButtonActionBack();
    /// Reads the inventory and shows the golden tickets that arrived since the local copy.
    virtual void PF_GetCurrency();

protected:
    void CheckBalance();
};
