/*
 * Opens the settings panel from one button: a panel that still exists is shown again, otherwise
 * one is created under the root canvas and remembered.
 */
#include "client/menu/setting/SettingOpener.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/setting/SettingTemplates.hpp"
#include "platform/engine/GameObject.hpp"

void SettingOpener::BtnAction_OpenSetting() {
    menu::Click();
    if (_panelSetting) {
        _panelSetting->SetActive(true);
        return;
    }
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // A press during creation is dropped, so two quick taps cannot make two panels.
    if (!_flag || !connector) return;
    MenuTemplateLoader::CreateGuarded(std::string_view(kSettingPanelKey), connector->canvasRootParent.Get(), this, &SettingOpener::_flag,
                                      [](SettingOpener& opener, engine::GameObject* panel) {
                                          opener._panelSetting = panel;
                                          // The template returns its page inactive, so it must be
                                          // turned on here.
                                          panel->SetActive(true);
                                      });
}
