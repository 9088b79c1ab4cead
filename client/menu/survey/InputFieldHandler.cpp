/*
 * Stores free text in slot 0 on each edit; Start creates that slot first, because WriteSlot
 * ignores a missing one.
 */
#include "client/menu/survey/InputFieldHandler.hpp"

void InputFieldHandler::Start() { WriteAnswer({""}); }

void InputFieldHandler::OnValueChangeInput(const std::string& value) {
    SetComplete(!value.empty());
    WriteSlot(0, value);
}
