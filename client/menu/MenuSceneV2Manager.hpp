#pragma once
// The menu scene's controller. Its broadcasts are inline statics so that the
// shared UI, the login scene and the match screens can join or fire them
// without linking the menu area.
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"

class MenuSceneV2Manager : public engine::Component {
public:
    /// Every currency display re-reads the wallet.
    static inline VoidDelegateNoparam DRefreshCurrencyUI;
    /// Every menu item releases the assets it loaded, before the menu is left.
    static inline VoidDelegateNoparam DReleaseReferenceMenu;
};
