#include "client/menu/MenuActions.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"

namespace menu {

void Click() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
}

void ReleaseMenuReferences() {
    if (MenuSceneV2Manager::DReleaseReferenceMenu.HasHandlers()) MenuSceneV2Manager::DReleaseReferenceMenu.Invoke();
}

} // namespace menu
