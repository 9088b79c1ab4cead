#pragma once
// Body of the survey answers (URL_SendingSurvey).
#include <string>

struct SurveyFirebase {
    std::string playerID;
    std::string surveyID;
    std::string resultSurvey;  // the answers as JSON text
};
