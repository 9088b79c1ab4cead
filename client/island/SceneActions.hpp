#pragma once
// The few calls every island and slot-machine screen makes on the run-wide
// service object and its own widgets, each skipped when the target is gone.
#include <string>

#include "client/global/GlobalScriptScene.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace sceneactions {

inline GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

inline void Click() {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
}

inline void ShowPopUp(const std::string& message) {
    if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
}

inline void SetText(const engine::Handle<ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace sceneactions
