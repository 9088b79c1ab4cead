/*
 * Fills a rumble row from one history entry and keeps a copy of that entry for the detail pop-up.
 * Unlike the duel row, it knows only two layouts: "pending", and anything else, which counts as
 * ended. The background comes from the same artwork cache.
 */
#include "client/menu/history/HistoryMatchContentRumble.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/history/HistoryMatchManager.hpp"
#include "client/menu/history/HistoryMatchRumbleDetail.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void HistoryMatchContentRumble::SetHistory(const MatchhistoryDetail& history) {
    // Copied, not referenced: the entry lives in the manager's page cache, which a refresh
    // empties, while the detail button can be tapped much later.
    _history = history;
    if (profileSelf) profileSelf->SetAttribut(history.score);
    // Players so far over places, such as "3/8".
    if (txtParticipant) txtParticipant->SetText(std::to_string(history.participant) + "/" + std::to_string(history.capacity));
    const bool pending = history.status == "pending";
    if (txtStatus) txtStatus->SetText(pending ? "Menunggu pemain ..." : "Berakhir");
    if (objStatusPending) objStatusPending->SetActive(pending);
    if (objStatusRank) objStatusRank->SetActive(!pending);
    if (pending) {
        if (profileSelf && profileSelf->txtReward) profileSelf->txtReward->SetText("");
    } else {
        if (profileSelf && profileSelf->txtReward)
            profileSelf->txtReward->SetText(DataCenter::GetFormatStringCurrency(CURRENCY::MC, "+" + std::to_string(history.reward), 55));
        if (profileSelf && profileSelf->txtRank) profileSelf->txtRank->SetText("Juara " + std::to_string(history.rank));
        // Stops at the shorter of the two lists. With two members and three places, the third
        // keeps its template look; members beyond the places are left out. Place i takes member i,
        // so the order of the list decides who stands where.
        for (size_t i = 0; i < profileMembers.size() && i < history.members.size(); ++i)
            if (profileMembers[i]) profileMembers[i]->SetAvatarAndFrame(history.members[i].profile, 0, "");
    }
    engine::Handle<HistoryMatchContentRumble> row(this);
    HistoryMatchManager::WithArtwork(history.title, [row](const GeneralEventContent& artwork) {
        if (row && row->panelBackground) row->panelBackground->sprite = artwork.bannerGameDetail.key;
    });
}

void HistoryMatchContentRumble::BtnAction_Detail() {
    menu::Click();
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    // Hands the prefab a null parent when the menu connector is gone.
    engine::GameObject* popup = prefabDetailRumble.Instantiate(connector ? connector->canvasRootParent.Get() : nullptr);
    if (auto* detail = popup->GetComponent<HistoryMatchRumbleDetail>()) detail->SetAttribut(_history);
}
