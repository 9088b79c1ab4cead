/*
 * Fetches one leaderboard from the backend and hands the answer to two views: the leading entries
 * to the podium places, the whole list to the table. A setup stores the setting, empties both
 * views and then sends the request, so old rows are gone before the answer arrives. The callbacks
 * hold a handle to the widget and test it first, because the widget may be destroyed while the
 * request runs.
 */
#include "client/menu/leaderboard/LeaderboardManager.hpp"

#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerTable.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerUnit.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"

namespace {
constexpr int kLeaderboardNotAvailable = 1277;
}

void LeaderboardManager::SetupLeaderboard(const LeaderboardSetting& setting) {
    _leaderboardSetting = setting;
    ResetLeaderboard();
    LoadLeaderboard();
}

void LeaderboardManager::ResetLeaderboard() {
    for (auto& place : top3Leaderboard)
        if (place) place->ResetLeaderboard();
    if (winnerTable) winnerTable->ResetTable();
}

void LeaderboardManager::LoadLeaderboard() {
    if (_flag) return;
    // Raised before the call and lowered in both callbacks, so a failed load doesn't block the
    // next one.
    _flag = true;
    friends::Wait(true);
    backend::GetLeaderboardRequest request;
    request.statisticName = _leaderboardSetting.leaderboardId;
    request.startPosition = 0;
    request.maxResultsCount = _leaderboardSetting.maxResultCount;
    request.profileConstraints = backend::PlayerProfileViewConstraints{};
    request.profileConstraints->showAvatarUrl = true;
    request.profileConstraints->showDisplayName = true;
    engine::Handle<LeaderboardManager> self(this);
    backend::Client().GetLeaderboard(
        request,
        [self](const backend::GetLeaderboardResult& result) {
            LeaderboardManager* live = self.Get();
            if (!live) {
                friends::Wait(false);
                return;
            }
            const auto& entries = result.leaderboard;
            // Bounded by the entries, by three and by the podium's own size: two entries fill
            // places 0 and 1, and the third stays as the reset left it.
            for (size_t i = 0; i < entries.size() && i < 3 && i < live->top3Leaderboard.size(); ++i) {
                LeaderboardWinnerUnit* place = live->top3Leaderboard[i].Get();
                if (!place) continue;
                const auto& entry = entries[i];
                // Positions count from zero, so position 0 is shown as rank 1.
                place->SetLeaderboardPlayer({entry.profile ? entry.profile->avatarUrl : std::string(), entry.displayName, entry.playFabId},
                                            LeaderboardValueText(entry.statValue, live->_leaderboardSetting), entry.position + 1, nullptr);
            }
            if (live->winnerTable)
                live->winnerTable->InitialTable(entries.empty() ? std::nullopt : std::optional(entries), live->_leaderboardSetting);
            live->_flag = false;
            friends::Wait(false);
        },
        [self](const backend::BackendError& error) {
            if (LeaderboardManager* live = self.Get()) live->_flag = false;
            friends::Wait(false);
            friends::Popup(error.errorCode == kLeaderboardNotAvailable ? std::string("Leaderboard tidak tersedia")
                                                                       : friends::ServerErrorText(error));
        });
}
