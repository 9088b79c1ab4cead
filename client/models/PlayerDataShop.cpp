/*
 * Compares the player's shop and survey records with the title's versions held in DataCenter.
 */
#include "client/models/PlayerDataShop.hpp"

#include <algorithm>

#include "client/models/DataCenter.hpp"

bool PlayerDataShop::IsPurchasedStarterPack() const {
    return starterPackVersion >= DataCenter::shopData.starterPackVersion;
}

bool PlayerDataShop::IsCompletedSurvey(std::string_view id) const {
    return std::find(survey.begin(), survey.end(), id) != survey.end();
}

void PlayerDataShop::CheckSurvePollfishVersion() {
    const auto& poll = DataCenter::surveyList.surveyPollfish;
    // An equal or older title version leaves the quota alone, so repeated calls do not refill what
    // the player has used.
    if (surveyPollfishVersion >= poll.surveyVersion) return;
    surveyPollfishVersion = poll.surveyVersion;
    surveyPollfishQuota = poll.surveyQuota;
}
