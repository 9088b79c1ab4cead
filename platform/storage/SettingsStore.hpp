#pragma once
// The device's key-value settings ("P_" keys): typed values kept in an SQLite
// file so they survive a crash or a kill at any moment.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace storage {

/// Typed key-value settings. Each key holds one value of one type (int, float
/// or string); a getter of another type than the stored one returns its
/// default, as the mobile settings store does (an int key read with GetFloat
/// gives the float default). Setting a key replaces both its value and type.
///
/// File-backed stores commit every Set/Delete in its own SQLite transaction
/// (WAL journal), so the file is never left half-written; `Save` makes the
/// committed writes durable against power loss as well. A file that cannot be
/// opened is logged and the store runs in memory instead; it never throws.
/// Calls are safe from any thread.
class SettingsStore {
public:
    /// An empty in-memory store.
    SettingsStore();
    /// Opens (creating when missing) the SQLite file; falls back to memory on failure.
    explicit SettingsStore(const std::string& sqliteFilePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The store the game uses. In memory until `OpenDevice`; the reference stays valid for the run.
    static SettingsStore& Device();
    /// Reopens the device store on the SQLite file (created when missing).
    static void OpenDevice(const std::string& sqliteFilePath);
    /// Makes the device store a fresh, empty in-memory store (tests).
    static void UseInMemoryDevice();

    /// Replaces this store's contents with those of the file; false (and in memory) when it fails.
    bool Open(const std::string& sqliteFilePath);
    /// Drops the file (if any) and starts empty in memory.
    void OpenInMemory();
    /// True while backed by a file.
    bool IsPersistent() const;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Flushes committed writes to stable storage. Values are already committed by each Set.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;
    struct Database;

    void Put(std::string_view key, Value value);
    void CloseLocked();

    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    std::unique_ptr<Database> db_;
};

} // namespace storage
