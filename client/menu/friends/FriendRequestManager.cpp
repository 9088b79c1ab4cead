/*
 * Loads the received friend requests each time the panel is enabled and builds a row for each. A
 * new load first clears the old rows, and `_flag` keeps a second one from starting while the first
 * is running. Both callbacks finish through endLoading, which frees the panel for the next load.
 */
#include "client/menu/friends/FriendRequestManager.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/models/FriendRequestData.hpp"
#include "platform/engine/GameObject.hpp"

void FriendRequestManager::OnEnable() { PF_GetRequestFriend(); }

void FriendRequestManager::BtnAction_Close() {
    menu::Click();
    gameObject()->SetActive(false);
}

void FriendRequestManager::PF_GetRequestFriend() {
    if (!_flag) return;
    _flag = false;
    if (objPanelLoading) objPanelLoading->SetActive(true);
    if (objZonk) objZonk->SetActive(false);
    if (contentParent)
        for (int i = 0; i < contentParent->childCount(); ++i)
            engine::GameObject::Destroy(contentParent->GetChild(i)->gameObject());
    engine::Handle<FriendRequestManager> self(this);
    // Returns the live manager, or null when it was destroyed in the meantime, so the caller can
    // end the loading state and test the object in one step.
    auto endLoading = [self] {
        FriendRequestManager* live = self.Get();
        if (!live) return live;
        if (live->objPanelLoading) live->objPanelLoading->SetActive(false);
        live->_flag = true;
        return live;
    };
    friends::GetFriendsList(
        {"request"},
        [endLoading](const FriendRequestData& reply) {
            FriendRequestManager* live = endLoading();
            if (!live) return;
            // The call can succeed while the reply itself carries an error code, so this is
            // checked apart from the error callback.
            if (reply.code != 200) {
                friends::Popup("Error : " + friends::Outside(reply.message));
                return;
            }
            int made = 0;
            const auto& requests = reply.detail.friendsList.request;
            if (requests && live->contentParent)
                for (const FriendInfo& entry : *requests) {
                    engine::GameObject* row = live->prefabRequestUnit.Instantiate(live->contentParent.Get());
                    if (auto* unit = row->GetComponent<FriendStatusUnit>()) {
                        // The avatar address is left empty; the row gets only the name and the id.
                        unit->SetStatusFriend({"", entry.name, entry.playfabId}, "request");
                        ++made;
                    }
                }
            // Counts finished rows, so objZonk also appears when the reply has no request list.
            if (live->objZonk) live->objZonk->SetActive(made == 0);
        },
        [endLoading](const backend::BackendError& error) {
            endLoading();
            friends::Popup(friends::ServerErrorText(error));
        });
}
