/*
 * Shows one game on the mission screen and reports presses through onPressed. SetData sets the
 * name at once, while the icon arrives later from an asynchronous load.
 */
#include "client/menu/gametask/GameTaskButton.hpp"

#include "client/menu/MenuActions.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void GameTaskButton::Awake() {
    if (button) menu::Bind(button->onClick, this, &GameTaskButton::OnButtonPressed);
}

void GameTaskButton::SetData(const GameTaskModel& model) {
    _gameTask = model;
    if (txtGameName) txtGameName->SetText(model.gameName);
    _icon = content::ContentCatalog::Main().LoadAssetAsync<GeneralEventContent>(model.assetId);
    // The load may finish after the button is gone, so the callback holds a handle and gives up
    // when it is empty.
    engine::Handle<GameTaskButton> self(this);
    _icon->OnCompleted([self](engine::AsyncOperation& done) {
        auto& op = static_cast<engine::AsyncOperationOf<std::shared_ptr<GeneralEventContent>>&>(done);
        if (!self) return;
        // Missing artwork is logged and leaves the current icon in place; the button still works.
        if (op.Status() != engine::AsyncStatus::Succeeded || !op.Result()) {
            engine::Log::Warning("GameTaskButton: no artwork for " + self->_gameTask.assetId);
            return;
        }
        if (self->imgIcon) self->imgIcon->sprite = op.Result()->iconGameList.key;
    });
}

void GameTaskButton::SetSelected(bool selected) {
    if (objSelected) objSelected->SetActive(selected);
}

void GameTaskButton::OnButtonPressed() {
    if (onPressed) onPressed(*this);
}
