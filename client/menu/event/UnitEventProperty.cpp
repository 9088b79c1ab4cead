/*
 * Shows one tier and keeps its own copy of it, which a click then passes to the linked pop-up.
 * SetPropertyUnit must therefore run before the button is used.
 */
#include "client/menu/event/UnitEventProperty.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/event/EventPropertyDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

std::string UnitEventProperty::PrizeText(const PropertyEventUnit& property) {
    // A lotteryKey of 3 appends "+3" and its icon at size 60; with 0 the text ends after the coin
    // amount.
    std::string text =
        DataCenter::GetFormatStringCurrency(CURRENCY::MC, DataCenter::GetFormatDecimalNumber(property.prizePool), 75);
    // Inline sprite 4 is the lottery-key icon.
    if (property.lotteryKey > 0) text += fmt::format("<size=60>+{0}<sprite=4></size>", property.lotteryKey);
    return text;
}

void UnitEventProperty::SetPropertyUnit(PropertyEventUnit property) {
    // The parameter is read before it is moved into _propertyData; the lines after the move must
    // use the member.
    if (objComingSoon) objComingSoon->SetActive(!property.isActive);
    if (btnPlay) btnPlay->interactable = property.isActive;
    _propertyData = std::move(property);
    if (txtNameProperty) txtNameProperty->SetText(_propertyData.propertyName);
    if (txtPrize) txtPrize->SetText(PrizeText(_propertyData));
}

void UnitEventProperty::BtnAction_DetailProperty() {
    menu::Click();
    if (eventPropertyDetail) eventPropertyDetail->SetProperty(_propertyData);
}
