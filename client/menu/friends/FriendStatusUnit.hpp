#pragma once
// Another player with his relation to the signed-in player, and the action
// that fits it: approve or reject his request, add him, or only the state
// ("Permintaan Terkirim", "Berteman"). The template hides all three; a row
// shows at most one.
#include <functional>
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

    /// Each clicks, then (not while one of them runs) sends its request for
    /// the row's player; the friend model and the row follow a code 200.
    void BtnAction_AddFriend();
    /// Rejects without asking; the row goes.
    void BtnAction_RejectFriend();
    /// Refused before anything is sent while the friends limit is reached.
    void BtnAction_ApproveFriend();

    /// The three state elements, hidden, with their buttons wired; `withAvatar` adds an avatar widget.
    static FriendStatusUnit* Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect, bool withAvatar);

private:
    /// Sends `functionName` for the row's player; `onSuccess` runs on code 200
    /// with the wait overlay off, while the row lives.
    void SendRelation(const char* functionName, std::function<void(FriendStatusUnit&)> onSuccess);
    void ShowStatus(const char* text);

    PlayerProfileData _profileData;
    bool _flag = true;  // no friendship request in flight
};
