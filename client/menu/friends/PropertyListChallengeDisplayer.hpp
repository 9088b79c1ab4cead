#pragma once
// The prize tiers of one challenge event in the invite panel; each row's
// detail is the challenge tier pop-up with the send button. Rows past the
// event's tiers are hidden.
#include <vector>

#include "client/models/EventStructureUnit.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class UnitEventProperty;
namespace ui {
class Text;
}

class PropertyListChallengeDisplayer : public engine::Component {
public:
    engine::Handle<ui::Text> txtTitle, txtInfoTitle;
    std::vector<engine::Handle<UnitEventProperty>> propertyUnit;

    void Start() override;
    void SetPropertyUnit(const EventStructureUnit& eventUnit);
};
