#pragma once
// The leaderboard's table: every fetched entry in pages of as many rows as
// the template has, with the first three places' badges and page buttons
// that rest half a second after each move.
#include <optional>
#include <string>
#include <vector>

#include "client/models/LeaderboardSetting.hpp"
#include "platform/backend/PlayerLeaderboardEntry.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class LeaderboardWinnerUnit;
namespace ui {
class Text;
}

class LeaderboardWinnerTable : public engine::Component {
public:
    engine::Handle<engine::GameObject> objNext, objPrev;
    engine::Handle<ui::Text> txtPage;
    engine::Handle<engine::Transform> winParent;
    std::string invisImage;               // the empty badge
    std::vector<std::string> badgeSprite; // places 1, 2 and 3

    void Start() override;
    void Update() override;
    void ResetTable();
    /// Keeps the entries and shows the first page (none: the table stays reset).
    void InitialTable(std::optional<std::vector<backend::PlayerLeaderboardEntry>> entries, const LeaderboardSetting& setting);
    void BtnAction_MovePage(bool next);

    int CurrentPage() const { return _crrPage; }

private:
    void CollectRows();

    std::vector<engine::Handle<LeaderboardWinnerUnit>> _winnerUnit;
    int _winnerListCount = 0;
    std::vector<backend::PlayerLeaderboardEntry> _playerLeaderboard;
    LeaderboardSetting _leaderboardSetting;
    int _leaderboardCount = 0;
    int _crrPage = 0;
    int _ldbPos = 0;
    std::string _ldbValue;
    float _nextDelay = 0;
};

/// The text of a leaderboard value: "#,##0", with the currency's icon unless it is NONE.
std::string LeaderboardValueText(int value, const LeaderboardSetting& setting);
