/*
 * Loads the friend list from the backend, builds a row for each friend and opens the detail or
 * challenge panel a row asks for. Start loads without looking at the cooldown, while the refresh
 * button checks it first; both end in PF_GetFriendsList, which lets one load run at a time. Rows
 * get callbacks that lead back here through a handle. The two panels are created on first use and
 * handed the new friend on each later opening.
 */
#include "client/menu/friends/FriendListManager.hpp"

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendChallengeManager.hpp"
#include "client/menu/friends/FriendDetailDisplayer.hpp"
#include "client/menu/friends/FriendUnitDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

namespace {

// The index runs forward, which relies on Destroy leaving the child list unchanged during the
// loop. If children left at once, three of them would be visited as first and third, and the
// second would stay.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) engine::GameObject::Destroy(parent->GetChild(i)->gameObject());
}

// Returns null when the menu connector does not exist; the panels are then instantiated with a
// null parent.
engine::Transform* MenuRoot() {
    MenuUIConnector* connector = MenuUIConnector::Instance.Get();
    return connector ? connector->canvasRootParent.Get() : nullptr;
}

} // namespace

void FriendListManager::Start() { PF_GetFriendsList(); }

void FriendListManager::BtnAction_Refresh() {
    menu::Click();
    if (TemporaryData::delay_GetFriendList > 0) {
        friends::Popup(fmt::format(friends::kCooldownText, TemporaryData::delay_GetFriendList));
        return;
    }
    PF_GetFriendsList();
}

void FriendListManager::PF_GetFriendsList() {
    // A call during a running load is dropped without a message. The flag must be set again in
    // both callbacks, or the list could not be loaded any more.
    if (!_flag) return;
    _flag = false;
    // The counter starts with the request, not with its success, so the load from Start and a
    // failed load also make the refresh button wait.
    TemporaryData::delay_GetFriendList = DataCenter::Config().delayVariable.delayGetFriendList;
    if (panelLoading) panelLoading->SetActive(true);
    if (objZonk) objZonk->SetActive(false);
    // The old rows go before the reply arrives, so a failed load leaves the list empty, with
    // objZonk hidden as well.
    DestroyChildren(listParent.Get());

    backend::GetFriendsListRequest request;
    request.profileConstraints = backend::PlayerProfileViewConstraints{};
    request.profileConstraints->showAvatarUrl = true;
    request.profileConstraints->showDisplayName = true;
    request.profileConstraints->showLastLogin = true;
    request.includeFacebookFriends = false;
    request.includeSteamFriends = false;
    engine::Handle<FriendListManager> self(this);
    backend::Client().GetFriendsList(
        request,
        [self](const backend::GetFriendsListResult& result) {
            FriendListManager* live = self.Get();
            if (!live) return;
            if (live->panelLoading) live->panelLoading->SetActive(false);
            live->_flag = true;
            // A reply without a list differs from an empty list: here the count and objZonk stay
            // as they are, while an empty list sets the count to 0 and shows objZonk.
            if (!result.friends) return;
            for (const backend::FriendListEntry& entry : *result.friends) {
                if (!live->listParent) break;
                engine::GameObject* row = live->prefabFriendUnit.Instantiate(live->listParent.Get());
                auto* unit = row->GetComponent<FriendUnitDisplayer>();
                if (!unit) continue;
                PlayerProfileData profile;
                // The server time stands in when the entry has no profile or the profile has no
                // last login.
                engine::DateTime lastLogin = DataCenter::serverTime;
                if (entry.profile) {
                    profile = {entry.profile->avatarUrl, entry.profile->displayName, entry.profile->playerId};
                    if (entry.profile->lastLogin) lastLogin = *entry.profile->lastLogin;
                }
                // Covers both a missing profile and a profile without an id. The row's id is what
                // the challenge and the deletion later use, so it must not stay empty when the
                // entry itself has one.
                if (profile.PlayerId.empty()) profile.PlayerId = entry.friendPlayFabId;
                unit->SetFriend(
                    profile,
                    [self](const std::string& id, const std::string& name) {
                        // The row may call back long after this load, so the manager is looked up
                        // again at each press.
                        if (FriendListManager* list = self.Get()) list->OpenChallengeFriend(id, name);
                    },
                    [self](const PlayerProfileData& friendProfile, engine::GameObject* friendUnit) {
                        if (FriendListManager* list = self.Get()) list->OpenDetailFriend(friendProfile, friendUnit);
                    },
                    lastLogin);
            }
            // The count comes from the reply, not from the rows made. With 12 friends and a limit
            // of 50 the text is "(12/50)".
            const int count = static_cast<int>(result.friends->size());
            DataCenter::playerInfo.friendsCount = count;
            if (live->txtFriendCount)
                live->txtFriendCount->SetText(fmt::format(FORMAT_STRING, count, DataCenter::Config().friendsLimit));
            if (live->objZonk) live->objZonk->SetActive(count <= 0);
        },
        [self](const backend::BackendError& error) {
            engine::Log::Debug("Friend list failed: " + error.GenerateErrorReport());
            FriendListManager* live = self.Get();
            if (!live) return;
            if (live->panelLoading) live->panelLoading->SetActive(false);
            live->_flag = true;
        });
}

void FriendListManager::OpenDetailFriend(const PlayerProfileData& profile, engine::GameObject* friendUnit) {
    // The handle is empty on the first call, and again if the panel has been destroyed, so the
    // panel is created anew in both cases.
    if (!_detailFriend) {
        engine::GameObject* panel = prefabFriendDetail.Instantiate(MenuRoot());
        _detailFriend = panel->GetComponent<FriendDetailDisplayer>();
    }
    if (_detailFriend) _detailFriend->SetDetail(profile, friendUnit);
}

void FriendListManager::OpenChallengeFriend(const std::string& friendId, const std::string& friendName) {
    if (!_challengeFriend) {
        engine::GameObject* panel = prefabFriendChallenge.Instantiate(MenuRoot());
        _challengeFriend = panel->GetComponent<FriendChallengeManager>();
    }
    if (_challengeFriend) _challengeFriend->ShowPanelInviteChallenge(friendId, friendName);
}
