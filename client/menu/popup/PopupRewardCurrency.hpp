#pragma once
// The shared currency reward pop-up ("+1.500") of the offer walls and the
// match history: OK grants the amount the backend granted to the local
// wallet, with the fly-in effect and the analytics event.
#include <string>

#include "client/models/CURRENCY.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class PopupRewardCurrency : public engine::Component {
public:
    engine::Handle<ui::Text> txtCurrencyReward;
    std::string analyticSource;
    CURRENCY currencyType = CURRENCY::TG;
    /// Destroyed after OK instead of hidden.
    bool isDestroyOnFinish = false;
    int _rewardValue = 0;

    void SetReward(int amount);
    void BtnAction_OK();
};
