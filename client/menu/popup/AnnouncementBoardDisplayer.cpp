/*
 * Steps through the announcement pages and stores the player's choice not to see the board again.
 * Start collects the children of pageParent; next and previous then move _crrPage, a 0-based
 * index, and ShowPage swaps the visible page and rewrites the counter. The close button appears
 * only on the last page, so the player has to reach it before closing there.
 */
#include "client/menu/popup/AnnouncementBoardDisplayer.hpp"

#include <string>

#include "client/menu/MenuActions.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void AnnouncementBoardDisplayer::Start() {
    _pageContent.clear();
    if (pageParent)
        for (engine::Transform* page : pageParent->children()) _pageContent.emplace_back(page->gameObject());
    _maxPage = static_cast<int>(_pageContent.size()) - 1;
    _crrPage = 0;
    // A single page gets no press on next that would reveal the close button, so it is shown here.
    if (_pageContent.size() == 1) {
        if (btnNext) btnNext->SetActive(false);
        if (btnTutup) btnTutup->SetActive(true);
    }
    // Set without notifying, otherwise restoring the saved state would run btnAction_dontShow and
    // rewrite the stored time.
    if (tglDontShow)
        tglDontShow->SetIsOnWithoutNotify(storage::SettingsStore::Device().GetInt(CONSTANT_VARIABLE::pref_dontShowAnnouncement) == 1);
    ShowCounter();
}

void AnnouncementBoardDisplayer::BtnAction_Next() {
    menu::Click();
    if (_pageContent.empty()) return;
    ++_crrPage;
    // With 3 pages _maxPage is 2: next on index 1 gives 2, swaps next for close, and ShowPage(1)
    // hides the page just left.
    if (_crrPage >= _maxPage) {
        _crrPage = _maxPage;
        if (btnNext) btnNext->SetActive(false);
        if (btnTutup) btnTutup->SetActive(true);
    }
    if (btnPrev && !btnPrev->activeSelf()) btnPrev->SetActive(true);
    ShowPage(_crrPage - 1);
}

void AnnouncementBoardDisplayer::BtnAction_Prev() {
    menu::Click();
    if (_pageContent.empty()) return;
    --_crrPage;
    if (_crrPage <= 0) {
        _crrPage = 0;
        if (btnPrev) btnPrev->SetActive(false);
    }
    // Next is hidden on the last page, so finding it hidden means that page is being left and
    // close must go again.
    if (btnNext && !btnNext->activeSelf()) {
        btnNext->SetActive(true);
        if (btnTutup) btnTutup->SetActive(false);
    }
    ShowPage(_crrPage + 1);
}

// Only `hide` is range-checked; the callers clamp _crrPage and return early when there are no
// pages.
void AnnouncementBoardDisplayer::ShowPage(int hide) {
    if (hide >= 0 && hide < static_cast<int>(_pageContent.size()) && _pageContent[static_cast<size_t>(hide)])
        _pageContent[static_cast<size_t>(hide)]->SetActive(false);
    if (auto& page = _pageContent[static_cast<size_t>(_crrPage)]) page->SetActive(true);
    ShowCounter();
}

void AnnouncementBoardDisplayer::ShowCounter() {
    if (txtPage) txtPage->SetText(std::to_string(_crrPage + 1) + " / " + std::to_string(_pageContent.size()));
}

void AnnouncementBoardDisplayer::btnAction_dontShow(bool value) {
    menu::Click();
    auto& settings = storage::SettingsStore::Device();
    settings.SetInt(CONSTANT_VARIABLE::pref_dontShowAnnouncement, value ? 1 : 0);
    // The server time is stored for both toggle states, next to the choice itself.
    settings.SetString(CONSTANT_VARIABLE::pref_crrTimeShowAnnouncement, DataCenter::serverTime.ToString("MM/dd/yyyy HH:mm:ss"));
    settings.Save();
}

void AnnouncementBoardDisplayer::BtnAction_HyperLink(int index) {
    const auto& links = DataCenter::urlPopupList.announcement;
    if (index < 0 || index >= static_cast<int>(links.size()) || links[static_cast<size_t>(index)].urlLink.empty()) return;
    menu::Click();
    engine::Application::OpenURL(links[static_cast<size_t>(index)].urlLink);
}

void AnnouncementBoardDisplayer::btnAction_tutup() {
    menu::Click();
    menu::ReleaseInstance(gameObject());
}
