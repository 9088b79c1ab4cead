#pragma once
// The request panel: the friend requests the player received, loaded each
// time the panel shows, one FriendStatusUnit row each with approve and reject.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class FriendRequestManager : public engine::Component {
public:
    engine::Handle<engine::GameObject> objZonk, objPanelLoading;
    engine::Prefab prefabRequestUnit;
    engine::Handle<engine::Transform> contentParent;

    void OnEnable() override;
    void BtnAction_Close();

    bool IsLoading() const { return !_flag; }

private:
    void PF_GetRequestFriend();

    bool _flag = true;  // no load in flight
};
