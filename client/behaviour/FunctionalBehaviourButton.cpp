/*
 * Button handlers that act on their own object or on an address. The click is requested from the
 * run-wide script object before anything is hidden, released or destroyed.
 */
#include "client/behaviour/FunctionalBehaviourButton.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"

void FunctionalBehaviourButton::BtnAction_PlaySFX() {
    // Without the run-wide object the click is skipped and the calling action still runs.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
}

void FunctionalBehaviourButton::BtnAction_Hide() {
    BtnAction_PlaySFX();
    gameObject()->SetActive(false);
}

void FunctionalBehaviourButton::BtnAction_Tutup() {
    BtnAction_PlaySFX();
    content::TemplateCatalog::Main().ReleaseInstance(gameObject());
}

void FunctionalBehaviourButton::BtnAction_Destroy() {
    BtnAction_PlaySFX();
    engine::GameObject::Destroy(gameObject());
}

// The browser layer accepts only http and https addresses.
void FunctionalBehaviourButton::BtnAction_OpenURL(const std::string& address) {
    BtnAction_PlaySFX();
    // An empty address still clicks but opens nothing.
    if (!address.empty()) engine::Application::OpenURL(address);
}
