#pragma once
// Credentials the app keeps on the device (the typed account id, the Google
// tokens). They live in the protected key store; earlier versions kept them in
// the plain device settings, so reading falls back there. Writing goes to the
// protected store only; deleting removes both copies. Values are never logged.
#include <optional>
#include <string>
#include <string_view>

namespace storage {

class CredentialStore {
public:
    CredentialStore() = delete;

    /// The protected entry, else the plain setting; none when neither holds `key`.
    static std::optional<std::string> Read(std::string_view key);
    /// Writes the protected entry and drops a plain copy; false when it could not be saved.
    static bool Write(std::string_view key, std::string_view value);
    /// Removes the protected entry and the plain setting.
    static void Delete(std::string_view key);
    /// Either copy holds `key`.
    static bool Has(std::string_view key) { return Read(key).has_value(); }
};

} // namespace storage
