/*
 * Passes the text to the bound label; without one, the call does nothing.
 */
#include "client/behaviour/TextUIValueInitializer.hpp"

#include "platform/ui/Text.hpp"

void TextUIValueInitializer::SetText(const std::string& text) {
    if (txtValue) txtValue->text = text;
}
