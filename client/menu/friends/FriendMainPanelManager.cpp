/*
 * Runs the FRIENDS tab: it marks the tab as the last one used, shows the player's id and opens the
 * search, request and challenge panels. The three open actions share OpenPanel, which creates a
 * panel once and afterwards only activates it. Start offers the tutorial if the device settings
 * hold no mark for it.
 */
#include "client/menu/friends/FriendMainPanelManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendTemplates.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"

void FriendMainPanelManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(TAB_MENU::FRIENDS);
    // Only switches the dot on. It is switched off when the request panel is opened, not when the
    // requests are gone.
    if (redNotifRequestFriend && DataCenter::playerInfo.playerFriend.IsContainFriendRequest())
        redNotifRequestFriend->SetActive(true);
}

void FriendMainPanelManager::Start() {
    if (txtSelfId) txtSelfId->SetText(DataCenter::playerInfo.playfabID);
    storage::SettingsStore& settings = storage::SettingsStore::Device();
    if (settings.HasKey(kTutorialSetting)) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    MenuTemplateLoader::Create(friend_keys::Tutorial, connector ? connector->canvasRootParent.Get() : nullptr,
                               [](engine::GameObject*) {});
    // Stored right after the creation is started, whether or not the player finishes the tutorial.
    // Only the key's presence is tested, so the value does not matter.
    settings.SetInt(kTutorialSetting, 1);
}

// The panel handle is taken by reference, so the new instance lands in the caller's field and the
// next call finds it.
void FriendMainPanelManager::OpenPanel(engine::Handle<engine::GameObject>& panel, const engine::Prefab& prefab) {
    menu::Click();
    if (!panel) panel = prefab.Instantiate(transform());
    panel->SetActive(true);
}

void FriendMainPanelManager::BtnAction_OpenSearchFriend() { OpenPanel(_panelSearchFriend, prefabPanelSearchFriend); }

void FriendMainPanelManager::BtnAction_OpenRequestFriend() {
    OpenPanel(_panelRequestFriend, prefabPanelRequestFriend);
    if (redNotifRequestFriend) redNotifRequestFriend->SetActive(false);
}

void FriendMainPanelManager::BtnAction_CopyId() {
    menu::Click();
    services::Clipboard::SetText(DataCenter::playerInfo.playfabID);
    friends::Popup("ID berhasil disalin ke papan klip.");
}

void FriendMainPanelManager::BtnAction_OpenChallengeList() {
    OpenPanel(_panelChallengeList, prefabPanelChallengeList);
    if (redNotifChallenge) redNotifChallenge->SetActive(false);
}
