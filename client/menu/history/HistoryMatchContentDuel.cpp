/*
 * Turns one history entry into a duel row, with the status string choosing between three layouts:
 * waiting, ended without an opponent, and decided. The status also names the label to show. The
 * background arrives through the artwork cache that the history rows share.
 */
#include "client/menu/history/HistoryMatchContentDuel.hpp"

#include "client/menu/history/HistoryMatchManager.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void HistoryMatchContentDuel::SetHistory(const MatchhistoryDetail& history) {
    if (profileSelf) profileSelf->SetAttribut(history.score);
    const std::string reward =
        DataCenter::GetFormatStringCurrency(CURRENCY::MC, "+" + std::to_string(history.reward), 55);
    if (history.status == "pending") {
        if (profileSelf && profileSelf->txtReward) profileSelf->txtReward->SetText("");
    } else if (history.status == "default") {
        if (profileSelf && profileSelf->txtReward) profileSelf->txtReward->SetText(reward);
        if (profileOpponent && profileOpponent->defaultAvatar) profileOpponent->defaultAvatar->SetActive(false);
    } else {
        int self = 0;
        int opponent = 0;
        // Gives both players' positions in the member list; only the opponent's is used, and only
        // after the range check.
        history.GetResultIndexDuel(self, opponent);
        // A duel whose opponent is not in the entry shows none.
        if (opponent >= 0 && opponent < static_cast<int>(history.members.size()) && profileOpponent) {
            const ResultPlayerData& other = history.members[opponent];
            profileOpponent->SetAvatarAndFrame(other.profile, other.score, "");
        }
        if (profileSelf && profileSelf->txtReward) profileSelf->txtReward->SetText(reward);
    }
    // Labels are only switched on, never off, so the row expects one call on a fresh instance. A
    // status without a child of that name shows no label.
    if (labelStatusParent)
        if (engine::Transform* label = labelStatusParent->Find(history.status)) {
            label->gameObject()->SetActive(true);
            _labelStatus = label->gameObject();
        }
    // The artwork may load after the page has changed and this row was destroyed, hence the
    // handle.
    engine::Handle<HistoryMatchContentDuel> row(this);
    HistoryMatchManager::WithArtwork(history.title, [row](const GeneralEventContent& artwork) {
        if (row && row->panelBackground) row->panelBackground->sprite = artwork.bannerGameDetail.key;
    });
}
