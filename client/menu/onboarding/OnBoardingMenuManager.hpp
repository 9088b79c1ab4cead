#pragma once
// The on-boarding tour of the menu: one panel per step under
// onboardingParent; every step after the first highlights the menu control
// whose marker carries the step's id, searched once a second for up to ten
// seconds. A player whose first match is behind him (check point
// "checkPoint1") resumes at step 6. The tour stores nothing itself.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class OnBoardingUITarget;
namespace ui {
class Canvas;
}

class OnBoardingMenuManager : public engine::Component {
public:
    /// The running tour; set on creation, cleared when it ends.
    static inline engine::Handle<OnBoardingMenuManager> Instance;

    /// Tries of the target search, one a second.
    static constexpr int kSearchTries = 10;
    /// The step a resumed tour continues after.
    static constexpr int kCheckPointStep = 5;

    engine::Handle<ui::Canvas> canvas;
    /// The target id of each step; their number is the number of steps.
    std::vector<std::string> onboardingIds;
    /// Child i is the panel of step i.
    engine::Handle<engine::Transform> onboardingParent;
    engine::Handle<engine::GameObject> currentPanel;
    engine::Handle<OnBoardingUITarget> currentTarget;
    int crrIndex = 0;
    /// A target search runs; the next buttons wait for it.
    bool onSearch = false;

    void Awake() override;
    void Start() override;

    void BtnAction_NextStep();
    void BtnAction_NextStepToggle(bool value);
    /// Marks the player as no longer new (a button of the tour may carry it).
    void SetUserNewbieIndicator();

private:
    engine::Routine EnumSearchButton();
    void NextStep(bool withClick);
    void ReleaseTarget();
    void EndTour();
    engine::GameObject* Panel(int index) const;
};
