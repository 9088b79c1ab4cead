#pragma once
// The menu scene's controller. Its broadcasts are inline statics so that the
// shared UI, the login scene and the match screens can join or fire them
// without linking the menu area.
//
// What it does so far: on creation it starts the one-shot clean-up of a
// flagged player; on start it registers the device for push messages when the
// configuration asks for a newer registration, and lifts the curtain 1 s of
// game time later.
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

class MenuSceneV2Manager : public engine::Component {
public:
    /// Every currency display re-reads the wallet.
    static inline VoidDelegateNoparam DRefreshCurrencyUI;
    /// Every menu item releases the assets it loaded, before the menu is left.
    static inline VoidDelegateNoparam DReleaseReferenceMenu;

    void Awake() override;
    void Start() override;

    /// When the sign-in flagged the player, clears the flag and creates the
    /// "CleanPlayerData" object, which calls the clean-up once.
    void HandleCleanPlayerData();
    /// Registers the push token the login scene stored, unless this
    /// configuration's registration is done; a failure is only logged.
    void CheckingPushNotifRegistration();

private:
    engine::Routine EnumOpening();
};
