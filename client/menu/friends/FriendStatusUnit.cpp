/*
 * Shows one relation state on a row and turns its buttons into backend calls that change that
 * state. SetStatusFriend stores the profile that later requests take the player id from, so it has
 * to run before a button is of use. The three actions share SendRelation, which guards the row
 * with _flag, shows the wait overlay and runs the action's own follow-up only on success. Create
 * builds the widgets and wires the buttons to those actions.
 */
#include "client/menu/friends/FriendStatusUnit.hpp"

#include "client/menu/MenuActions.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

using engine::Color;

constexpr const char* kStatePending = "pending";
constexpr const char* kStateFriend = "friend";
constexpr const char* kStateRequest = "request";

} // namespace

void FriendStatusUnit::SetStatusFriend(const PlayerProfileData& profile, std::string_view state) {
    _profileData = profile;
    if (friendProfile) friendProfile->SetAvatarAndFrame(profile, 0, "");
    // All three elements go off first, so a row that is given a second state never keeps the
    // element of the first one.
    for (const auto& element : {objPanelChoice, objButtonAdd, objStatus})
        if (element) element->SetActive(false);
    if (state == kStateRequest) {
        if (objPanelChoice) objPanelChoice->SetActive(true);
    } else if (state == kStatePending || state == kStateFriend) {
        if (objStatus) objStatus->SetActive(true);
        if (txtStatus) txtStatus->SetText(state == kStatePending ? "Permintaan Terkirim" : "Berteman");
    } else if (objButtonAdd) {
        objButtonAdd->SetActive(true);
    }
}

// Does not hide the other elements: the add and approve follow-ups switch their own element off
// before they call it.
void FriendStatusUnit::ShowStatus(const char* text) {
    if (objStatus) objStatus->SetActive(true);
    if (txtStatus) txtStatus->SetText(text);
}

void FriendStatusUnit::SendRelation(const char* functionName, std::function<void(FriendStatusUnit&)> onSuccess) {
    // Cleared before the call and set again in both callbacks, so a second press on this row is
    // ignored until the answer comes. The flag belongs to one row and does not block others.
    _flag = false;
    friends::Wait(true);
    Json parameter{{"playfabId", _profileData.PlayerId}};
    engine::Handle<FriendStatusUnit> self(this);
    friends::Call(
        functionName, &parameter,
        [self, onSuccess = std::move(onSuccess)](const AzureFunctionResponModel& respon) {
            // The row may have been destroyed while the request ran. The overlay still has to go
            // off then, but the follow-up is skipped because it needs a live row.
            FriendStatusUnit* live = self.Get();
            if (live) live->_flag = true;
            if (!respon.IsSuccess()) {
                friends::Wait(false);
                friends::Popup("Error = " + friends::Outside(respon.message));
                return;
            }
            friends::Wait(false);
            // Comes last because the follow-up may destroy the row, as the one for a rejection
            // does.
            if (live) onSuccess(*live);
        },
        [self](const backend::BackendError&) {
            if (FriendStatusUnit* live = self.Get()) live->_flag = true;
            friends::Wait(false);
            friends::Popup(friends::kRowFailureText);
        });
}

void FriendStatusUnit::BtnAction_AddFriend() {
    menu::Click();
    if (!_flag) return;
    SendRelation(CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_REQUEST, [](FriendStatusUnit& row) {
        if (row.objButtonAdd) row.objButtonAdd->SetActive(false);
        row.ShowStatus("Permintaan Terkirim");
        DataCenter::playerInfo.playerFriend.AddFriendList(
            {row._profileData.DisplayName, row._profileData.PlayerId, ToString(FRIEND_STATE::pending)});
    });
}

void FriendStatusUnit::BtnAction_RejectFriend() {
    menu::Click();
    if (!_flag) return;
    SendRelation(CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_REJECT, [](FriendStatusUnit& row) {
        // The model is updated before Destroy because the id is read from the row itself.
        DataCenter::playerInfo.playerFriend.RejectFriend(row._profileData.PlayerId);
        engine::GameObject::Destroy(row.gameObject());
    });
}

