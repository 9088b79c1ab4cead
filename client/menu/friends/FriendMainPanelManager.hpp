#pragma once
// The FRIENDS tab: the own id (copyable), the search, request and challenge panels
// (created on first use under this object, then kept), the requests' red dot
// and the friend tutorial shown once per device.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Text;
}

class FriendMainPanelManager : public engine::Component {
public:
    static constexpr const char* kTutorialSetting = "P_tutorialFriend";

    engine::Handle<engine::GameObject> redNotifChallenge;      // shown once a challenge was sent
    engine::Handle<engine::GameObject> redNotifRequestFriend;
    engine::Prefab prefabPanelSearchFriend, prefabPanelRequestFriend, prefabPanelChallengeList;
    engine::Handle<ui::Text> txtSelfId;

    void OnEnable() override;
    void Start() override;

    void BtnAction_OpenSearchFriend();
    /// Also hides the requests' red dot.
    void BtnAction_OpenRequestFriend();
    void BtnAction_CopyId();
    /// The player's challenges; also hides the challenge dot.
    void BtnAction_OpenChallengeList();

private:
    void OpenPanel(engine::Handle<engine::GameObject>& panel, const engine::Prefab& prefab);

    engine::Handle<engine::GameObject> _panelSearchFriend, _panelRequestFriend, _panelChallengeList;
};
