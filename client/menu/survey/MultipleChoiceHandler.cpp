/*
 * Collects several toggle choices for one survey page. A press reaches MultipleChoiceSelector,
 * which passes its index through the static OnPointerDownEvent into _idxSelected; the toggle's
 * value change then calls OnSelectedChoice, which adds or removes that index. The press must
 * therefore come before the value change. OnDisable turns the indices into the page's record.
 */
#include "client/menu/survey/MultipleChoiceHandler.hpp"

#include <algorithm>
#include <string>

#include "client/menu/MenuActions.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void MultipleChoiceHandler::Start() {
    _choiceAnswer.clear();
    if (!toggleParent) return;
    int index = 0;
    for (engine::Transform* child : toggleParent->children())
        if (auto* selector = child->gameObject()->GetComponent<MultipleChoiceSelector>()) selector->InitialIndex(index++);
}

void MultipleChoiceHandler::OnEnable() {
    engine::Handle<MultipleChoiceHandler> self(this);
    OnPointerDownEvent = [self](int index) {
        if (self) self->OnDownChoice(index);
    };
}

void MultipleChoiceHandler::OnDisable() {
    // The receiver is shared by all pages of this kind, so the old page has to be disabled before
    // the next one is enabled, or this line would clear the new page's receiver.
    // SurveyFillDisplayer switches pages in that order.
    OnPointerDownEvent = nullptr;
    std::vector<std::string> slots;
    // Choosing toggle 3 and then toggle 0 records "4" and "1".
    for (int choice : _choiceAnswer) slots.push_back(std::to_string(choice + 1));
    WriteAnswer(std::move(slots));
}

void MultipleChoiceHandler::OnSelectedChoice(bool isOn) {
    if (isOn) {
        _choiceAnswer.push_back(_idxSelected);
    } else if (!_choiceAnswer.empty()) {
        auto found = std::find(_choiceAnswer.begin(), _choiceAnswer.end(), _idxSelected);
        if (found != _choiceAnswer.end()) _choiceAnswer.erase(found);
    }
    if (choiceRequire <= 0) {
        SetComplete(!_choiceAnswer.empty());
    } else if (static_cast<int>(_choiceAnswer.size()) >= choiceRequire) {
        // Locked toggles can't be switched off by the user, so the count does not fall below the
        // requirement again, and only BtnAction_ResetAll has to mark the page incomplete.
        SetLocked(true);
        SetComplete(true);
        if (btnReset) btnReset->interactable = true;
    }
}

void MultipleChoiceHandler::BtnAction_ResetAll() {
    menu::Click();
    _choiceAnswer.clear();
    SetLocked(false);
    SetComplete(false);
    if (toggleParent)
        for (engine::Transform* child : toggleParent->children())
            if (auto* toggle = child->gameObject()->GetComponent<ui::Toggle>()) toggle->SetIsOnWithoutNotify(false);
    if (btnReset) btnReset->interactable = false;
}

void MultipleChoiceHandler::SetLocked(bool locked) {
    if (!groupCanvas) return;
    groupCanvas->interactable = !locked;
    groupCanvas->blocksRaycasts = !locked;
}

void MultipleChoiceSelector::OnPointerDown(engine::PointerEventData&) {
    menu::Click();
    if (MultipleChoiceHandler::OnPointerDownEvent) MultipleChoiceHandler::OnPointerDownEvent(_indexContent);
}
