#pragma once
// The parameter records of the cloud functions; member names are the JSON
// names. An unset optional member is left out of the JSON (the category claim
// sends ClaimGameTaskRequest without `taskId`). Parsing code only.
#include <optional>
#include <string>

#include "client/models/PQuestNewbieData.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "platform/engine/JsonRecord.hpp"

struct SpinRouletteRequest {
    bool isPremium = false;
};

struct ClaimGameTaskRequest {
    std::string gameId;
    std::optional<std::string> taskId;
    std::string category;
};

struct ClaimNewbieQuestRequest {
    std::string questId;
    bool forceCompleteOBD = false;
    PQuestNewbieData playerQuestData;
};

struct UnlockTicketContainerRequest {
    std::string itemInstanceId;
};

struct ClaimSurveyRequest {
    std::string surveyId;
    int serverVersion = 0;
};

struct ReferralPlayerRequest {
    std::string idRE;  // the referring friend's code
};

// Defined by the backend contract; no flow sends them.
struct ClaimSurveyPollfishRequest {
    int surveyCount = 0;
    int amount = 0;
};

struct ClaimAdjoeRequest {
    int amount = 0;
};

struct ClaimMyChipsRequest {
    int amount = 0;
};

ZELTO_JSON_RECORD(SpinRouletteRequest, isPremium)
ZELTO_JSON_RECORD(ClaimGameTaskRequest, gameId, taskId, category)
ZELTO_JSON_RECORD(ClaimNewbieQuestRequest, questId, forceCompleteOBD, playerQuestData)
ZELTO_JSON_RECORD(UnlockTicketContainerRequest, itemInstanceId)
ZELTO_JSON_RECORD(ClaimSurveyRequest, surveyId, serverVersion)
ZELTO_JSON_RECORD(ReferralPlayerRequest, idRE)
ZELTO_JSON_RECORD(ClaimSurveyPollfishRequest, surveyCount, amount)
ZELTO_JSON_RECORD(ClaimAdjoeRequest, amount)
ZELTO_JSON_RECORD(ClaimMyChipsRequest, amount)
