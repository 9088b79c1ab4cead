#pragma once
// The search panel: another player by display name or account id, shown in
// one FriendStatusUnit row with his relation to the signed-in player.
#include <string>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

struct FriendRequestData;
namespace ui {
class Dropdown;
class InputField;
} // namespace ui

class FriendSearchManager : public engine::Component {
public:
    engine::Prefab prefabSearchUnit;
    engine::Handle<engine::GameObject> objPanelLoading;
    engine::Handle<engine::GameObject> objPanelInfo;  // the hint, until a search succeeds
    engine::Handle<engine::Transform> contentParent;
    engine::Handle<ui::InputField> inputSearchFriend;
    engine::Handle<ui::Dropdown> dropSearch;          // 0: display name, 1: account id

    /// The checks (empty, own id, own name, category), then the search.
    void BtnAction_SearchFriend();
    void BtnAction_Close();

    bool IsSearching() const { return !_flag; }

private:
    void PF_GetPlayerInfo(const std::string& text, int category);
    void PF_CheckStateFriend();
    void ShowResult(const FriendRequestData& reply);
    void EndLoading();

    bool _flag = true;  // no search in flight
    PlayerProfileData _profile;
};
