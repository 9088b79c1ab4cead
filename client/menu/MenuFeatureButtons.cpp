// The menu controller's feature buttons: canvases created on each press
// under the menu's canvas root, which remove themselves when closed.
#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "platform/engine/GameObject.hpp"

void MenuSceneV2Manager::BtnAction_GameTask() { CreateFeatureCanvas(AddressLocationMenu::locPrefabGameTask); }

void MenuSceneV2Manager::BtnAction_DailyReward() { CreateFeatureCanvas(AddressLocationMenu::locDailyReward); }

void MenuSceneV2Manager::BtnAction_Tier() { CreateFeatureCanvas(AddressLocationMenu::locTierPopup); }

// Creates one canvas at a time: _flag drops further presses from the request until
// MenuTemplateLoader reports success or failure, and both callbacks clear it.
void MenuSceneV2Manager::CreateFeatureCanvas(const std::optional<content::ResourceLocation>& location) {
    if (_flag) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    // Set before Create, because a callback that ran inside that call would otherwise clear the
    // flag first and leave it stuck on.
    _flag = true;
    menu::Click();
    // The handle lets a late callback see that the controller is gone.
    engine::Handle<MenuSceneV2Manager> self(this);
    const auto done = [self] {
        if (self) self->_flag = false;
    };
    MenuTemplateLoader::Create(
        location, connector->canvasRootParent.Get(), [done](engine::GameObject*) { done(); }, done);
}
