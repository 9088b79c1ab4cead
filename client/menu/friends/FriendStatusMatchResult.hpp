#pragma once
// The opponent's relation on the duel result: it reads the friend lists of
// the player's friend model (loading them first when they were never loaded)
// and hands the relation to the FriendStatusUnit on the same object.
#include <string>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/UIObject.hpp"

class FriendStatusUnit;

class FriendStatusMatchResult : public engine::Component {
public:
    void Awake() override;
    /// Returns at once; the relation shows now, or once the friend lists have
    /// loaded (not at all when they cannot be: the row keeps its template look).
    void CheckFriend(const PlayerProfileData& profile);

    FriendStatusUnit* friendStatus() const { return _friendStatus.Get(); }

    /// A FriendStatusUnit row (without an avatar of its own) with this control.
    static FriendStatusMatchResult* Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect);

private:
    /// The first list ("friend", "pending", "request", in the model's order)
    /// holding the opponent names his relation; none: the add button.
    void CheckFriendState();

    engine::Handle<FriendStatusUnit> _friendStatus;
    PlayerProfileData _profile;
};
