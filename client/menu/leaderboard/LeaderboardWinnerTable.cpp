/*
 * Pages through a list of entries with a fixed set of rows that already sit in the template. The
 * rows are gathered once, and their number is the page size. ResetTable hides them and puts the
 * page counter before the first page; InitialTable then stores the list and takes one step
 * forward, so it counts on a reset having come first. The page buttons take the same path through
 * BtnAction_MovePage.
 */
#include "client/menu/leaderboard/LeaderboardWinnerTable.hpp"

#include <cmath>

#include "client/menu/MenuActions.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Text.hpp"

std::string LeaderboardValueText(int value, const LeaderboardSetting& setting) {
    const std::string number = DataCenter::GetFormatDecimalNumber(value);
    if (setting.currencyId == CURRENCY::NONE) return number;
    return DataCenter::GetFormatStringCurrency(setting.currencyId, number, setting.currencySize);
}

void LeaderboardWinnerTable::CollectRows() {
    // Gathers once and is called from several places, since a reset or a page move may come before
    // Start. Children without the unit component are left out and don't count towards the page
    // size.
    if (!_winnerUnit.empty() || !winParent) return;
    for (int i = 0; i < winParent->childCount(); ++i)
        if (auto* row = winParent->GetChild(i)->gameObject()->GetComponent<LeaderboardWinnerUnit>()) _winnerUnit.emplace_back(row);
    _winnerListCount = static_cast<int>(_winnerUnit.size());
}

void LeaderboardWinnerTable::Start() { CollectRows(); }

void LeaderboardWinnerTable::Update() {
    if (_nextDelay > 0) _nextDelay -= engine::Time::deltaTime();
}

void LeaderboardWinnerTable::ResetTable() {
    CollectRows();
    if (objNext) objNext->SetActive(false);
    if (objPrev) objPrev->SetActive(false);
    // Zero stands before the first page, so the first forward step lands on page 1.
    _crrPage = 0;
    for (auto& row : _winnerUnit)
        if (row) {
            row->ResetLeaderboard();
            row->gameObject()->SetActive(false);
        }
}

void LeaderboardWinnerTable::InitialTable(std::optional<std::vector<backend::PlayerLeaderboardEntry>> entries,
                                          const LeaderboardSetting& setting) {
    _playerLeaderboard = entries.value_or(std::vector<backend::PlayerLeaderboardEntry>{});
    _leaderboardSetting = setting;
    if (_playerLeaderboard.empty()) return;
    _leaderboardCount = static_cast<int>(_playerLeaderboard.size());
    BtnAction_MovePage(true);
}

void LeaderboardWinnerTable::BtnAction_MovePage(bool next) {
    menu::Click();
    CollectRows();
    // A table template without rows shows no table.
    if (_nextDelay > 0 || _winnerListCount == 0) return;
    _nextDelay = 0.5f;
    _crrPage += next ? 1 : -1;
    // Rounded up so a partly filled last page counts: 25 entries in 10 rows give 2.5, shown as 3
    // pages.
    const int pages = static_cast<int>(std::ceil(static_cast<float>(_leaderboardCount) / static_cast<float>(_winnerListCount)));
    if (txtPage) txtPage->SetText(std::to_string(_crrPage) + "/" + std::to_string(pages));
    // Index of the page's first entry: with 10 rows, page 2 starts at entry 10.
    int entry = _winnerListCount * (_crrPage - 1);
    for (auto& handle : _winnerUnit) {
        LeaderboardWinnerUnit* row = handle.Get();
        if (!row) continue;
        if (entry >= _leaderboardCount || entry < 0) {
            row->gameObject()->SetActive(false);
            continue;
        }
        const backend::PlayerLeaderboardEntry& player = _playerLeaderboard[entry];
        _ldbPos = player.position;
        _ldbValue = LeaderboardValueText(player.statValue, _leaderboardSetting);
        // Rows are reused between pages, so a place without a badge gets the empty image in place
        // of the one shown before.
        const std::string* badge =
            _ldbPos >= 0 && _ldbPos <= 2 && _ldbPos < static_cast<int>(badgeSprite.size()) ? &badgeSprite[_ldbPos] : &invisImage;
        row->SetLeaderboardPlayer({player.profile ? player.profile->avatarUrl : std::string(), player.displayName, player.playFabId},
                                  _ldbValue, _ldbPos + 1, badge);
        ++entry;
    }
    // The index now stands behind the last entry shown. With 25 entries in 10 rows it is 20 after
    // page 2, so the next button stays; after page 3 it is 25 and the button goes.
    if (objNext) objNext->SetActive(entry < _leaderboardCount);
    if (objPrev) objPrev->SetActive(_crrPage > 1);
}
