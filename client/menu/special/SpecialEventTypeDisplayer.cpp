/*
 * Fills one group of a special event: the group's name and ID go to the label and the object, then
 * each scheduled member gets a row under contentEventParent, which loads its own content through
 * SetAttribut.
 */
#include "client/menu/special/SpecialEventTypeDisplayer.hpp"

#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/special/SubSpecialEventListDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

void SpecialEventTypeDisplayer::SetAttributEvent(EventSpecialTypeGroup group) {
    _subEventType = std::move(group);
    if (txtName) txtName->SetText(_subEventType.groupName);
    gameObject()->name = _subEventType.groupID;
    int rows = 0;
    for (const std::string& id : _subEventType.memberEventIDList) {
        // Members without a schedule entry are not running this season.
        if (!DataCenter::eventScheduleZeltoV2.IsContainEventSchedule(id) || !contentEventParent || !rowTemplate.IsValid()) continue;
        engine::GameObject* row = rowTemplate.Instantiate(contentEventParent.Get());
        if (!row) continue;
        if (auto* displayer = row->GetComponent<SubSpecialEventListDisplayer>()) displayer->SetAttribut(id);
        row->SetActive(true);
        ++rows;
    }
    if (contentEventParent)
        if (auto* arrow = contentEventParent->gameObject()->GetComponent<GameGoldenHandler>())
            arrow->SetContent(static_cast<int>(_subEventType.memberEventIDList.size()));
    // rows counts only the rows that were created, so a group of three unscheduled members ends at
    // 0 and shows objZonkEvent.
    if (rows == 0 && objZonkEvent) objZonkEvent->SetActive(true);
}
