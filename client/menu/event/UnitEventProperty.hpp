#pragma once
// One prize-tier row of an event page (and of the practice result screen):
// the tier's name, its prize with the lottery-key bonus, a coming-soon cover
// for an inactive tier, and a button that opens the page's tier pop-up.
#include <string>

#include "client/models/PropertyEventUnit.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class EventPropertyDisplayer;
namespace ui {
class Button;
class Text;
} // namespace ui

class UnitEventProperty : public engine::Component {
public:
    engine::Handle<ui::Text> txtNameProperty;
    engine::Handle<ui::Text> txtPrize;
    engine::Handle<ui::Button> btnPlay;
    engine::Handle<engine::GameObject> objComingSoon;
    engine::Handle<EventPropertyDisplayer> eventPropertyDetail;

    PropertyEventUnit _propertyData;

    void SetPropertyUnit(PropertyEventUnit property);
    /// Click, then the linked pop-up with the row's tier.
    void BtnAction_DetailProperty();

    /// The prize pool "#,##0" with the coin icon at size 75, and the lottery
    /// keys in the smaller size when the tier gives any.
    static std::string PrizeText(const PropertyEventUnit& property);
};
