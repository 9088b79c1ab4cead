/*
 * Shows a granted amount and, on OK, reports it as a resource gain and passes it to the currency
 * effect.
 */
#include "client/menu/popup/PopupRewardCurrency.hpp"

#include "client/behaviour/CurrencyEffect.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

// Has to run before OK, which reads the stored amount; it also shows again a pop-up that an
// earlier OK hid.
void PopupRewardCurrency::SetReward(int amount) {
    _rewardValue = amount;
    if (txtCurrencyReward) txtCurrencyReward->SetText("+" + DataCenter::GetFormatDecimalNumber(amount));
    gameObject()->SetActive(true);
}

void PopupRewardCurrency::BtnAction_OK() {
    menu::Click();
    // One code names the currency in both the event and the reward.
    const std::string code = ToString(currencyType);
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, code, _rewardValue, analyticSource);
    OrderedDict<int> reward;
    reward.Set(code, _rewardValue);
    CurrencyEffect::ShowCurrencyEffect(reward);
    if (isDestroyOnFinish) engine::GameObject::Destroy(gameObject());
    else gameObject()->SetActive(false);
}
