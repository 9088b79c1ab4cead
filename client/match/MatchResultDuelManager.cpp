/*
 * Shows the result of a duel from the player's own row and, when there is one, the opponent's.
 * SetResultMatch finds both rows, picks the win, lose or draw look, credits the prize and then
 * reports to analytics. Each step for the opponent is skipped when that row is missing, while the
 * player's own prize and report still go through.
 */
#include "client/match/MatchResultDuelManager.hpp"

#include "client/menu/friends/FriendStatusMatchResult.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace {
void Paint(const engine::Handle<ui::Text>& text, const engine::Color& color) {
    if (text) text->color = color;
}
} // namespace

void MatchResultDuelManager::SetResultMatch() {
    if (breakAllResultMatch) return;
    int self = -1;
    int opponent = -1;
    // OutcomeRows fills in both indexes. When it returns false there is no outcome to show, so no
    // panel is opened and no prize credited here.
    if (!OutcomeRows(self, opponent)) {
        SendPendingResult();
        return;
    }
    // Relies on OutcomeRows giving a valid own index whenever it returns true; only the opponent's
    // is checked for -1 below.
    const ResultPlayerData own = theResult.result[static_cast<size_t>(self)];
    ShowResultPanels(own.reward);
    // The dark text marks the winning side: the player's own name and score on a win, the
    // opponent's on a loss.
    if (own.status == "win") {
        if (profileSelf) {
            Paint(profileSelf->txtSelfName, kDarkText);
            Paint(profileSelf->txtSelfScore, kDarkText);
        }
        ShowWin(own.reward);
    } else if (own.status == "lose") {
        if (profileOpponent) {
            Paint(profileOpponent->txtName, kDarkText);
            Paint(profileOpponent->txtScore, kDarkText);
        }
        if (objWinPanelOponent) objWinPanelOponent->SetActive(true);
        ShowLose();
    } else {
        // A status other than "win" or "lose" is shown as a draw.
        ShowDraw();
    }
    // Called for all three outcomes, so what a loss or a draw pays is decided by the row's reward,
    // not by the branches above.
    CreditPrize(own.reward);

    // A result without the opponent's row still shows the player's own side.
    const ResultPlayerData* other = opponent >= 0 ? &theResult.result[static_cast<size_t>(opponent)] : nullptr;
    if (other && profileOpponent) profileOpponent->SetAvatarAndFrame(other->profile, other->score, "");
    AnalyticEventModel::SendMatchResultData(DataCenter::playerInfo.playfabID, own.status, own.streak, own.mmr, own.score);
    if (other)
        AnalyticEventModel::SendMatchResultData(other->profile.PlayerId, other->status, other->streak, other->mmr,
                                                other->score);
    SendAnalyticResource(DataCenter::playerInfo.playfabID, own.reward);
    if (other) SendAnalyticResource(other->profile.PlayerId, other->reward);
    if (other && friendStatus) friendStatus->CheckFriend(other->profile);
}

void MatchResultDuelManager::ExitSceneGame(const std::string& nextScene) {
    // Done before the base call, which leaves the scene.
    DataCenter::avatarFrameHolder.ReleaseAllContent();
    MatchResultManager::ExitSceneGame(nextScene);
}
