/*
 * Shows one friend's profile and ends the friendship after a confirmation. SetDetail has to come
 * first, because the deletion reads the profile and the list row stored there. The delete button
 * asks, PF_DeleteFriend sends the request, and a successful reply removes the row and hides the
 * panel. The panel is only hidden, not destroyed, so the next SetDetail can reuse it.
 */
#include "client/menu/friends/FriendDetailDisplayer.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"

void FriendDetailDisplayer::SetDetail(const PlayerProfileData& profile, engine::GameObject* friendUnit) {
    gameObject()->SetActive(true);
    _profile = profile;
    // Held as a handle because a list refresh can destroy the row while this panel is open; the
    // deletion then skips it.
    _friendUnit = friendUnit;
    if (profileAvatar) profileAvatar->SetAvatarAndFrame(profile, 0, "");
}

void FriendDetailDisplayer::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}

void FriendDetailDisplayer::BtnAction_DeleteFriend() {
    menu::Click();
    if (!_flag) return;
    engine::Handle<FriendDetailDisplayer> self(this);
    friends::Ask("Yakin ingin hapus pertemanan ?", [self] {
        if (FriendDetailDisplayer* live = self.Get()) live->PF_DeleteFriend();
        else friends::Wait(false);
    });
}

void FriendDetailDisplayer::PF_DeleteFriend() {
    // Blocks a second deletion until one of the callbacks sets the flag again.
    _flag = false;
    friends::Wait(true);
    Json parameter{{"playfabId", _profile.PlayerId}};
    engine::Handle<FriendDetailDisplayer> self(this);
    friends::Call(
        CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_DELETE, &parameter,
        [self](const AzureFunctionResponModel& respon) {
            FriendDetailDisplayer* live = self.Get();
            if (live) live->_flag = true;
            friends::Wait(false);
            if (!respon.IsSuccess()) {
                friends::Popup("Error : " + friends::Outside(respon.message));
                return;
            }
            // Done before the check on the panel: the friendship has ended on the server, so the
            // count must drop even if the panel is gone. The next list load replaces it with the
            // size of the reply.
            --DataCenter::playerInfo.friendsCount;
            friends::Popup("Teman berhasil dihapus");
            if (live) {
                if (live->_friendUnit) engine::GameObject::Destroy(live->_friendUnit.Get());
                live->gameObject()->SetActive(false);
            }
            AnalyticEventModel::SendFriendTrackerData();
        },
        [self](const backend::BackendError&) {
            if (FriendDetailDisplayer* live = self.Get()) live->_flag = true;
            friends::Wait(false);
            friends::Popup(friends::kRowFailureText);
        });
}
