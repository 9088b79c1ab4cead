/*
 * Looks up an opponent in the signed-in player's friend lists and passes the matching state to the
 * row on the same object, at once when the lists exist and otherwise from the load callback.
 */
#include "client/menu/friends/FriendStatusMatchResult.hpp"

#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"

void FriendStatusMatchResult::Awake() { _friendStatus = GetComponent<FriendStatusUnit>(); }

void FriendStatusMatchResult::CheckFriend(const PlayerProfileData& profile) {
    _profile = profile;
    ModelPlayerFriend& friends = DataCenter::playerInfo.playerFriend;
    if (friends.FriendLists) {
        CheckFriendState();
        return;
    }
    // The load may end after this object is gone, so the callback tests a handle first. It reads
    // _profile when it runs, so the latest CheckFriend wins.
    engine::Handle<FriendStatusMatchResult> self(this);
    friends.PF_GetFriendList([self] {
        if (self) self->CheckFriendState();
    });
}

void FriendStatusMatchResult::CheckFriendState() {
    if (!_friendStatus) return;
    const auto& lists = DataCenter::playerInfo.playerFriend.FriendLists;
    if (lists) {
        for (const auto& [state, entries] : *lists) {
            for (const FriendInfo& entry : entries) {
                if (entry.playfabId == _profile.PlayerId) {
                    _friendStatus->SetStatusFriend(_profile, state);
                    return;
                }
            }
        }
    }
    _friendStatus->SetStatusFriend(_profile, "");
}

FriendStatusMatchResult* FriendStatusMatchResult::Create(std::string name, engine::Transform* parent,
                                                         const ui::RectSpec& rect) {
    // The unit goes on first because Awake finds it with GetComponent.
    FriendStatusUnit* unit = FriendStatusUnit::Create(std::move(name), parent, rect, false);
    return unit->gameObject()->AddComponent<FriendStatusMatchResult>();
}
