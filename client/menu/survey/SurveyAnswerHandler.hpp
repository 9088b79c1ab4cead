#pragma once
// What every answer handler of a questionnaire page shares: its page number
// (from 0), the page's record in the questionnaire created last, and the
// report of the page's completeness, which enables next and OK.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"

struct AnswerSurvey;

class SurveyAnswerHandler : public engine::Component {
public:
    int pageNumber = 0;

protected:
    /// Replaces the page's record with `slots` (number = page + 1).
    void WriteAnswer(std::vector<std::string> slots);
    /// Slot `index` of the page's record; nothing when the record lacks it.
    void WriteSlot(size_t index, std::string value);
    void SetComplete(bool value);

private:
    AnswerSurvey* Record();
};

namespace survey {

/// The whole text as a decimal integer (an optional sign, digits only).
bool ParseInt(const std::string& text, int& value);

} // namespace survey
