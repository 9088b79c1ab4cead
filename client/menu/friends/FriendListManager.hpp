#pragma once
// The friend list of the FRIENDS tab, from the backend's friend-list query:
// one row per friend with his last login, the count against the friends
// limit, a refresh behind the request cooldown, and the detail and challenge
// panels (created on first use under the menu's canvas root, then kept).
#include <string>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class FriendDetailDisplayer;
class FriendChallengeManager;
namespace ui {
class Text;
}

class FriendListManager : public engine::Component {
public:
    static constexpr const char* FORMAT_STRING = "({0}/{1})";

    engine::Handle<engine::GameObject> objZonk, panelLoading;
    engine::Prefab prefabFriendUnit, prefabFriendDetail, prefabFriendChallenge;
    engine::Handle<engine::Transform> listParent;
    engine::Handle<ui::Text> txtFriendCount;

    void Start() override;
    /// Loads again once the cooldown counter has run out; else says how long to wait.
    void BtnAction_Refresh();
    void OpenChallengeFriend(const std::string& friendId, const std::string& friendName);
    void OpenDetailFriend(const PlayerProfileData& profile, engine::GameObject* friendUnit);

    bool IsLoading() const { return !_flag; }

private:
    void PF_GetFriendsList();

    bool _flag = true;  // no list load in flight
    engine::Handle<FriendDetailDisplayer> _detailFriend;
    engine::Handle<FriendChallengeManager> _challengeFriend;
};
