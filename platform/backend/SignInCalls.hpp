#pragma once
// Requests of the sign-in routes. Every route answers a LoginResult.
#include <optional>
#include <string>

#include "platform/backend/GetPlayerCombinedInfoRequestParams.hpp"

namespace backend {

/// Sign-in with the account id the player typed (only existing accounts unless
/// `createAccount` is true).
struct LoginWithCustomIDRequest {
    std::string titleId{};
    std::string customId{};
    std::optional<bool> createAccount{};
    std::optional<GetPlayerCombinedInfoRequestParams> infoRequestParameters{};
};

/// Google sign-in: with the plugin's server auth code, or (browser route) with
/// an access token in `accessToken` and no auth code.
struct LoginWithGoogleAccountRequest {
    std::string titleId{};
    std::string serverAuthCode{};
    std::optional<std::string> accessToken{};   ///< secret: never logged
    std::optional<bool> createAccount{};
    std::optional<GetPlayerCombinedInfoRequestParams> infoRequestParameters{};
};

/// The browser route's request: the Google request with the access token member.
using LoginWithGoogleAccountRequestAccessToken = LoginWithGoogleAccountRequest;

/// Sign-in with the social network's current access token.
struct LoginWithFacebookRequest {
    std::string titleId{};
    std::string accessToken{};                  ///< secret: never logged
    std::optional<bool> createAccount{};
    std::optional<GetPlayerCombinedInfoRequestParams> infoRequestParameters{};
};

} // namespace backend
