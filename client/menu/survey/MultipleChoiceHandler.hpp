#pragma once
// A page with several choices (toggles under `toggleParent`, each with a
// MultipleChoiceSelector that says which one a press is on). With
// `choiceRequire` above 0 the toggles lock once that many are chosen, and the
// reset button frees them; with 0 or less any one choice completes the page.
// The record, written when the page hides, lists the choices from 1 in the
// order they were made.
#include <functional>
#include <vector>

#include "client/menu/survey/SurveyAnswerHandler.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class CanvasGroup;
} // namespace ui

class MultipleChoiceHandler : public SurveyAnswerHandler {
public:
    /// The handler of the page shown: the selectors report the index pressed to it.
    static inline std::function<void(int index)> OnPointerDownEvent;

    int choiceRequire = 0;
    engine::Handle<ui::CanvasGroup> groupCanvas;
    engine::Handle<engine::Transform> toggleParent;
    engine::Handle<ui::Button> btnReset;

    std::vector<int> _choiceAnswer;
    int _idxSelected = -1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// From each toggle's value change.
    void OnSelectedChoice(bool isOn);
    void OnDownChoice(int index) { _idxSelected = index; }
    void BtnAction_ResetAll();

private:
    void SetLocked(bool locked);
};

/// On each choice toggle: a press passes the toggle's index to the handler of the page shown.
class MultipleChoiceSelector : public engine::Component {
public:
    void InitialIndex(int index) { _indexContent = index; }
    int index() const { return _indexContent; }
    void OnPointerDown(engine::PointerEventData& e) override;

private:
    int _indexContent = 0;
};
