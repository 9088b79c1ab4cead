#pragma once
// Credentials kept on the device (account id, sign-in tokens), encrypted at rest.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

/// Text by key, encrypted with AES-256-GCM under a 32-byte device key.
/// Each write draws a fresh 96-bit nonce and binds the key name as additional
/// authenticated data, so an entry copied under another name does not decrypt.
/// On disk: the key file "protected.key" (mode 0600) and the entries file
/// "protected.dat" (mode 0600, replaced whole through a temporary file and a
/// rename). An entry that fails to decrypt reads as none with a warning. A
/// key file of the wrong size makes the store damaged: its files are renamed
/// aside (".damaged"), an error is logged and a fresh store starts on disk.
/// Values are never logged. Calls are safe from any thread.
class ProtectedKeyStore {
public:
    /// An empty store in memory under a random key.
    ProtectedKeyStore();
    /// Opens the store in `folder` (created when missing, mode 0700); falls back to memory on failure.
    explicit ProtectedKeyStore(const std::string& folder);
    ~ProtectedKeyStore();
    ProtectedKeyStore(const ProtectedKeyStore&) = delete;
    ProtectedKeyStore& operator=(const ProtectedKeyStore&) = delete;

    /// The store the game uses. In memory until `OpenDevice`; the reference stays valid for the run.
    static ProtectedKeyStore& Device();
    /// Reopens the device store in `folder`.
    static void OpenDevice(const std::string& folder);
    /// Makes the device store a fresh, empty in-memory store (tests).
    static void UseInMemoryDevice();

    /// Loads the store in `folder`; false (and empty in memory) when it fails.
    bool Open(const std::string& folder);
    void OpenInMemory();
    bool IsPersistent() const;

    /// The text under `key`; none when absent or when the entry does not decrypt.
    std::optional<std::string> Read(std::string_view key) const;
    /// Stores `value`; false when it could not be saved (the previous entry
    /// stays), or when a store meant to be on disk failed to open (the value
    /// is then kept in memory for this run).
    bool Write(std::string_view key, std::string_view value);
    /// Removes `key`; true when it is absent afterwards, false when the change
    /// could not be saved or the store failed to open (removed in memory only).
    bool Delete(std::string_view key);

    /// Names of the files in a store folder.
    static constexpr const char* kKeyFileName = "protected.key";
    static constexpr const char* kEntriesFileName = "protected.dat";

private:
    struct Entry {
        std::array<uint8_t, 12> nonce{};
        std::array<uint8_t, 16> tag{};
        std::vector<uint8_t> cipher;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void ResetLocked();
    bool LoadLocked(const std::string& folder);
    bool SaveLocked(const Entries& entries) const;

    mutable std::mutex mutex_;
    std::array<uint8_t, 32> key_{};
    Entries entries_;
    std::string folder_;  // empty while in memory
    bool openFailed_ = false;  // meant to be on disk, but kept in memory
};

} // namespace storage
