/*
 * Wires the consent panel's two ways out, both of which end in Release, where the panel's object
 * goes to menu::ReleaseInstance.
 */
#include "client/menu/survey/PrivacySurveyDisplayer.hpp"

#include <utility>

#include "client/menu/MenuActions.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

void PrivacySurveyDisplayer::InitialSetujuButton(std::function<void()> onAgree) {
    if (!btnSetuju) return;
    // The listener holds a handle and releases only a panel that is still alive; onAgree is a
    // separate listener and does not depend on that check.
    engine::Handle<PrivacySurveyDisplayer> self(this);
    btnSetuju->onClick.AddListener([self] {
        menu::Click();
        if (PrivacySurveyDisplayer* live = self.Get()) live->Release();
    });
    btnSetuju->onClick.AddListener(std::move(onAgree));
}

void PrivacySurveyDisplayer::BtnAction_batal() {
    menu::Click();
    Release();
}

void PrivacySurveyDisplayer::Release() {
    menu::ReleaseInstance(gameObject());
}
