#pragma once
// The leaderboard widget: one backend leaderboard, its first three on a
// podium and every fetched entry in the paged table. Loaded once per setup.
#include <vector>

#include "client/models/LeaderboardSetting.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class LeaderboardWinnerTable;
class LeaderboardWinnerUnit;

class LeaderboardManager : public engine::Component {
public:
    engine::Handle<LeaderboardWinnerTable> winnerTable;
    std::vector<engine::Handle<LeaderboardWinnerUnit>> top3Leaderboard;  // the podium, in rank order

    void SetupLeaderboard(const LeaderboardSetting& setting);
    void ResetLeaderboard();

    bool IsLoading() const { return _flag; }

private:
    void LoadLeaderboard();

    bool _flag = false;  // a request in flight
    LeaderboardSetting _leaderboardSetting;
};
