/*
 * Links content keys to the static location members through one table of member pointers, so code
 * can fill or clear the locations by walking the table without naming each one. Reset is one such
 * walk.
 */
#include "client/models/AddressLocationGame.hpp"

// The table is built on the first call and then shared. The members are static, so the stored
// pointers stay valid for the whole run.
const std::vector<AddressLocationGame::Slot>& AddressLocationGame::Slots() {
    using A = AddressLocationGame;
    // A new location needs its row here as well as its member; without the row, Reset would leave
    // its old value in place.
    static const std::vector<Slot> slots{
        {"prfGame_panelPauseHorizontal", &A::locPrefabPauseHorizontal},
        {"prfGame_panelPauseVertical", &A::locPrefabPauseVertical},
        {"prfGame_matchResDuelVerti", &A::locMatchResDuelVerti},
        {"prfGame_matchResDuelHori", &A::locMatchResDuelHori},
        {"prfGame_matchResRumbleVerti", &A::locMatchResRumbleVerti},
        {"prfGame_matchResRumbleHori", &A::locMatchResRumbleHori},
        {"prfGame_matchResPracticeVerti", &A::locMatchResPracticeVerti},
        {"prfGame_matchResPracticeHori", &A::locMatchResPracticeHori},
        {"prfGame_matchResGameTaskVerti", &A::locMatchResGameTaskVerti},
        {"prfGame_matchResGameTaskHori", &A::locMatchResGameTaskHori},
        {"prfGame_jackpotEffHori", &A::locPrefabJackpotHoritonal},
        {"prfGame_jackpotEffVerti", &A::locPrefabJackpotVerti},
        {"prgGame_scoreComboHori", &A::locPrefabComboScoreHorizontal},
        {"prgGame_scoreComboVerti", &A::locPrefabComboScoreVertical},
        {"prfGame_comboEffect", &A::locPrefabComboEffect},
        {"prfBrand_popupAdsVerti", &A::locPrefabBBrandVertical},
        {"prfBrand_popupAdsHori", &A::locPrefabBBrandHorizontal},
        {"prfBrand_campGameUI", &A::locPrefabBCampaignGame},
        {"prfGame_matchWaitVerti", &A::locPrefabMatchWaitVerti},
        {"prfGame_matchWaitHori", &A::locPrefabMatchWaitHori},
        {"prfIsland_canvasRaid", &A::locCanvasRaidIsland},
    };
    return slots;
}

void AddressLocationGame::Reset() {
    // The table is const, but the location behind each pointer is not, so it can be emptied here.
    for (const Slot& slot : Slots()) slot.field->reset();
}
