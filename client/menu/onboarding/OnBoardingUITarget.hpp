#pragma once
// The marker on a menu control that a step of the on-boarding tour points
// at: the tour finds it by id, lifts the control into the step's panel (so it
// can be pressed while the rest of the screen is covered) and puts it back
// where it was when the step is over.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class OnBoardingUITarget : public engine::Component {
public:
    std::string onBoardingId;
    /// The control's parent before it was lifted.
    engine::Handle<engine::Transform> originParent;

    /// Lifts the control into the tour's current panel, which moves onto it and shows.
    virtual void ShowOnboarding();
    /// Puts the control back under originParent, where it was.
    void SetOirignParent();
    /// Removes what the target added to its control for the tour.
    virtual void RemoveTourListener() {}

private:
    engine::Vector2 originPosition_;
    int originSibling_ = 0;
    bool lifted_ = false;
};
