/*
 * Opens the tier list for one event when a friend is challenged. It fills the fixed rows from the
 * event's tiers, then writes the chosen event into the shared score record before showing the
 * panel. The title reads the friend name held by FriendChallengeManager, so that must be set
 * first.
 */
#include "client/menu/friends/PropertyListChallengeDisplayer.hpp"

#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/friends/FriendChallengeManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/EventPropertyData.hpp"
#include "client/models/GameDatabaseEntry.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/ui/Text.hpp"

void PropertyListChallengeDisplayer::Start() {
    if (txtInfoTitle) txtInfoTitle->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, "Pilih Pertandingan", 55));
}

void PropertyListChallengeDisplayer::SetPropertyUnit(const EventStructureUnit& eventUnit) {
    if (txtTitle) txtTitle->SetText("Tantang " + FriendChallengeManager::friendName);
    auto tiers = DataCenter::eventPropertyData.find(eventUnit.eventPropertyRefId);
    const std::vector<PropertyEventUnit> none;
    const std::vector<PropertyEventUnit>& list = tiers != DataCenter::eventPropertyData.end() ? tiers->second.propertyData : none;
    // The rows are fixed and the tiers vary: with 5 rows and 3 tiers, rows 0 to 2 are filled and 3
    // and 4 hidden. An event without tiers hides them all.
    for (size_t i = 0; i < propertyUnit.size(); ++i) {
        UnitEventProperty* row = propertyUnit[i].Get();
        if (!row) continue;
        row->gameObject()->SetActive(i < list.size());
        if (i < list.size()) row->SetPropertyUnit(list[i]);
    }
    EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    record.eventStructure = eventUnit;
    auto game = DataCenter::gameDatabase.find(eventUnit.gameID);
    record.gameName = game != DataCenter::gameDatabase.end() ? GameDatabaseEntry::GetText(game->second, GameDatabaseEntry::KEY_GAME_NAME)
                                                             : std::string();
    gameObject()->SetActive(true);
}
