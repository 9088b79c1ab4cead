#pragma once
// The invite panel of a friend challenge: one entry per challenge event, the
// tier list of the chosen event (PropertyListChallengeDisplayer) and the
// challenge quota. Created once per menu visit by the friend list, then kept.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Text;
}

class FriendChallengeManager : public engine::Component {
public:
    /// The friend being invited, for the rest of the invite flow.
    static inline std::string friendId;
    static inline std::string friendName;

    engine::Handle<engine::GameObject> panelListProperty;  // carries a PropertyListChallengeDisplayer
    engine::Handle<engine::Transform> contentGeneralEventParent;
    engine::Prefab prefabGameGeneral;                       // an EventChallengeListDisplayer entry
    engine::Handle<ui::Text> txtTitle, txtChallengeLimit;

    void Start() override;
    /// The quota text, then (at most once per configured delay) a fresh quota from the statistics.
    void OnEnable() override;
    void ShowPanelInviteChallenge(const std::string& id, const std::string& name);
    void BtnAction_Close();

    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};
