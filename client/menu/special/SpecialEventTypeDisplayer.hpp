#pragma once
// One group of a special event: its name and a horizontal row with one
// sub-event per scheduled member; the empty-group object when none is.
#include "client/models/EventScheduleZeltoV2.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Text;
}

class SpecialEventTypeDisplayer : public engine::Component {
public:
    engine::Prefab rowTemplate;
    engine::Handle<engine::GameObject> objZonkEvent;
    engine::Handle<ui::Text> txtName;
    /// Carries the row's arrow hint (GameGoldenHandler).
    engine::Handle<engine::Transform> contentEventParent;
    EventSpecialTypeGroup _subEventType;

    void SetAttributEvent(EventSpecialTypeGroup group);
};
