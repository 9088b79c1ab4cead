#pragma once
// One survey's item on the survey list: opening it shows the consent panel;
// agreeing opens the questionnaire (at the scene's top level) and the item
// leaves the list.
#include <string>

#include "platform/engine/Component.hpp"

class SurveyItemDisplayer : public engine::Component {
public:
    /// Content keys of the consent panel and of the survey's questionnaire.
    std::string refPrivacy, refIsiSurvey;
    std::string _surveyId;

    void InitialSurveyID(const std::string& surveyId) { _surveyId = surveyId; }
    void BtnAction_openSurvey();

private:
    void OpenQuestionnaire();
};
