#pragma once
// One row of the friend list: the friend's avatar, frame and name, how long
// ago he last logged in, and the detail, challenge and chat buttons.
#include <functional>
#include <string>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/Object.hpp"

class ProfileAvatarFrameLoader;
namespace ui {
class Text;
}

class FriendUnitDisplayer : public engine::Component {
public:
    using DChallengeFriend = std::function<void(const std::string& friendId, const std::string& friendName)>;
    using DDetailFriend = std::function<void(const PlayerProfileData& profile, engine::GameObject* friendUnit)>;

    engine::Handle<ui::Text> txtLastLogin;
    engine::Handle<ProfileAvatarFrameLoader> friendProfile;

    void SetFriend(const PlayerProfileData& profile, DChallengeFriend onChallenge, DDetailFriend onDetail,
                   engine::DateTime lastLogin);
    /// "Login {0} hari/jam/menit/detik yang lalu" by the first positive part
    /// of the time since `lastLogin` on the server clock; "Login 0 detik yang lalu" when none is.
    void SetLastLogin(engine::DateTime lastLogin);
    /// The text SetLastLogin shows for a span.
    static std::string LastLoginText(engine::TimeSpan since);

    void BtnAction_Chat();
    void BtnAction_Detail();
    void BtnAction_Challenge();

    const PlayerProfileData& Profile() const { return _profileData; }

private:
    PlayerProfileData _profileData;
    DChallengeFriend _challengeFriend;
    DDetailFriend _detailFriend;
};
