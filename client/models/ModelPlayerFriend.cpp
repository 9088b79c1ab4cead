/*
 * Loads the friend lists from the backend and keeps the local copy in step as requests are sent,
 * refused and approved. The lists stay unset until a readable reply arrives, and the local edits
 * do nothing before that. Those edits change this copy only and call no backend function. The
 * names in _friendState serve both as the request parameter and as the keys of the map, so the two
 * cannot drift apart.
 */
#include "client/models/ModelPlayerFriend.hpp"

#include <fmt/format.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"

void ModelPlayerFriend::PF_GetFriendList(std::function<void()> callback) {
    Json parameter = Json::object();
    parameter["state"] = Json::array({_friendState[0], _friendState[1], _friendState[2]});

    backend::ExecuteFunctionRequest request;
    request.entity = backend::Client().CurrentEntity();
    request.functionName = CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_GETLIST;
    request.functionParameter = parameter.dump();
    request.generatePlayStreamEvent = false;

    backend::Client().ExecuteFunction(
        request,
        [this, alive = std::weak_ptr<char>(lifeToken_.alive),
         callback = std::move(callback)](const backend::ExecuteFunctionResult& result) {
            // Tested before any member is used, because the captured this dangles once the model
            // is destroyed.
            if (alive.expired()) return;
            ApplyFriendListReply(result.functionResult.value_or(""), callback);
        },
        [](const backend::BackendError& error) {
            engine::Log::Debug(fmt::format("GetFriendsList failed: {}", error.GenerateErrorReport()));
        });
}

bool ModelPlayerFriend::ApplyFriendListReply(std::string_view resultJson, const std::function<void()>& callback) {
    FriendRequestData reply;
    std::string error;
    if (!jsonrecord::ParseRecord(resultJson, reply, &error)) {
        engine::Log::Error(fmt::format("GetFriendsList: unreadable reply ({}); friend lists kept", error));
        return false;
    }
    FriendLists = Lists{};
    if (reply.code != 200) return true;

    const auto& lists = reply.detail.friendsList;
    // A list absent from the reply gets no map entry, which is why the readers below use find and
    // treat a missing key as an empty list.
    if (lists.friend_) (*FriendLists)[_friendState[0]] = *lists.friend_;
    if (lists.pending) (*FriendLists)[_friendState[1]] = *lists.pending;
    if (lists.request) (*FriendLists)[_friendState[2]] = *lists.request;
    if (callback) callback();
    return true;
}

bool ModelPlayerFriend::IsContainFriendRequest() const {
    if (!FriendLists) return false;
    auto it = FriendLists->find(_friendState[2]);
    return it != FriendLists->end() && !it->second.empty();
}

// The entry is built anew from the name and id and marked "pending"; the list itself is created if
// the reply had none.
void ModelPlayerFriend::AddFriendList(const FriendInfo& info) {
    if (!FriendLists) return;
    (*FriendLists)[_friendState[1]].push_back(FriendInfo{info.name, info.playfabId, _friendState[1]});
}

void ModelPlayerFriend::RejectFriend(std::string_view playfabId) {
    if (!FriendLists) return;
    auto it = FriendLists->find(_friendState[2]);
    if (it == FriendLists->end()) return;
    auto& requests = it->second;
    for (auto entry = requests.begin(); entry != requests.end(); ++entry) {
        if (entry->playfabId == playfabId) {
            // Erasing invalidates the loop's iterator, so the search has to end here.
            requests.erase(entry);
            return;
        }
    }
}

void ModelPlayerFriend::ApproveFriend(const FriendInfo& info) {
    if (!FriendLists) return;
    // The request goes first, so the account is not left both waiting and approved. Finding no
    // request is no obstacle: the friend is still added.
    RejectFriend(info.playfabId);
    (*FriendLists)[_friendState[0]].push_back(FriendInfo{info.name, info.playfabId, _friendState[0]});
}
