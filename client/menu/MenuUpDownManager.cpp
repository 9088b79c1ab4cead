/*
 * Switches the menu between its tabs by hiding the open canvas and then showing the target's kept
 * one or creating it. Slots and the open tab live in MenuUIConnector, and this class adds the busy
 * flag and the clearing of red dots. OpenTab never writes lastTabOpen itself, so until the new
 * canvas records its tab, the connector still points at the previous one.
 */
#include "client/menu/MenuUpDownManager.hpp"

#include <optional>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"

namespace {

// A null pointer means the tab has nothing to create here, as with HOME, whose canvas is part of
// the scene. That differs from a pointer to an empty optional: there the template was not
// resolved, and the creation runs into its failure callback.
const std::optional<content::ResourceLocation>* TabLocation(TAB_MENU tab) {
    switch (tab) {
    case TAB_MENU::HADIAHKU: return &AddressLocationMenu::locUpDownHadiah;
    case TAB_MENU::TOKO: return &AddressLocationMenu::locUpDownShop;
    case TAB_MENU::RESULT: return &AddressLocationMenu::locUpDownResult;
    case TAB_MENU::FRIENDS: return &AddressLocationMenu::locUpDownFriends;
    case TAB_MENU::HOME:
    case TAB_MENU::NONE: break;
    }
    return nullptr;
}

} // namespace

void MenuUpDownManager::BtnAction_OpenHome(bool isOn) { OpenTab(TAB_MENU::HOME, isOn); }
void MenuUpDownManager::BtnAction_OpenPrize(bool isOn) { OpenTab(TAB_MENU::HADIAHKU, isOn); }
void MenuUpDownManager::BtnAction_OpenShop(bool isOn) { OpenTab(TAB_MENU::TOKO, isOn); }
void MenuUpDownManager::BtnAction_OpenResult(bool isOn) { OpenTab(TAB_MENU::RESULT, isOn); }
void MenuUpDownManager::BtnAction_OpenFriends(bool isOn) { OpenTab(TAB_MENU::FRIENDS, isOn); }

void MenuUpDownManager::OpenTab(TAB_MENU tab, bool isOn) {
    menu::Click();
    // Going from HOME to TOKO, a call reporting HOME's toggle as off ends here and the one with
    // TOKO on does the work. While a creation is running, a press for another tab is dropped, not
    // queued.
    if (!isOn || !_isDoneInstantiate) return;
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector || connector->lastTabOpen == tab) return;
    // Must come before the new canvas is shown: lastTabOpen still names the old tab now, but once
    // the new canvas has recorded itself this call would hide the wrong one.
    connector->SetActiveTabFooter(false);
    engine::Handle<engine::GameObject>* slot = connector->TabSlot(tab);
    if (slot && *slot) {
        (*slot)->SetActive(true);
    } else if (const auto* location = TabLocation(tab)) {
        // The connector can be gone when the creation ends, even if this manager is still there,
        // so it needs its own handle besides the owner check in CreateGuarded.
        engine::Handle<MenuUIConnector> holder(connector);
        MenuTemplateLoader::CreateGuarded(*location, connector->canvasRootParent.Get(), this,
                                          &MenuUpDownManager::_isDoneInstantiate,
                                          [holder, tab](MenuUpDownManager&, engine::GameObject* canvas) {
                                              if (MenuUIConnector* live = holder.Get()) {
                                                  *live->TabSlot(tab) = canvas;
                                                  // Activated after the slot is filled, so code that
                                                  // runs on activation already finds the canvas
                                                  // through TabSlot.
                                                  canvas->SetActive(true);
                                              }
                                          },
                                          // A tab whose template is not in the content opens nothing;
                                          // the open tab shows again rather than a blank menu.
                                          [holder](MenuUpDownManager&) {
                                              // Works because lastTabOpen was not changed: after a
                                              // failed TOKO opened from HOME, it still says HOME,
                                              // and HOME's canvas comes back.
                                              if (MenuUIConnector* live = holder.Get()) live->SetActiveTabFooter(true);
                                          });
    }
    // Runs as soon as the opening has been requested, without waiting for the creation to end.
    ClearRedDot(tab);
}

void MenuUpDownManager::ClearRedDot(TAB_MENU tab) {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (tab == TAB_MENU::HADIAHKU) {
        if (connector->redNotifPrize && connector->redNotifPrize->activeSelf()) connector->redNotifPrize->SetActive(false);
        // The stored flag is reset as well, otherwise MenuUIConnector::Start would light the dot
        // again on the next visit. The friends dot has no such flag; it is worked out anew from
        // the pending requests.
        TemporaryData::redNotifPrize = false;
    } else if (tab == TAB_MENU::FRIENDS) {
        if (connector->redNotifFriend && connector->redNotifFriend->activeSelf()) connector->redNotifFriend->SetActive(false);
    }
}

// The profile is not a footer tab and has no TAB_MENU value, so lastTabOpen is left alone here and
// still names the tab that lies hidden underneath.
void MenuUpDownManager::BtnAction_OpenProfile() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasProfile) {
        connector->CanvasProfile->SetActive(true);
        connector->SetActiveTabFooter(false);
    } else if (_isDoneInstantiate) {
        engine::Handle<MenuUIConnector> holder(connector);
        MenuTemplateLoader::CreateGuarded(AddressLocationMenu::locUpDownProfile, connector->canvasRootParent.Get(), this,
                                          &MenuUpDownManager::_isDoneInstantiate,
                                          [holder](MenuUpDownManager&, engine::GameObject* canvas) {
                                              if (MenuUIConnector* live = holder.Get()) {
                                                  live->CanvasProfile = canvas;
                                                  canvas->SetActive(true);
                                                  // The tab is hidden only once the profile exists. A
                                                  // failed creation therefore leaves the tab visible
                                                  // and needs no failure callback, unlike OpenTab,
                                                  // which hides first.
                                                  live->SetActiveTabFooter(false);
                                              }
                                          });
    }
    if (connector->redNotifProfile && connector->redNotifProfile->activeSelf()) connector->redNotifProfile->SetActive(false);
}
