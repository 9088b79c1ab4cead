/*
 * Click, ReleaseMenuReferences and ShowMainCanvases look up what they need on each call and do
 * nothing when it is absent, so callers can use them without checks of their own.
 */
#include "client/menu/MenuActions.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"

namespace menu {

void Click() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
}

void ReleaseMenuReferences() {
    if (MenuSceneV2Manager::DReleaseReferenceMenu.HasHandlers()) MenuSceneV2Manager::DReleaseReferenceMenu.Invoke();
}

void ShowMainCanvases(bool shown) {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasMainMenuEvent) connector->CanvasMainMenuEvent->SetActive(shown);
    if (connector->CanvasUpDown) connector->CanvasUpDown->SetActive(shown);
}

void ReleaseInstance(engine::GameObject* instance) {
    // The catalogue is asked first so that it can settle its own instances; a false result leaves
    // the object to a plain Destroy.
    if (!content::TemplateCatalog::Main().ReleaseInstance(instance)) engine::GameObject::Destroy(instance);
}

} // namespace menu
