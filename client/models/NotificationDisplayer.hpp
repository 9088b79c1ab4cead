#pragma once
// The menu's bell: a counter of the stored notifications that opens the
// notification canvas (created on first press, then hidden and shown).
// Declared beside the player record because the record replaces the bell's
// hook, DNotificationRecieve, when it is created; the bell itself is part of
// the menu (client/menu/notification/NotificationDisplayer.cpp).
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class NotificationDisplayer : public engine::Component {
public:
    /// Raised when the notification list changes.
    static inline VoidDelegateNoparam DNotificationRecieve;

    engine::Handle<ui::Text> txtCounter;
    engine::Handle<engine::GameObject> objCounter;
    /// False while the canvas is being created.
    bool flag = true;
    engine::Handle<engine::GameObject> _canvasNotif;
    int _lastCount = 0;

    void Start() override;
    void OnDestroy() override;

    void UpdateNotif();
    void BtnAction_OpenNotification();
    /// Leaves both hooks.
    void ReleaseAsset();

private:
    VoidDelegateNoparam::Handle _notifHandle = 0, _releaseHandle = 0;
};
