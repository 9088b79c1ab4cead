/*
 * Searches for one player and shows how he is related to the user. A search is two requests in a
 * row: PF_GetPlayerInfo finds the account and stores it in `_profile`, then PF_CheckStateFriend
 * loads the friend lists and ShowResult looks for that account in them. `_flag` stays false across
 * both requests, so each path that ends the search on a live panel has to call EndLoading.
 */
#include "client/menu/friends/FriendSearchManager.hpp"

#include <array>
#include <optional>
#include <vector>

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/FriendRequestData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"

namespace {

// The numbers are the positions of the dropdown's options, so the options must keep this order.
enum class SearchCategory { DisplayName = 0, AccountId = 1 };

} // namespace

void FriendSearchManager::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}

void FriendSearchManager::BtnAction_SearchFriend() {
    menu::Click();
    // Compared as typed: no trimming, case counts.
    const std::string text = inputSearchFriend ? inputSearchFriend->text() : std::string();
    // Without a dropdown the search goes by display name, since 0 is DisplayName.
    const int category = dropSearch ? dropSearch->value() : 0;
    const PlayerInfo& player = DataCenter::playerInfo;
    if (text.empty()) return friends::Popup("ID tidak boleh kosong");
    // The user's own id and own name are both refused whichever category is chosen, so typing the
    // own name in an id search is stopped here too.
    if (text == player.playfabID) return friends::Popup("Tidak dapat mencari ID kamu sendiri");
    if (text == player.playerDisplayName) return friends::Popup("Tidak dapat mencari Nama kamu sendiri");
    // Guards against a dropdown with more options than the enum; an option at position 2 would
    // otherwise be searched as an id.
    if (category != static_cast<int>(SearchCategory::DisplayName) && category != static_cast<int>(SearchCategory::AccountId))
        return friends::Popup("Kategori pencarian tidak valid");
    PF_GetPlayerInfo(text, category);
}

void FriendSearchManager::EndLoading() {
    if (objPanelLoading) objPanelLoading->SetActive(false);
    _flag = true;
}

void FriendSearchManager::PF_GetPlayerInfo(const std::string& text, int category) {
    // A search started during another one is dropped, and the earlier result stays until a new
    // search passes this point.
    if (!_flag) return;
    _flag = false;
    if (objPanelLoading) objPanelLoading->SetActive(true);
    if (contentParent)
        for (int i = 0; i < contentParent->childCount(); ++i)
            engine::GameObject::Destroy(contentParent->GetChild(i)->gameObject());
    backend::GetAccountInfoRequest request;
    // Only one of the two fields is filled, so the account is looked up by exactly one key.
    if (category == static_cast<int>(SearchCategory::DisplayName)) request.titleDisplayName = text;
    else request.playFabId = text;
    engine::Handle<FriendSearchManager> self(this);
    backend::Client().GetAccountInfo(
        request,
        [self](const backend::GetAccountInfoResult& result) {
            FriendSearchManager* live = self.Get();
            if (!live) return;
            const backend::UserAccountInfo& account = result.accountInfo;
            // Repeats the test for the own account on the id the backend returned, which catches a
            // match that the comparison of the typed text let through.
            if (account.playFabId == DataCenter::playerInfo.playfabID) {
                live->EndLoading();
                friends::Popup("Tidak dapat mencari diri sendiri");
                return;
            }
            const auto& title = account.titleInfo;
            // Missing title data gives an empty avatar and name, but the id is kept because
            // ShowResult compares by it.
            live->_profile = {title ? title->avatarUrl : std::string(), title ? title->displayName : std::string(),
                              account.playFabId};
            // EndLoading is not called here: the loading panel and the lock must last until the
            // second request has ended.
            live->PF_CheckStateFriend();
        },
        [self](const backend::BackendError&) {
            if (FriendSearchManager* live = self.Get()) live->EndLoading();
            friends::Popup("Pemain tidak ditemukan.");
        });
}

void FriendSearchManager::PF_CheckStateFriend() {
    engine::Handle<FriendSearchManager> self(this);
    friends::GetFriendsList(
        {"friend", "pending", "request"},
        [self](const FriendRequestData& reply) {
            FriendSearchManager* live = self.Get();
            if (!live) return;
            live->EndLoading();
            if (reply.code != 200) {
                friends::Popup("Error : " + friends::Outside(reply.message));
                return;
            }
            live->ShowResult(reply);
        },
        [self](const backend::BackendError& error) {
            if (FriendSearchManager* live = self.Get()) live->EndLoading();
            friends::Popup(friends::ServerErrorText(error));
        });
}

void FriendSearchManager::ShowResult(const FriendRequestData& reply) {
    if (objPanelInfo) objPanelInfo->SetActive(false);
    const auto& lists = reply.detail.friendsList;
    // The first list, in this order, that holds him names the relation.
    const std::array<const std::optional<std::vector<FriendInfo>>*, 3> ordered{&lists.friend_, &lists.pending, &lists.request};
    std::string state;
    for (const auto* list : ordered) {
        // A list missing from the reply is skipped, and so are the rest once a state is known.
        // Someone found in `pending` with a non-empty state is not looked up in `request`; an
        // entry with an empty state lets the search go on.
        if (!*list || !state.empty()) continue;
        for (const FriendInfo& entry : **list)
            if (entry.playfabId == _profile.PlayerId) {
                state = entry.state;
                break;
            }
    }
    if (!contentParent) return;
    engine::GameObject* row = prefabSearchUnit.Instantiate(contentParent.Get());
    // The state is empty when no list holds the player, and the row still gets his profile.
    if (auto* unit = row->GetComponent<FriendStatusUnit>()) unit->SetStatusFriend(_profile, state);
}
