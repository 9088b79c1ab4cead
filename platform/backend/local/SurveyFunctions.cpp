// The survey server: the reward of a survey of the title (title data
// "survey"), once per survey. The claim records the survey as completed in
// the player's "userShop" with the title's survey-set version.
#include <algorithm>
#include <string>

#include "platform/backend/local/CloudReply.hpp"
#include "platform/backend/local/GameFunctions.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/RewardGrants.hpp"

namespace backend {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr const char* kShopKey = "userShop";

// The checks run first, then the grant, then the write to the player's data. Any early return
// leaves the list of claimed surveys as it was.
LocalCloudOutcome ClaimSurveyReward(LocalCloudContext& context, const Json& parameter) {
    if (!parameter.is_object()) return Envelope(kBadRequest, "Parameter tidak valid");
    const std::string surveyId = Text(parameter, "surveyId");
    const Json title = ParsedObject(context.content.titleData.Find("survey"));
    const auto list = title.find("listSurvey");
    // Points into `title`, which therefore has to stay alive and unchanged until the reward id has
    // been read. The search does not stop at a match, so with duplicate ids the last entry counts.
    const Json* survey = nullptr;
    if (list != title.end() && list->is_array())
        for (const Json& entry : *list)
            if (entry.is_object() && !surveyId.empty() && Text(entry, "surveyId") == surveyId) survey = &entry;
    if (!survey) return Envelope(kNotFound, "Survei tidak ditemukan");

    const UserDataRecord* record = context.player.readOnlyData.Find(kShopKey);
    Json shop = ParsedObject(record ? &record->value : nullptr);
    // Indexing a missing key creates it as null, so a missing "survey" and one of another type
    // both end up as an empty array.
    if (!shop["survey"].is_array()) shop["survey"] = Json::array();
    // A reference into `shop`: the push_back below changes what shop.dump() writes.
    Json& done = shop["survey"];
    if (std::find(done.begin(), done.end(), Json(surveyId)) != done.end())
        return Envelope(kBadRequest, "Hadiah survei sudah diambil");
    // The grant comes before the id is recorded, so a failed grant does not use up the player's
    // claim.
    if (!GrantRewardList(context, Text(*survey, "rewardId"))) return Envelope(kNotFound, "Hadiah survei tidak ditemukan");
    done.push_back(surveyId);
    const auto version = title.find("surveyVersion");
    // An integer version such as 3 is copied; a missing one or the text "3" is stored as 0.
    shop["surveyVersion"] = version != title.end() && version->is_number_integer() ? version->get<int>() : 0;
    context.player.SetReadOnlyData(kShopKey, shop.dump(), context.now);
    return Envelope(kOk, "");
}

} // namespace

void RegisterSurveyFunctions(LocalBackend& backend) { backend.RegisterFunction("ClaimSurveyReward", ClaimSurveyReward); }

} // namespace backend
