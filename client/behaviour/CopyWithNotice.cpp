/*
 * Copies the text even when there is no global scene object; only the click sound and the pop-up
 * depend on it.
 */
#include "client/behaviour/CopyWithNotice.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "platform/services/Clipboard.hpp"

namespace behaviour {

void CopyWithNotice(const std::string& text, std::string_view notice) {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (global) global->PlayDefaultClickButton();
    services::Clipboard::SetText(text);
    if (global) global->ShowPopUpClose(notice);
}

} // namespace behaviour
