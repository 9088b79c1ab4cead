#pragma once
// A page with a free text: complete while the text is not empty.
#include <string>

#include "client/menu/survey/SurveyAnswerHandler.hpp"

class InputFieldHandler : public SurveyAnswerHandler {
public:
    void Start() override;
    void OnValueChangeInput(const std::string& value);
};
