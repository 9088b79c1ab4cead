#pragma once
// Where the authentication-service account of a player comes from. The one
// place that knows the derivation, so that a safer one can replace it.
#include <string>
#include <string_view>

/// An account's e-mail and password. Secret: never log, show or store it.
struct AuthCredentials {
    std::string email;
    std::string password;
};

class IAuthCredentialProvider {
public:
    virtual ~IAuthCredentialProvider() = default;
    /// The credentials of the player with backend account id `accountId`.
    virtual AuthCredentials CredentialsFor(std::string_view accountId) const = 0;
};

/// The derivation the existing accounts were created with: e-mail = account
/// id + "@" + mail domain, password = the account id.
/// FIXME: the account id is visible to other players, so anyone can derive
/// the password. Kept because every existing account depends on it; replace it
/// with a server-issued credential behind this interface and migrate accounts.
class AccountIdCredentialProvider final : public IAuthCredentialProvider {
public:
    /// `mailDomain` without the at sign; the build's domain by default.
    AccountIdCredentialProvider();
    explicit AccountIdCredentialProvider(std::string mailDomain);
    AuthCredentials CredentialsFor(std::string_view accountId) const override;

private:
    std::string mailDomain_;
};
