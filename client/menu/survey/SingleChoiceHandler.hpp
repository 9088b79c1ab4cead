#pragma once
// A page with one choice: each choice reports its code; the page is complete
// once a choice was made.
#include "client/menu/survey/SurveyAnswerHandler.hpp"

class SingleChoiceHandler : public SurveyAnswerHandler {
public:
    void Start() override;
    void OnSelectedChoice(int code);
};
