/*
 * Stores the chosen code in slot 0, which Start creates because WriteSlot ignores a missing slot.
 */
#include "client/menu/survey/SingleChoiceHandler.hpp"

void SingleChoiceHandler::Start() { WriteAnswer({""}); }

void SingleChoiceHandler::OnSelectedChoice(int code) {
    SetComplete(true);
    WriteSlot(0, std::to_string(code));
}
