#pragma once
// What the friend screens share: the cloud functions they call directly (for
// the signed-in player, event stream off, the envelope read by the caller),
// the messages of their failures, and the pop-ups.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Json.hpp"

struct AzureFunctionResponModel;
struct FriendRequestData;
namespace backend {
struct BackendError;
}

namespace friends {

/// "Terjadi kesalahan pada server [{0}] , silahkan coba lagi." with the error code's name.
std::string ServerErrorText(const backend::BackendError& error);
inline constexpr const char* kRowFailureText = "Terjadi kesalahan, silahkan coba kembali";
inline constexpr const char* kCooldownText = "Tunggu {0} detik lagi untuk refresh.";

/// Calls `functionName` with `parameter` (none: nullptr). An answer whose
/// result is not an envelope reaches `onAnswer` as code 0.
void Call(std::string functionName, const Json* parameter, std::function<void(const AzureFunctionResponModel&)> onAnswer,
          std::function<void(const backend::BackendError&)> onError);
/// "GetFriendsList" for the states; the reply read as FriendRequestData (an
/// unreadable one as code 0 with a message saying so).
void GetFriendsList(std::initializer_list<const char*> states, std::function<void(const FriendRequestData&)> onAnswer,
                    std::function<void(const backend::BackendError&)> onError);

/// The one-button pop-up; `message` as given (server texts go through Outside first).
void Popup(std::string_view message);
/// The yes/no pop-up, keeping the wait backdrop for the action that follows yes.
void Ask(std::string_view message, std::function<void()> onYes);
void Wait(bool shown);
/// A server's text, safe for a rich-text field.
std::string Outside(std::string_view text);

} // namespace friends
