/*
 * Reads, writes and deletes a credential over two places, the protected key store and the plain
 * device settings. Write drops the clear copy only after the protected write has succeeded, so a
 * failed save leaves it in place.
 */
#include "platform/storage/CredentialStore.hpp"

#include "platform/engine/Log.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace storage {

std::optional<std::string> CredentialStore::Read(std::string_view key) {
    // An entry that does not decrypt also comes back as none, so the plain setting is tried then
    // too.
    if (auto value = ProtectedKeyStore::Device().Read(key)) return value;
    const SettingsStore& settings = SettingsStore::Device();
    if (settings.HasKey(key)) return settings.GetString(key);
    return std::nullopt;
}

bool CredentialStore::Write(std::string_view key, std::string_view value) {
    if (!ProtectedKeyStore::Device().Write(key, value)) {
        engine::Log::Warning("CredentialStore: " + std::string(key) + " could not be saved");
        return false;
    }
    // A clear copy left by an earlier version must not outlive the protected one.
    SettingsStore& settings = SettingsStore::Device();
    if (settings.HasKey(key)) {
        settings.DeleteKey(key);
        settings.Save();
    }
    return true;
}

void CredentialStore::Delete(std::string_view key) {
    // Both copies must go; a plain one left behind would come back through Read.
    ProtectedKeyStore::Device().Delete(key);
    SettingsStore& settings = SettingsStore::Device();
    if (settings.HasKey(key)) {
        settings.DeleteKey(key);
        settings.Save();
    }
}

} // namespace storage
