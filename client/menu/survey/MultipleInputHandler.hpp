#pragma once
// A page of numeric inputs: each filled one is held to `minValue` to
// `maxValue` when its editing ends; the page is complete when every input is
// filled. The record, written when the page hides, holds the inputs' texts.
#include <string>
#include <vector>

#include "client/menu/survey/SurveyAnswerHandler.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class InputField;
}

class MultipleInputHandler : public SurveyAnswerHandler {
public:
    int minValue = 0, maxValue = 0;
    std::vector<engine::Handle<ui::InputField>> contentInput;

    void OnDisable() override;
    /// From each input's end of editing.
    void OnEndInput(const std::string& value);
};
