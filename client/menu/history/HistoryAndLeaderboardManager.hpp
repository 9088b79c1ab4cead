#pragma once
// The RESULT tab's root: records the open tab, and creates the leaderboard
// widget once per visit on request, handing it the tab's leaderboard setting.
#include <string>

#include "client/models/LeaderboardSetting.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class HistoryAndLeaderboardManager : public engine::Component {
public:
    std::string prefabLeaderboard;  // the widget's template key
    engine::Handle<engine::Transform> leaderboardParent;
    LeaderboardSetting leaderboardSetting;

    void OnEnable() override;
    void ButtonActionLoadLeaderboard();

    bool IsLeaderboardLoaded() const { return _isLeaderboardLoaded; }

private:
    bool _flag = false;  // the widget is being created
    bool _isLeaderboardLoaded = false;
};
