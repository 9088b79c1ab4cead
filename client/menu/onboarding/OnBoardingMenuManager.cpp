/*
 * Walks the player through the menu one step at a time, pairing a panel with a marked control.
 * Start shows the first panel or resumes past the check point; from then on NextStep releases the
 * old target, hides the old panel, moves crrIndex and starts the search coroutine. The search
 * finds the marker with the step's id and calls its ShowOnboarding, whose listener can lead back
 * to NextStep. The onSearch flag covers the time from the step change until the search ends and
 * blocks presses in between.
 */
#include "client/menu/onboarding/OnBoardingMenuManager.hpp"

#include <algorithm>

#include "client/menu/MenuActions.hpp"
#include "client/menu/onboarding/OnBoardingUITarget.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Canvas.hpp"

void OnBoardingMenuManager::Awake() { Instance = this; }

void OnBoardingMenuManager::Start() {
    if (canvas) canvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    onSearch = false;
    const auto& checkPoints = DataCenter::playerInfo.onBoardingCheckpoint.checkPoint;
    if (std::find(checkPoints.begin(), checkPoints.end(), "checkPoint1") != checkPoints.end()) {
        // NextStep adds one before the search starts, so 5 here resumes at step 6. Panel 5 becomes
        // the current one without being switched on.
        crrIndex = kCheckPointStep;
        currentPanel = Panel(crrIndex);
        BtnAction_NextStep();
        return;
    }
    crrIndex = 0;
    currentPanel = Panel(0);
    if (currentPanel) currentPanel->SetActive(true);
    AnalyticEventModel::SendOnboardingTrackerData("Menu", 0);
}

engine::GameObject* OnBoardingMenuManager::Panel(int index) const {
    if (!onboardingParent || index < 0 || index >= onboardingParent->childCount()) return nullptr;
    return onboardingParent->GetChild(index)->gameObject();
}

void OnBoardingMenuManager::BtnAction_NextStep() { NextStep(true); }

void OnBoardingMenuManager::BtnAction_NextStepToggle(bool value) {
    if (value) BtnAction_NextStep();
}

void OnBoardingMenuManager::SetUserNewbieIndicator() { TemporaryData::IsNewUser = false; }

void OnBoardingMenuManager::NextStep(bool withClick) {
    if (withClick) menu::Click();
    if (onSearch) return;
    // This is set before any work, so a double press cannot skip a step; when the tour ends below,
    // it stays set and further presses change nothing.
    onSearch = true;
    const int steps = static_cast<int>(onboardingIds.size());
    // The last step, or a tour with fewer panels than the next step needs, ends here.
    if (crrIndex >= steps - 1 || !Panel(crrIndex + 1)) {
        EndTour();
        return;
    }
    ReleaseTarget();
    if (currentPanel) currentPanel->SetActive(false);
    ++crrIndex;
    currentPanel = Panel(crrIndex);
    StartCoroutine(EnumSearchButton());
    AnalyticEventModel::SendOnboardingTrackerData("Menu", crrIndex);
}

void OnBoardingMenuManager::ReleaseTarget() {
    // The listener is taken off first, then the control returns to its place; the marker is
    // destroyed last because both calls need it.
    if (OnBoardingUITarget* target = currentTarget.Get()) {
        target->RemoveTourListener();
        target->SetOirignParent();
        engine::GameObject::Destroy(target);
    }
    currentTarget.Reset();
}

void OnBoardingMenuManager::EndTour() {
    // The lifted control goes back to the menu before the tour canvas goes.
    ReleaseTarget();
    // A newer tour may already have put itself into Instance in its Awake, so only this tour's own
    // entry is cleared.
    if (Instance.Get() == this) Instance.Reset();
    menu::ReleaseInstance(gameObject());
}

engine::Routine OnBoardingMenuManager::EnumSearchButton() {
    const std::string id = crrIndex < static_cast<int>(onboardingIds.size()) ? onboardingIds[static_cast<size_t>(crrIndex)] : "";
    engine::WaitForSeconds second(1.0f);
    for (int attempt = 0; attempt < kSearchTries; ++attempt) {
        co_await second;
        for (OnBoardingUITarget* target : engine::GameObject::FindObjectsOfType<OnBoardingUITarget>()) {
            if (target->onBoardingId != id) continue;
            currentTarget = target;
            target->ShowOnboarding();
            onSearch = false;
            co_return;
        }
    }
    // Never found: the tour goes on as if the step's own next button were pressed.
    engine::Log::Warning("OnBoardingMenuManager: no target " + id + " for step " + std::to_string(crrIndex));
    // This must be cleared first, because NextStep returns at once while it is set. Passing false
    // leaves out the click, as nobody pressed anything.
    onSearch = false;
    NextStep(false);
}
