#pragma once
// A friend's detail panel: his avatar, frame and name, and ending the
// friendship (asked first; the list row goes when it still exists).
#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class ProfileAvatarFrameLoader;

class FriendDetailDisplayer : public engine::Component {
public:
    engine::Handle<ProfileAvatarFrameLoader> profileAvatar;

    /// Shows the panel with the friend; `friendUnit` is his list row.
    void SetDetail(const PlayerProfileData& profile, engine::GameObject* friendUnit);
    void BtnAction_DeleteFriend();
    void BtnAction_Close();

private:
    void PF_DeleteFriend();

    PlayerProfileData _profile;
    engine::Handle<engine::GameObject> _friendUnit;
    bool _flag = true;  // no deletion in flight
};