void FriendStatusUnit::BtnAction_ApproveFriend() {
    menu::Click();
    // Tested before _flag, so at the limit the popup appears even while a request of this row is
    // running.
    if (DataCenter::playerInfo.IsLimitFriends()) {
        friends::Popup("Tidak bisa menerima teman, mencapai batas kuota");
        return;
    }
    if (!_flag) return;
    SendRelation(CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_APPROVE, [](FriendStatusUnit& row) {
        PlayerInfo& player = DataCenter::playerInfo;
        // The count rises only after the backend has accepted, and before the tracker data is
        // sent.
        ++player.friendsCount;
        if (row.objPanelChoice) row.objPanelChoice->SetActive(false);
        row.ShowStatus("Berteman");
        AnalyticEventModel::SendFriendTrackerData();
        player.playerFriend.ApproveFriend(
            {row._profileData.DisplayName, row._profileData.PlayerId, ToString(FRIEND_STATE::friend_)});
    });
}

FriendStatusUnit* FriendStatusUnit::Create(std::string name, engine::Transform* parent, const ui::RectSpec& rect,
                                           bool withAvatar) {
    engine::GameObject* root = ui::CreateUIObject(std::move(name), parent, rect);
    auto* unit = root->AddComponent<FriendStatusUnit>();
    if (withAvatar)
        unit->friendProfile = ProfileAvatarFrameLoader::Create("FriendProfile", root->transform(),
                                                               {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                                                .pivot = {0.5f, 1}, .sizeDelta = {220, 260}});
    // Each listener goes through this handle, so a press after the unit is gone does nothing. The
    // action arrives as a member pointer, which lets one lambda wire all three buttons.
    engine::Handle<FriendStatusUnit> self(unit);
    auto button = [&](const char* buttonName, engine::Transform* where, float x, Color color, const char* label,
                      void (FriendStatusUnit::*action)(), float width = 160) {
        ui::Button* b = ui::CreateButton(buttonName, where, {.anchoredPosition = {x, 0}, .sizeDelta = {width, 64}},
                                         {.color = color}, label);
        if (auto* text = b->GetComponentInChildren<ui::Text>(true)) text->fontSize = 28;  // one line in the button
        b->onClick.AddPersistentListener(unit, [self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    // A strip 70 high along the bottom edge, as wide as the row and hidden at first. The three
    // elements share it and would overlap if two were shown.
    const ui::RectSpec row{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, 70}, .active = false};

    engine::GameObject* choice = ui::CreateUIObject("PanelChoice", root->transform(), row);
    // The centres are 180 apart and each button is 160 wide, which leaves a gap of 20.
    button("BtnApprove", choice->transform(), -90, Color::FromBytes(46, 160, 90), "Terima", &FriendStatusUnit::BtnAction_ApproveFriend);
    button("BtnReject", choice->transform(), 90, Color::FromBytes(200, 70, 60), "Tolak", &FriendStatusUnit::BtnAction_RejectFriend);
    unit->objPanelChoice = choice;

    engine::GameObject* add = ui::CreateUIObject("PanelAdd", root->transform(), row);
    button("BtnAdd", add->transform(), 0, Color::FromBytes(60, 110, 200), "Tambah Teman", &FriendStatusUnit::BtnAction_AddFriend, 270);
    unit->objButtonAdd = add;

    ui::Image* status = ui::CreateImage("PanelStatus", root->transform(), row, {.color = Color::FromBytes(230, 230, 230)});
    unit->txtStatus = ui::CreateText("TxtStatus", status->transform(), ui::RectSpec::Stretch(),
                                     {.fontSize = 28, .color = Color::FromBytes(40, 40, 40)});
    unit->objStatus = status->gameObject();
    return unit;
}
