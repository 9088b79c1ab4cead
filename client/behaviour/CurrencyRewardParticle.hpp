#pragma once
// The component of each of the four reward fly-in templates: a "+N" label and
// a burst of particles that flies to the counter of its currency (the object
// tagged "itemEffPos_" + the code). 1.5 s after it starts the counter shows
// the new balance; the burst is gone after 4 s and the instance is released
// after 4.2 s. All delays run on game time.
#include "client/models/CURRENCY.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

namespace render {
class TextMesh;
}

class CurrencyRewardParticle : public engine::Component {
public:
    // Set in the template.
    engine::Handle<render::TextMesh> txtQuantity;
    /// The child with the particle system and its ParticleAttractor; inactive until the effect starts.
    engine::Handle<engine::GameObject> ticketEffect;
    CURRENCY tiketType = CURRENCY::TS;

    int _ticketValue = 0;
    engine::Handle<engine::GameObject> _tiketObj;

    CurrencyRewardParticle();

    /// Starts the effect for `value` (shown as given; 1 to 30 particles).
    void SetValueWithoutPopup(int value);
    /// Finds the counter of tiketType; its world position, or (0, 0, 0) without one.
    engine::Vector3 GetTargetPos();
    /// Places the burst in front of the camera and schedules the rest.
    void SetEffect();
    /// The counter shows the new balance.
    void UpdateTicketUI();
    /// Gives the instance back to the content catalogue.
    void ReleaseThis();

    /// "itemEffPos_" followed by the currency code.
    static std::string TargetTag(CURRENCY currency);
};
