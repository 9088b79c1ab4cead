/*
 * Wraps the backend calls and pop-ups of the friend screens so that callers deal with parsed
 * replies only. Call turns a result into the common response envelope, while GetFriendsList parses
 * its reply directly as a record. In both, a reply that arrives but cannot be read still goes to
 * onAnswer; onError is left for failures of the request itself.
 */
#include "client/menu/friends/FriendCalls.hpp"

#include <fmt/format.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"

namespace friends {

std::string ServerErrorText(const backend::BackendError& error) {
    // An errorCodeName of "Timeout" would show as "pada server [Timeout] , silahkan".
    return fmt::format("Terjadi kesalahan pada server [{0}] , silahkan coba lagi.", error.errorCodeName);
}

void Call(std::string functionName, const Json* parameter, std::function<void(const AzureFunctionResponModel&)> onAnswer,
          std::function<void(const backend::BackendError&)> onError) {
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(std::move(functionName), parameter, false),
        [onAnswer = std::move(onAnswer)](const backend::ExecuteFunctionResult& result) {
            // The envelope lives only for the duration of the callback, so onAnswer must copy
            // whatever it wants to keep.
            AzureFunctionResponModel respon;
            AzureFunctionResponModel::ReadResult(result, respon);
            onAnswer(respon);
        },
        std::move(onError));
}

void GetFriendsList(std::initializer_list<const char*> states, std::function<void(const FriendRequestData&)> onAnswer,
                    std::function<void(const backend::BackendError&)> onError) {
    Json parameter = Json::object();
    // Created as an array up front, so an empty list of states is sent as [] and two states as an
    // array of two strings.
    parameter["state"] = Json::array();
    for (const char* state : states) parameter["state"].push_back(state);
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(CONSTANT_VARIABLE::FUNC_AZURE_FRIENDS_GETLIST, &parameter, false),
        [onAnswer = std::move(onAnswer)](const backend::ExecuteFunctionResult& result) {
            FriendRequestData reply;
            std::string why;
            if (!jsonrecord::ParseRecord(result.functionResult.value_or(""), reply, &why)) {
                engine::Log::Warning("GetFriendsList: unreadable reply (" + why + ")");
                // A failed parse may have filled some fields already; starting from a fresh record
                // keeps them from the caller.
                reply = FriendRequestData{};
                reply.message = "Data tidak terbaca";
            }
            onAnswer(reply);
        },
        std::move(onError));
}

void Popup(std::string_view message) { prize::Popup(message); }

void Ask(std::string_view message, std::function<void()> onYes) {
    // Without the global scene object no question is shown and onYes is never run.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        global->ShowPopUpYesNo(message, std::move(onYes), nullptr, true);
}

void Wait(bool shown) { prize::Wait(shown); }

std::string Outside(std::string_view text) { return prize::Outside(text); }

} // namespace friends
