/*
 * Connects an answer page to the questionnaire in SurveyFillDisplayer::instance, and offers a
 * strict integer parser to the pages that take numbers. Writes to a record go through Record,
 * which returns null without a questionnaire or for a page number out of range; the write is then
 * dropped.
 */
#include "client/menu/survey/SurveyAnswerHandler.hpp"

#include <charconv>

#include "client/menu/survey/SurveyFillDisplayer.hpp"
#include "platform/engine/Log.hpp"

AnswerSurvey* SurveyAnswerHandler::Record() {
    SurveyFillDisplayer* fill = SurveyFillDisplayer::instance.Get();
    if (!fill) return nullptr;
    auto& pages = fill->resultSurveyData.resultSurvey;
    if (pageNumber < 0 || pageNumber >= static_cast<int>(pages.size())) {
        engine::Log::Warning("Survey: an answer handler names page " + std::to_string(pageNumber) + " of " +
                             std::to_string(pages.size()));
        return nullptr;
    }
    return &pages[pageNumber];
}

void SurveyAnswerHandler::WriteAnswer(std::vector<std::string> slots) {
    if (AnswerSurvey* record = Record()) *record = AnswerSurvey{pageNumber + 1, std::move(slots)};
}

void SurveyAnswerHandler::WriteSlot(size_t index, std::string value) {
    AnswerSurvey* record = Record();
    if (record && index < record->answer.size()) record->answer[index] = std::move(value);
}

void SurveyAnswerHandler::SetComplete(bool value) {
    if (SurveyFillDisplayer* fill = SurveyFillDisplayer::instance.Get()) fill->SetButtonNextCompletion(value, pageNumber);
}

namespace survey {

bool ParseInt(const std::string& text, int& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a leading minus but no plus, so a plus is skipped here.
    if (begin != end && *begin == '+') ++begin;
    int parsed = 0;
    const auto [stop, error] = std::from_chars(begin, end, parsed);
    // "12a" fails because parsing stops before the end, and "99999999999" because it overflows
    // int; value is left unchanged on failure.
    if (error != std::errc() || stop != end || begin == end) return false;
    value = parsed;
    return true;
}

} // namespace survey
