/*
 * Shows one child of pageParent at a time and keeps the page text and the two buttons in step with
 * it. Start counts the pages and records the first child as current without activating it, so that
 * child has to be active already. Page numbers run from 1, child indices from 0.
 */
#include "client/menu/onboarding/TutorialGameDisplayer.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

void TutorialGameDisplayer::Start() {
    if (canvas) canvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    crrPage = 1;
    pageCount = pageParent ? pageParent->childCount() : 0;
    if (btnNext && pageCount > 1) btnNext->interactable = true;
    ShowPageText();
    if (pageCount > 0) currentPage = pageParent->GetChild(0)->gameObject();
}

void TutorialGameDisplayer::BtnAction_MovePage(bool next) {
    menu::Click();
    if (pageCount <= 0) return;
    if (next) {
        ++crrPage;
        // With 3 pages, next on page 2 gives 3, which equals pageCount, so the button locks on
        // arrival at the last page.
        if (crrPage >= pageCount) {
            crrPage = pageCount;
            if (btnNext) btnNext->interactable = false;
        }
        if (btnPrev && !btnPrev->interactable) btnPrev->interactable = true;
    } else {
        --crrPage;
        if (crrPage <= 1) {
            crrPage = 1;
            if (btnPrev) btnPrev->interactable = false;
        }
        if (btnNext && !btnNext->interactable) btnNext->interactable = true;
    }
    // The old page is hidden before the handle moves on; at a clamped end the same page is hidden
    // and shown again.
    if (currentPage) currentPage->SetActive(false);
    currentPage = pageParent->GetChild(crrPage - 1)->gameObject();
    currentPage->SetActive(true);
    ShowPageText();
}

void TutorialGameDisplayer::BtnAction_Close() {
    menu::Click();
    menu::ReleaseInstance(gameObject());
}

void TutorialGameDisplayer::ShowPageText() {
    if (txtPage) txtPage->SetText(std::to_string(crrPage) + "/" + std::to_string(pageCount));
}
