#include "client/models/AddressLocationGame.hpp"

void AddressLocationGame::Reset() {
    locPrefabPauseHorizontal.reset();
    locPrefabPauseVertical.reset();
    locMatchResDuelVerti.reset();
    locMatchResDuelHori.reset();
    locMatchResRumbleVerti.reset();
    locMatchResRumbleHori.reset();
    locMatchResPracticeVerti.reset();
    locMatchResPracticeHori.reset();
    locMatchResGameTaskVerti.reset();
    locMatchResGameTaskHori.reset();
    locPrefabJackpotHoritonal.reset();
    locPrefabJackpotVerti.reset();
    locPrefabComboScoreHorizontal.reset();
    locPrefabComboScoreVertical.reset();
    locPrefabComboEffect.reset();
    locPrefabBBrandVertical.reset();
    locPrefabBBrandHorizontal.reset();
    locPrefabBCampaignGame.reset();
    locPrefabMatchWaitVerti.reset();
    locPrefabMatchWaitHori.reset();
    locCanvasRaidIsland.reset();
}
