#include "client/models/AddressLocationMenu.hpp"

void AddressLocationMenu::Reset() {
    locCanvasOnboarding.reset();
    locPrefabAnnouncement.reset();
    locTierPopup.reset();
    locNewbieQuestPanel.reset();
    locDailyReward.reset();
    locSurvey.reset();
    locReferal.reset();
    locCanvasInsuffTicketVerti.reset();
    locCanvasInsuffTicketHori.reset();
    locPrefabTicketSilver.reset();
    locPrefabTicketGolden.reset();
    locPrefabTicketPlatinum.reset();
    locPrefabZeltoCoin.reset();
    locPrefabCanvasNotif.reset();
    locPrefabLotteryCoupon.reset();
    locPrefabRoulette.reset();
    locPrefabMission.reset();
    locPrefabTapJoy.reset();
    locPrefabGameTask.reset();
    locPrefabItemIconReference.reset();
    locUpDownProfile.reset();
    locUpDownHadiah.reset();
    locUpDownShop.reset();
    locUpDownResult.reset();
    locUpDownFriends.reset();
    locPrefabGeneralEventDetail.reset();
    locPrefabSpecialEventDetail.reset();
    locPrefabSubSpecialEvent.reset();
    locPrefabAllGeneralEvent.reset();
}
