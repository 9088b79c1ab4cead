/*
 * Builds one entry per configured challenge event, keeps the invited friend in static fields and
 * refreshes the challenge quota from the player statistics. ShowPanelInviteChallenge stores the
 * friend before it activates the panel, so code that runs on activation already reads the new id
 * and name. OnEnable first shows the quota held in DataCenter; the request it may send afterwards
 * updates that data, not the text.
 */
#include "client/menu/friends/FriendChallengeManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/EventChallengeListDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

void FriendChallengeManager::Start() {
    for (const std::string& eventId : DataCenter::eventScheduleZeltoV2.challengeEventList) {
        if (!contentGeneralEventParent) break;
        engine::GameObject* entry = prefabGameGeneral.Instantiate(contentGeneralEventParent.Get());
        if (auto* displayer = entry->GetComponent<EventChallengeListDisplayer>())
            displayer->SetAttribut(eventId, panelListProperty.Get());
    }
    _isInitialized = true;
}

void FriendChallengeManager::OnEnable() {
    if (txtChallengeLimit) txtChallengeLimit->SetText(DataCenter::playerInfo.GetChallengeLimitInfo());
    // Until Start has set the flag, an opening shows only the stored quota. The delay counter is
    // set before the request goes out, so a failed request uses up the delay as well.
    if (!_isInitialized || TemporaryData::delay_GetChallengeLimit > 0) return;
    TemporaryData::delay_GetChallengeLimit = DataCenter::Config().delayVariable.delayChallengeLimit;
    backend::GetPlayerStatisticsRequest request;
    request.statisticNames = std::vector<std::string>{CONSTANT_VARIABLE::STAT_CHALLENGE_LIMIT};
    // The text shows the new value at the next opening; a failure keeps the old one.
    backend::Client().GetPlayerStatistics(
        request,
        [](const backend::GetPlayerStatisticsResult& result) {
            for (const auto& statistic : result.statistics)
                DataCenter::playerInfo.UpdateStatisticData(statistic.statisticName, statistic.value, CHANGE_TYPE::SET, 0);
        },
        [](const backend::BackendError&) {});
}

void FriendChallengeManager::ShowPanelInviteChallenge(const std::string& id, const std::string& name) {
    // An empty name is stored as it is; only the title replaces it with a placeholder.
    friendId = id;
    friendName = name;
    if (txtTitle) txtTitle->SetText("Tantang " + (name.empty() ? std::string("Anonim") : name));
    if (panelListProperty) panelListProperty->SetActive(false);
    gameObject()->SetActive(true);
}

void FriendChallengeManager::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}
