#pragma once
// A refused or failed backend call: what the failure callback receives.
#include <string>

namespace backend {

/// The error of one backend call. `errorCodeName` is the code's name as the
/// player sees it in "Error API [{0}] : {1}"; `httpCode` is 0 when the request
/// never reached the server.
struct BackendError {
    int errorCode = 0;
    std::string errorCodeName{};
    std::string errorMessage{};
    int httpCode = 0;

    /// The codes the client branches on, and the few the layer itself raises.
    enum Code : int {
        ConnectionError = 2,          ///< transport failure: no reply from the server
        InvalidParams = 1000,         ///< a request member is missing or malformed
        AccountNotFound = 1001,       ///< sign-in with an unknown credential, no creation asked
        InvalidReceipt = 1021,        ///< store receipt refused
        ReceiptAlreadyUsed = 1022,    ///< store receipt already redeemed
        NameNotAvailable = 1058,      ///< display name taken by another player
        NotSignedIn = 1074,           ///< a player call before any sign-in
        ServiceUnavailable = 1123,    ///< no backend installed, or it cannot answer
        UnderMaintenance = 1191,      ///< every sign-in refused while the title is in maintenance
        LeaderboardNotAvailable = 1277, ///< the statistic has no leaderboard
        ItemNotFound = 1047,          ///< unknown catalogue item or item instance
        InsufficientFunds = 1059,     ///< virtual-currency balance below the price
        WrongPrice = 1078,            ///< price or currency differs from the catalogue
        NoRemainingUses = 1093,       ///< consume of more uses than the instance holds
        CloudScriptError = 1110,      ///< legacy script could not be run
    };

    /// A server error with its code, name and message (HTTP 400 unless given).
    static BackendError Make(int code, std::string name, std::string message, int httpCode = 400);
    /// The transport failure: code ConnectionError, HTTP 0.
    static BackendError Transport(std::string message);

    bool IsTransport() const { return httpCode == 0; }
    /// "<name> (<code>): <message>", for logs and the push-registration failure line.
    std::string GenerateErrorReport() const;
};

} // namespace backend
