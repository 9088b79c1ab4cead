/*
 * Marks RESULT as the footer's last tab when enabled, and builds the leaderboard widget on the
 * first request through two flags: one for a creation under way, one for a finished one.
 */
#include "client/menu/history/HistoryAndLeaderboardManager.hpp"

#include "client/menu/MenuTemplateLoader.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/leaderboard/LeaderboardManager.hpp"
#include "platform/engine/GameObject.hpp"

void HistoryAndLeaderboardManager::OnEnable() {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get()) connector->SetLastTabFooter(TAB_MENU::RESULT);
}

void HistoryAndLeaderboardManager::ButtonActionLoadLeaderboard() {
    if (_flag || _isLeaderboardLoaded) return;
    // Set before the call, so a callback that runs inside Create still finds it and clears it; set
    // afterwards, it would block later taps.
    _flag = true;
    engine::Handle<HistoryAndLeaderboardManager> self(this);
    MenuTemplateLoader::Create(
        prefabLeaderboard, leaderboardParent.Get(),
        [self](engine::GameObject* widget) {
            HistoryAndLeaderboardManager* live = self.Get();
            if (!live) return;
            live->_flag = false;
            live->_isLeaderboardLoaded = true;
            if (auto* leaderboard = widget->GetComponent<LeaderboardManager>()) leaderboard->SetupLeaderboard(live->leaderboardSetting);
        },
        [self] {
            // A failure leaves the loaded flag off, so the next tap tries again.
            if (HistoryAndLeaderboardManager* live = self.Get()) live->_flag = false;
        });
}
