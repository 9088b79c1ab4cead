#pragma once
// The copy buttons of the profile: the click, the text to the clipboard, and
// a one-button pop-up saying it was copied.
#include <string>
#include <string_view>

namespace behaviour {

void CopyWithNotice(const std::string& text, std::string_view notice);

} // namespace behaviour
