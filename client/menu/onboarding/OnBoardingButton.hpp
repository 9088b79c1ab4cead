#pragma once
// A tour target on a button: pressing the real button also advances the
// tour, unless ignoreButton. The tour's listener is a run-time one, removed
// by its id, so the button's own listeners stay.
#include "client/menu/onboarding/OnBoardingUITarget.hpp"
#include "platform/ui/Event.hpp"

class OnBoardingButton : public OnBoardingUITarget {
public:
    bool ignoreButton = false;

    void ShowOnboarding() override;
    void RemoveTourListener() override;

private:
    ui::ListenerId listener_ = 0;
};

/// A tour target on a toggle: switching it on advances the tour.
class OnBoardingToggle : public OnBoardingUITarget {
public:
    void ShowOnboarding() override;
    void RemoveTourListener() override;

private:
    ui::ListenerId listener_ = 0;
};
