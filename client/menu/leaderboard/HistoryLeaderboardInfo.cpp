/*
 * Copies two texts of the shared leaderboard history into labels at Start, so they must be set
 * before.
 */
#include "client/menu/leaderboard/HistoryLeaderboardInfo.hpp"

#include "client/models/DataCenter.hpp"
#include "platform/ui/Text.hpp"

void HistoryLeaderboardInfo::Start() {
    if (txtPeriode) txtPeriode->SetText(DataCenter::leaderboardHistory.infoPeriode);
    if (txtTotalMC) txtTotalMC->SetText(DataCenter::leaderboardHistory.infoTotalMC);
}
