/*
 * Runs the profile screen: it shows the player's own data, opens the panels reached from it and
 * leads back to the menu. Start does the one-time work and subscribes to the shared refresh, so a
 * change made in the editor redraws this screen too; OnEnable repeats what must be right at each
 * showing. Panels are created through MenuTemplateLoader, with _flag passed along as the guard
 * against a second creation. Hiding CanvasUpDown on enable is undone by BtnAction_Kembali.
 */
#include "client/menu/profile/ProfileManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

void ProfileManager::Start() {
    _flag = true;
    engine::Handle<ProfileManager> self(this);
    // The delegate is static and can outlive the screen, so the callback tests its handle, and
    // OnDestroy removes it.
    _refreshHandle = ProfileIconInitializer::DRefreshProfileUI.Add([self] {
        if (self) self->RefreshProfileUI();
    });
    if (txtID) txtID->SetText("ID ZeLto : " + DataCenter::playerInfo.playfabID);
    RefreshProfileUI();
    if (redNotifPersonalize && DataCenter::playerInfo.isEmptyAvatarURL) redNotifPersonalize->SetActive(true);
    // Created once, in Start, so showing the screen again does not add a second tier pop-up.
    if (parentContent) MenuTemplateLoader::Create(AddressLocationMenu::locTierPopup, parentContent.Get(), [](engine::GameObject*) {});
}

void ProfileManager::OnEnable() {
    // Set at each showing, so a name changed since the last visit appears.
    if (txtNama) txtNama->SetText(friends::Outside(DataCenter::playerInfo.playerDisplayName));
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get())
        if (connector->CanvasUpDown) connector->CanvasUpDown->SetActive(false);
}

void ProfileManager::OnDestroy() {
    if (_refreshHandle) ProfileIconInitializer::DRefreshProfileUI.Remove(_refreshHandle);
    _refreshHandle = 0;
}

void ProfileManager::RefreshProfileUI() {
    // A missing image gets an empty ref, so SetAvatarFrameSelf is given two valid pointers either
    // way.
    content::SpriteRef frame = frameProfile ? content::SpriteRef{frameProfile->sprite} : content::SpriteRef{};
    content::TextureRef avatar = rawImage ? content::TextureRef{rawImage->texture} : content::TextureRef{};
    DataCenter::playerInfo.costumeProfileObject.SetAvatarFrameSelf(&frame, &avatar);
    if (frameProfile) frameProfile->sprite = frame.key;
    if (rawImage) rawImage->texture = avatar.key;
}

void ProfileManager::BtnAction_SimpanKode() {
    menu::Click();
    services::Clipboard::SetText(DataCenter::playerInfo.playfabID);
    friends::Popup("ID berhasil disalin ke papan klip.");
}

void ProfileManager::BtnAction_CustomProfile() { OpenKeptPanel(refCostumeProfile, &ProfileManager::_panelCustomProfile); }

void ProfileManager::BtnAction_OpenSetting() { OpenKeptPanel(refSetting, &ProfileManager::_panelSetting); }

// The member pointer lets one method serve both kept panels: the same slot is read to find the
// panel and filled when it is created.
void ProfileManager::OpenKeptPanel(const std::string& key, engine::Handle<engine::GameObject> ProfileManager::*slot) {
    menu::Click();
    // Tested before _flag, so a panel that already exists opens even while another is being
    // created.
    if (engine::GameObject* panel = (this->*slot).Get()) {
        panel->SetActive(true);
        return;
    }
    // The press has clicked by now but starts nothing more while a creation runs.
    if (!_flag) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    MenuTemplateLoader::CreateGuarded(key, connector ? connector->canvasRootParent.Get() : nullptr, this, &ProfileManager::_flag,
                                      [slot](ProfileManager& profile, engine::GameObject* panel) {
                                          profile.*slot = panel;
                                          panel->SetActive(true);
                                          // The editor's dot goes once the player has been there.
                                          if (slot == &ProfileManager::_panelCustomProfile && profile.redNotifPersonalize)
                                              profile.redNotifPersonalize->SetActive(false);
                                      });
}

void ProfileManager::BtnAction_FAQ() {
    menu::Click();
    if (!_flag) return;
    // No callback and no slot: the panel is not kept, and its own close button destroys it.
    MenuTemplateLoader::CreateGuarded(refPanelFAQ, transform(), this, &ProfileManager::_flag, nullptr);
}

void ProfileManager::BtnAction_Privacy() {
    menu::Click();
    engine::Application::OpenURL(DataCenter::urlDefinition.URL_PRIVACY);
}

void ProfileManager::BtnAction_Kembali() {
    // 1 is the top of the list, so the next visit starts there and not where the player left off.
    if (scrolRect) scrolRect->SetVerticalNormalizedPosition(1);
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // Without the connector there is no menu to return to, so the screen stays open.
    if (!connector) return;
    if (connector->CanvasProfile) connector->CanvasProfile->SetActive(false);
    if (connector->CanvasUpDown) connector->CanvasUpDown->SetActive(true);
    connector->SetActiveTabFooter(true);
}
