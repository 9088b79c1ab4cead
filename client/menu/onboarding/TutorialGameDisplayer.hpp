#pragma once
// A game's paged tutorial: one child of pageParent per page, a "n/m" page
// text and next and previous buttons that stop at the ends.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Canvas;
class Text;
} // namespace ui

class TutorialGameDisplayer : public engine::Component {
public:
    engine::Handle<ui::Canvas> canvas;
    engine::Handle<engine::Transform> pageParent;
    engine::Handle<ui::Text> txtPage;
    engine::Handle<ui::Button> btnNext, btnPrev;

    /// From 1.
    int crrPage = 1;
    int pageCount = 0;
    engine::Handle<engine::GameObject> currentPage;

    void Start() override;
    /// The next page with true, the previous one with false.
    void BtnAction_MovePage(bool next);
    /// Gives the tutorial back to the catalogue.
    void BtnAction_Close();

private:
    void ShowPageText();
};
