#pragma once
// The announcement board of the menu's start: pages with a counter, links
// opened in the browser, and a toggle that keeps the board away for a day.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
class Toggle;
} // namespace ui

class AnnouncementBoardDisplayer : public engine::Component {
public:
    engine::Handle<engine::Transform> pageParent;
    engine::Handle<ui::Toggle> tglDontShow;
    engine::Handle<ui::Text> txtPage;
    engine::Handle<engine::GameObject> btnTutup, btnNext, btnPrev;

    std::vector<engine::Handle<engine::GameObject>> _pageContent;
    int _crrPage = 0;
    int _maxPage = 0;

    void Start() override;
    void BtnAction_Next();
    void BtnAction_Prev();
    void btnAction_tutup();
    void btnAction_dontShow(bool value);
    /// Opens the announcement link of `index` when there is one.
    void BtnAction_HyperLink(int index);

private:
    void ShowPage(int hide);
    void ShowCounter();
};
