/*
 * Joins the account id and the mail domain held since construction into the sign-in e-mail; the
 * result depends on nothing else, so equal inputs give equal credentials.
 */
#include "client/service/AuthCredentialProvider.hpp"

#include "platform/services/AuthMailDomain.hpp"

AccountIdCredentialProvider::AccountIdCredentialProvider() : mailDomain_(services::kAuthMailDomain) {}
AccountIdCredentialProvider::AccountIdCredentialProvider(std::string mailDomain) : mailDomain_(std::move(mailDomain)) {}

AuthCredentials AccountIdCredentialProvider::CredentialsFor(std::string_view accountId) const {
    AuthCredentials credentials;
    credentials.email = std::string(accountId) + "@" + mailDomain_;
    credentials.password = std::string(accountId);
    return credentials;
}
