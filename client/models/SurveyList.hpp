/*
 * Nests survey provider settings beside the list of surveys; numbers start at 0 and switches off.
 */
#pragma once
// Title data "survey".
#include <string>
#include <vector>

struct SurveyUnitItem {
    std::string surveyId;  // also the content key of the survey's template
    std::string namaSurvey;
    std::string rewardId;
};

struct SurveyPollfishAttribut {
    int limitReload = 0;
    int indicatorPadding = 0;
    int surveyQuota = 0;
    int surveyVersion = 0;
    bool releaseMode = false;
    bool rewardMode = false;
    bool offerwallMode = false;
    bool activePollfish = false;
};

struct SurveyList {
    // Independent of the field with the same name inside surveyPollfish.
    int surveyVersion = 0;
    SurveyPollfishAttribut surveyPollfish;
    std::vector<SurveyUnitItem> listSurvey;
};
