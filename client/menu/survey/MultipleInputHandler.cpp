/*
 * Holds a page's numeric inputs to a range and records their texts. OnEndInput ignores its
 * argument and goes through all inputs, because completeness depends on every one of them.
 */
#include "client/menu/survey/MultipleInputHandler.hpp"

#include <algorithm>

#include "platform/ui/InputField.hpp"

void MultipleInputHandler::OnEndInput(const std::string&) {
    bool complete = true;
    for (const auto& handle : contentInput) {
        ui::InputField* input = handle.Get();
        if (!input) continue;
        if (input->text().empty()) {
            complete = false;
            continue;
        }
        int value = 0;
        if (!survey::ParseInt(input->text(), value)) value = 0;
        // With a range of 1 to 10, "25" becomes "10", and unreadable text counts as 0 and becomes
        // "1". std::max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        input->SetTextWithoutNotify(std::to_string(std::clamp(value, minValue, std::max(minValue, maxValue))));
    }
    SetComplete(complete);
}

void MultipleInputHandler::OnDisable() {
    std::vector<std::string> slots;
    for (const auto& handle : contentInput) slots.push_back(handle ? handle->text() : std::string());
    WriteAnswer(std::move(slots));
}
