/*
 * Links the menu's content keys to static location members, in two tables that are kept apart so
 * each group can be walked by itself. Both hold pointers to the members and not copies, so a write
 * through a slot is seen by whoever reads the member. Reset walks both tables.
 */
#include "client/models/AddressLocationMenu.hpp"

// The caller gets a reference to a table built once, on the first call, and must not expect a
// fresh copy.
const std::vector<AddressLocationMenu::Slot>& AddressLocationMenu::Slots() {
    using A = AddressLocationMenu;
    // Each key has to be spelled exactly as its template is registered; "prfMenTier_tierProfile",
    // for example, is also tier_keys::Popup.
    static const std::vector<Slot> slots{
        {"prfOnBoard_CanvasOnboarding", &A::locCanvasOnboarding},
        {"prfMenGlob_announcement", &A::locPrefabAnnouncement},
        {"prfMenTier_tierProfile", &A::locTierPopup},
        {"prfMenQuest_progressQuest", &A::locNewbieQuestPanel},
        {"prfMenDailyReward_dailyReward", &A::locDailyReward},
        {"prfMenu_Survey", &A::locSurvey},
        {"prfMenu_Referal", &A::locReferal},
        {"prfObjGlob_insuffVerti", &A::locCanvasInsuffTicketVerti},
        {"prfObjGlob_insuffHori", &A::locCanvasInsuffTicketHori},
        {"prfMattGlob_ticketSilverRespon", &A::locPrefabTicketSilver},
        {"prfMattGlob_ticketGoldenRespon", &A::locPrefabTicketGolden},
        {"prfMattGlob_ticketPlatnmRespon", &A::locPrefabTicketPlatinum},
        {"prfMattGlob_zeltoCoinRespon", &A::locPrefabZeltoCoin},
        {"prfMenNotif_CanvasNotif", &A::locPrefabCanvasNotif},
        {"prfLottery_mainCanvas", &A::locPrefabLotteryCoupon},
        {"prfRoulette_mainCanvas", &A::locPrefabRoulette},
        {"prfMission_mainCanvas", &A::locPrefabMission},
        {"prfTapJoy_mainCanvas", &A::locPrefabTapJoy},
        {"prfGameTask_mainCanvas", &A::locPrefabGameTask},
        {"prfObjGlob_itemIcon", &A::locPrefabItemIconReference},
        {"prfMenu_generalEventDetail", &A::locPrefabGeneralEventDetail},
        {"prfMenu_specialEventDetail", &A::locPrefabSpecialEventDetail},
        {"prfMenu_categorySpecialEvent", &A::locPrefabSubSpecialEvent},
        {"prfMenu_allGeneralEvent", &A::locPrefabAllGeneralEvent},
    };
    return slots;
}

// A separate table of the same shape, for the members whose names begin with locUpDown. A key
// placed here is not found by code that walks only Slots.
const std::vector<AddressLocationMenu::Slot>& AddressLocationMenu::UpDownSlots() {
    using A = AddressLocationMenu;
    static const std::vector<Slot> slots{
        {"prfMenHdh_contentInventory", &A::locUpDownHadiah},
        {"prfMenShp_contentPanelToko", &A::locUpDownShop},
        {"prfMenRst_contentResult", &A::locUpDownResult},
        {"prfMenProf_canvasProfile", &A::locUpDownProfile},
        {"prfMenFriend_mainCanvas", &A::locUpDownFriends},
    };
    return slots;
}

void AddressLocationMenu::Reset() {
    // Takes the addresses of the two tables, so neither vector is copied. A third table would have
    // to be added to this list to be emptied too.
    for (const auto* table : {&Slots(), &UpDownSlots()})
        for (const Slot& slot : *table) slot.field->reset();
}
