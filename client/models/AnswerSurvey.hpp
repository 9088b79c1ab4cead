#pragma once
// A questionnaire's answers, one record per page (sent as the JSON text of
// SurveyFirebase::resultSurvey).
#include <string>
#include <vector>

struct AnswerSurvey {
    int number = 0;                   // page number, from 1
    std::vector<std::string> answer;  // the page's slots, as its handler fixes them
};

struct AnswerSurveyResult {
    std::vector<AnswerSurvey> resultSurvey;  // index = page index from 0
};
