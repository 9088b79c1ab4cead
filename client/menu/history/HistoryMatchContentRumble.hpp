#pragma once
// A rumble of the match history: the own profile, the players so far, and
// either the wait for more players or the outcome with the first three;
// its detail button opens the rumble detail.
#include <vector>

#include "client/models/MatchhistoryDetail.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class ProfileAvatarFrameLoader;
class ProfileAvatarFrameSelfLoader;
namespace ui {
class Image;
class Text;
} // namespace ui

class HistoryMatchContentRumble : public engine::Component {
public:
    engine::Prefab prefabDetailRumble;
    engine::Handle<ProfileAvatarFrameSelfLoader> profileSelf;
    std::vector<engine::Handle<ProfileAvatarFrameLoader>> profileMembers;  // three places
    engine::Handle<engine::GameObject> objStatusPending, objStatusRank;
    engine::Handle<ui::Image> panelBackground;
    engine::Handle<ui::Text> txtStatus, txtParticipant;

    void SetHistory(const MatchhistoryDetail& history);
    /// A new detail pop-up under the menu's canvas root at each tap.
    void BtnAction_Detail();

private:
    MatchhistoryDetail _history;
};
