#pragma once
// The footer's tab switcher and the header's profile button. A tab's canvas
// is created from the content catalogue on its first opening and kept; one
// creation at a time for all six buttons. The shown canvas records its tab
// (MenuUIConnector::SetLastTabFooter) when it is enabled.
#include "client/menu/TAB_MENU.hpp"
#include "platform/engine/Component.hpp"

class MenuUpDownManager : public engine::Component {
public:
    /// False while a tab or profile canvas is being created.
    bool _isDoneInstantiate = true;

    // Footer toggles, with the toggle's new state.
    void BtnAction_OpenHome(bool isOn);
    void BtnAction_OpenPrize(bool isOn);
    void BtnAction_OpenShop(bool isOn);
    void BtnAction_OpenResult(bool isOn);
    void BtnAction_OpenFriends(bool isOn);
    /// Opens the profile canvas (also the coin exchange's way there).
    void BtnAction_OpenProfile();

private:
    void OpenTab(TAB_MENU tab, bool isOn);
    void ClearRedDot(TAB_MENU tab);
};
