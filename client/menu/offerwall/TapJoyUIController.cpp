/*
 * Puts a cooldown in front of the shared balance check: while seconds remain, a press only shows
 * how many.
 */
#include "client/menu/offerwall/TapJoyUIController.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"

void TapJoyUIController::PF_GetCurrency() {
    menu::Click();
    if (TemporaryData::delay_CheckPrizeOfferwall > 0) {
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
            global->ShowPopUpClose(fmt::format("Tunggu {0} detik untuk refresh.", TemporaryData::delay_CheckPrizeOfferwall));
        return;
    }
    // The cooldown starts before the request, so a failed check costs the wait as well; with no
    // configuration loaded it is 0 and the next press checks again.
    TemporaryData::delay_CheckPrizeOfferwall =
        DataCenter::configVariable ? DataCenter::configVariable->delayVariable.delayCheckPrizeOfferwall : 0;
    CheckBalance();
}
