/*
 * Shows an arrow while a row of more than two cards is scrolled less than 90 % of the way.
 * SetContent must supply the count before OnChangeScroll can react.
 */
#include "client/menu/event/GameGoldenHandler.hpp"

#include "platform/engine/GameObject.hpp"

void GameGoldenHandler::SetContent(int count) {
    _contentCount = count;
    if (count > 2 && objArrow) objArrow->SetActive(true);
}

void GameGoldenHandler::OnChangeScroll(engine::Vector2 position) {
    if (_contentCount <= 2 || !objArrow) return;
    const bool shown = objArrow->activeSelf();
    // Comparing with the current state limits SetActive to the moment the 0.9 mark is crossed.
    if (position.x >= 0.9f && shown) objArrow->SetActive(false);
    else if (position.x < 0.9f && !shown) objArrow->SetActive(true);
}
