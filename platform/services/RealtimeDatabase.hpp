#pragma once
// The realtime database, held locally in memory: one instance per address
// (the empty address is the app's default database), a tree of JSON values,
// and value-changed listeners on paths.
//  - A listener hears the value at its path once on the frame after it is
//    added, then after every write at, above or below its path; values
//    arrive as raw JSON text (none when nothing is stored there).
//  - FailListeners delivers an error to the listeners at or below a path and
//    detaches them, as the service does when it cancels a listener.
//  - Writes come from the local backend (or a test): SetRawJsonValue.
// Every delivery runs in step 2 of a later frame (MainThreadQueue). Main-thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class RealtimeDatabase;

struct DatabaseError {
    int code = 0;
    std::string message;
};

/// What a value-changed listener receives: the value, or the error that detached it.
struct ValueChangedEventArgs {
    std::optional<std::string> rawJsonValue;
    std::optional<DatabaseError> databaseError;
};

/// A path in one database. Cheap to copy; the database outlives it (instances live for the run).
class DatabaseReference {
public:
    using ValueChangedHandler = std::function<void(const ValueChangedEventArgs&)>;

    DatabaseReference() = default;
    bool IsValid() const { return database_ != nullptr; }
    /// "" for the root, else segments joined by "/".
    const std::string& Path() const { return path_; }
    /// The last segment; "" for the root.
    std::string Key() const;
    /// The reference `path` below this one ("a/b" walks two levels; empty segments are skipped).
    DatabaseReference Child(std::string_view path) const;
    RealtimeDatabase* Database() const { return database_; }

    /// Returns an id for RemoveValueChanged (never 0); 0 on an invalid reference.
    int AddValueChanged(ValueChangedHandler handler) const;
    /// Detaches the listener; unknown ids do nothing.
    void RemoveValueChanged(int id) const;

private:
    friend class RealtimeDatabase;
    DatabaseReference(RealtimeDatabase* database, std::string path) : database_(database), path_(std::move(path)) {}
    RealtimeDatabase* database_ = nullptr;
    std::string path_;
};

class RealtimeDatabase {
public:
    ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    /// The app's default database.
    static RealtimeDatabase& DefaultInstance();
    /// The database at `url`; the empty address gives the default one.
    static RealtimeDatabase& GetInstance(std::string_view url);

    /// "" for the default database.
    const std::string& Url() const { return url_; }
    /// Local disk cache switch; the local database keeps nothing on disk either way.
    void SetPersistenceEnabled(bool enabled) { persistenceEnabled_ = enabled; }
    bool IsPersistenceEnabled() const { return persistenceEnabled_; }
    DatabaseReference RootReference() { return DatabaseReference(this, ""); }

    // The writing side (local backend, tests).
    /// Stores the JSON value at `path` ("null" removes it); false, nothing changed, when the text is not JSON.
    bool SetRawJsonValue(std::string_view path, std::string_view rawJson);
    /// The stored value as JSON text; none when nothing is stored.
    std::optional<std::string> GetRawJsonValue(std::string_view path) const;
    void FailListeners(std::string_view path, DatabaseError error);
    size_t ListenerCount() const { return listeners_.size(); }

    /// Clears the data, listeners and switch of every instance; calls in flight are dropped.
    static void ResetAllForTests();

private:
    friend class DatabaseReference;
    struct Tree;
    struct Listener {
        int id;
        std::string path;
        DatabaseReference::ValueChangedHandler handler;
    };
    explicit RealtimeDatabase(std::string url);
    int AddListener(const std::string& path, DatabaseReference::ValueChangedHandler handler);
    void RemoveListener(int id);
    void DeliverValue(int listenerId);
    void Reset();

    std::string url_;
    bool persistenceEnabled_ = true;
    std::unique_ptr<Tree> tree_;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    std::shared_ptr<int> alive_;
};

} // namespace services
