/*
 * Ties a highlighted button or toggle to the running tour, so that using the real control moves
 * the tour on. ShowOnboarding adds a listener and keeps its id; RemoveTourListener takes off
 * exactly that one and resets the id to 0, which stands for no listener and lets a second call do
 * nothing.
 */
#include "client/menu/onboarding/OnBoardingButton.hpp"

#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void OnBoardingButton::ShowOnboarding() {
    OnBoardingUITarget::ShowOnboarding();
    auto* button = GetComponent<ui::Button>();
    if (!button || ignoreButton) return;
    // The listener holds a handle because the control belongs to the menu and can outlive the
    // tour.
    engine::Handle<OnBoardingMenuManager> tour = OnBoardingMenuManager::Instance;
    listener_ = button->onClick.AddListener([tour] {
        if (tour) tour->BtnAction_NextStep();
    });
}

void OnBoardingButton::RemoveTourListener() {
    if (auto* button = GetComponent<ui::Button>(); button && listener_) button->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void OnBoardingToggle::ShowOnboarding() {
    OnBoardingUITarget::ShowOnboarding();
    auto* toggle = GetComponent<ui::Toggle>();
    if (!toggle) return;
    engine::Handle<OnBoardingMenuManager> tour = OnBoardingMenuManager::Instance;
    listener_ = toggle->onValueChanged.AddListener([tour](bool value) {
        if (tour) tour->BtnAction_NextStepToggle(value);
    });
}

void OnBoardingToggle::RemoveTourListener() {
    if (auto* toggle = GetComponent<ui::Toggle>(); toggle && listener_) toggle->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}
