/*
 * Shows the rumble outcome in a single method that can run more than once: while the player's row
 * is missing it shows the waiting text and reports a pending result, and once the row is there it
 * fills the rank and panels, credits the prize and reports the result.
 */
#include "client/match/MatchResultRumbleManager.hpp"

#include <fmt/format.h>

#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void MatchResultRumbleManager::SetResultMatch() {
    if (breakAllResultMatch) return;
    if (txtParticipant) txtParticipant->SetText(fmt::format("{}/{}", theResult.participant, theResult.capacity));
    int self = -1;
    int opponent = -1;
    if (!OutcomeRows(self, opponent)) {
        if (txtStatusOpponent) txtStatusOpponent->SetText(MSG_WAITING);
        SendPendingResult();
        return;
    }
    // OutcomeRows returned true, so self is a valid index here; opponent may still be -1 and is
    // not used.
    const ResultPlayerData own = theResult.result[static_cast<size_t>(self)];
    if (profileSelf && profileSelf->txtRank) profileSelf->txtRank->SetText("Peringkat " + std::to_string(own.rank));
    if (txtStatusOpponent) txtStatusOpponent->SetText(MSG_FINISHED);
    ShowResultPanels(own.reward);
    if (objRankPanel) objRankPanel->SetActive(true);
    if (own.status == "win") {
        if (profileSelf) {
            for (const auto& text : {profileSelf->txtSelfName, profileSelf->txtSelfScore, profileSelf->txtRank})
                if (text) text->color = kDarkText;
        }
        if (imgTrophy) imgTrophy->color = kDarkText;
        ShowWin(own.reward);
    } else if (own.status == "lose") {
        ShowLose();
    } else {
        // Any status other than "win" or "lose" ends up as a draw.
        ShowDraw();
    }
    // The row's reward is credited whatever the status was.
    CreditPrize(own.reward);
    AnalyticEventModel::SendMatchResultData(DataCenter::playerInfo.playfabID, "Rank_" + std::to_string(own.rank),
                                            own.streak, own.mmr, own.score);
    SendAnalyticResource(DataCenter::playerInfo.playfabID, own.reward);
}
