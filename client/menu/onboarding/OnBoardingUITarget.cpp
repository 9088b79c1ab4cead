/*
 * Lends a menu control to the tour's current panel and later returns it to its saved parent,
 * sibling index and anchored position. Each lift must be undone before the next, since
 * ShowOnboarding overwrites the saved place.
 */
#include "client/menu/onboarding/OnBoardingUITarget.hpp"

#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

void OnBoardingUITarget::ShowOnboarding() {
    OnBoardingMenuManager* tour = OnBoardingMenuManager::Instance.Get();
    engine::GameObject* panel = tour ? tour->currentPanel.Get() : nullptr;
    if (!panel) return;
    engine::Transform* control = transform();
    originParent = control->parent();
    originSibling_ = control->GetSiblingIndex();
    ui::RectTransform* rect = ui::RectTransform::Of(gameObject());
    const engine::Vector3 world = rect ? rect->WorldPosition() : control->position();
    // Saved before the reparenting, because anchoredPosition is relative to the parent and changes
    // meaning under the panel.
    if (rect) originPosition_ = rect->anchoredPosition;
    if (auto* panelRect = ui::RectTransform::Of(panel)) panelRect->SetWorldPosition(world);
    panel->SetActive(true);
    control->SetParent(panel->transform(), true);
    if (rect) rect->SetWorldPosition(world);
    lifted_ = true;
}

void OnBoardingUITarget::SetOirignParent() {
    if (!lifted_ || !originParent) return;
    // The parent comes first: the sibling index and the anchored position only make sense under
    // it.
    transform()->SetParent(originParent.Get(), false);
    transform()->SetSiblingIndex(originSibling_);
    if (ui::RectTransform* rect = ui::RectTransform::Of(gameObject())) rect->anchoredPosition = originPosition_;
    lifted_ = false;
}
