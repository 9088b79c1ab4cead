#pragma once
// Another player with his relation to the signed-in player, and the action
// that fits it: approve or reject his request, add him, or only the state
// ("Permintaan Terkirim", "Berteman"). The template hides all three; a row
// shows at most one.
#include <string>
#include <string_view>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/UIObject.hpp"

class ProfileAvatarFrameLoader;
namespace ui {
class Text;
}

class FriendStatusUnit : public engine::Component {
public:
    engine::Handle<ProfileAvatarFrameLoader> friendProfile;  // a row may have none
    engine::Handle<engine::GameObject> objPanelChoice;       // approve and reject
    engine::Handle<engine::GameObject> objButtonAdd;
    engine::Handle<engine::GameObject> objStatus;
    engine::Handle<ui::Text> txtStatus;

    /// Keeps the profile, shows him (when the row has an avatar widget) and
    /// the element of `state`: "request", "pending", "friend"; anything else
    /// offers the add button.
    void SetStatusFriend(const PlayerProfileData& profile, std::string_view state);
    const PlayerProfileData& Profile() const { return _profileData; }

    // FIXME: the requests themselves ("RequestFriend", "ApproveFriendRequest",
    // "RejectFriendRequest") come with the friends feature; until then each
    // button clicks and says so in the log.
    void BtnAction_AddFriend();
    void BtnAction_RejectFriend();
    void BtnAction_ApproveFriend();

    /// The three state elements, hidden, with their buttons wired; `withAvatar` adds an avatar widget.
    static FriendStatusUnit* Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect, bool withAvatar);

private:
    void NotYet(std::string_view action);

    PlayerProfileData _profileData;
    bool _flag = true;  // no friendship request in flight
};
