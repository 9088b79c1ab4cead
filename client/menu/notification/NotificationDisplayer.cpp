/*
 * Keeps the bell's counter in step with the stored notifications and opens the notification
 * canvas. Start subscribes to the notification and menu release broadcasts and draws the count
 * once; ReleaseAsset leaves both. A tap hides the home tab, then shows the canvas it already has
 * or creates one and remembers it for the next tap.
 */
#include "client/models/NotificationDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

void NotificationDisplayer::Start() {
    engine::Handle<NotificationDisplayer> self(this);
    _notifHandle = DNotificationRecieve.Add([self] {
        if (self) self->UpdateNotif();
    });
    _releaseHandle = MenuSceneV2Manager::DReleaseReferenceMenu.Add([self] {
        if (self) self->ReleaseAsset();
    });
    UpdateNotif();
}

void NotificationDisplayer::OnDestroy() { ReleaseAsset(); }

void NotificationDisplayer::UpdateNotif() {
    if (!txtCounter) return;
    _lastCount = static_cast<int>(DataCenter::playerInfo.notificationData.size());
    if (objCounter) objCounter->SetActive(_lastCount > 0);
    txtCounter->SetText(std::to_string(_lastCount));
}

void NotificationDisplayer::BtnAction_OpenNotification() {
    menu::Click();
    // Hides the counter without touching the stored list, so the next UpdateNotif shows it again
    // if notifications remain.
    if (objCounter) objCounter->SetActive(false);
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    if (!connector) return;
    if (connector->CanvasMainMenuEvent) connector->CanvasMainMenuEvent->SetActive(false);
    if (_canvasNotif) {
        _canvasNotif->SetActive(true);
        return;
    }
    // The same flag guards the creation below: a tap while it is false starts no second canvas.
    if (!flag) return;
    engine::Handle<MenuUIConnector> holder(connector);
    MenuTemplateLoader::CreateGuarded(
        AddressLocationMenu::locPrefabCanvasNotif, connector->canvasRootParent.Get(), this, &NotificationDisplayer::flag,
        [](NotificationDisplayer& bell, engine::GameObject* canvas) {
            bell._canvasNotif = canvas;
            canvas->SetActive(true);
        },
        // Without the canvas the home tab comes back.
        [holder](NotificationDisplayer&) {
            if (MenuUIConnector* live = holder.Get(); live && live->CanvasMainMenuEvent) live->CanvasMainMenuEvent->SetActive(true);
        });
}

void NotificationDisplayer::ReleaseAsset() {
    // Runs on the release broadcast and again on destruction. Zeroing the handles makes the second
    // run do nothing.
    if (_notifHandle) DNotificationRecieve.Remove(_notifHandle);
    if (_releaseHandle) MenuSceneV2Manager::DReleaseReferenceMenu.Remove(_releaseHandle);
    _notifHandle = _releaseHandle = 0;
}
