#pragma once
// The page of one general event: its tiers (matchmaking) and the practice
// round, which needs neither ticket nor token. Back returns to where the page
// was opened from: the all-games panel or the home tab.
#include <memory>

#include "client/menu/event/GeneralEventContent.hpp"
#include "client/menu/event/MenuDetailEventManager.hpp"

class MenuDetailGeneralEventManager : public MenuDetailEventManager {
public:
    bool _isAllGeneralPanel = false;

    void SetEventDetail(const std::shared_ptr<const GeneralEventContent>& content, const EventStructureUnit& eventUnit,
                        bool isAllGeneralPanel);
    void BtnAction_Back() override;
    void BtnAction_Practice();
};
