/*
 * Keeps typed values in a map and mirrors changes into an SQLite table while a database is open,
 * all under one mutex. Open loads the rows into the map, so getters answer from memory and never
 * touch the file. Put, DeleteKey and DeleteAll change both map and table; when the table write
 * fails they log it and the map still changes. A null db_ means memory only, and Open sets it
 * last, once every step has succeeded.
 */
#include "platform/storage/SettingsStore.hpp"

#include <filesystem>
#include <sqlite3.h>

#include "platform/engine/Log.hpp"
#include "platform/engine/PrivateFolder.hpp"
#include "platform/storage/DataFiles.hpp"

namespace storage {
namespace {

// Stored beside each value so that a key read with another type's getter gives the default.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// The value column has no declared type, so SQLite keeps the integer, real or text form in which
// each value was bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value)";

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed because a view need not end in a zero byte, and SQLITE_TRANSIENT makes
    // SQLite copy the text, so the caller's buffer may go away afterwards.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

} // namespace

// Owns the connection and the two statements that are prepared once and reused for each write. The
// null defaults let a partly opened one be destroyed on any failure path of Open.
struct SettingsStore::Database {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::string path;

    // Statements go before the connection, since sqlite3_close_v2 puts off the real close while
    // any remain. Finalizing null does nothing, and a failed open can still leave a handle that
    // must be closed.
    ~Database() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        if (db) sqlite3_close_v2(db);
    }

    std::string LastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Runs a prepared statement once; autocommit makes it its own transaction.
    bool Step(sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        // The result is taken first because the reset is needed whatever the outcome: it readies
        // the statement for the next run. Clearing the bindings releases the copied key and value.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    }
};

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::string& sqliteFilePath) { Open(sqliteFilePath); }

SettingsStore::~SettingsStore() = default;

// Built on the first call. OpenDevice and UseInMemoryDevice swap the contents of this one object,
// so references already handed out see the new contents.
SettingsStore& SettingsStore::Device() {
    static SettingsStore store;
    return store;
}

void SettingsStore::OpenDevice(const std::string& sqliteFilePath) { Device().Open(sqliteFilePath); }

void SettingsStore::UseInMemoryDevice() { Device().OpenInMemory(); }

// The caller must hold mutex_, which is not recursive and so cannot be taken again here. Resetting
// db_ closes the file.
void SettingsStore::CloseLocked() {
    db_.reset();
    values_.clear();
}

void SettingsStore::OpenInMemory() {
    std::lock_guard lock(mutex_);
    CloseLocked();
}

bool SettingsStore::IsPersistent() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

// The old contents are dropped before the new file is tried, so a failed open leaves an empty
// store, not the previous one.
bool SettingsStore::Open(const std::string& sqliteFilePath) {
    std::lock_guard lock(mutex_);
    CloseLocked();

    // Rows may already have been loaded when a later step fails; clearing them makes every failure
    // end in the same empty state.
    auto fallBack = [&](const std::string& why) {
        engine::Log::Error("SettingsStore: cannot open " + sqliteFilePath + " (" + why +
                           "); settings are kept in memory for this run");
        values_.clear();
        return false;
    };

    const std::filesystem::path file(sqliteFilePath);
    if (file.has_parent_path()) engine::CreatePrivateFolders(file.parent_path().string());
    DataFiles::MakePrivateFile(sqliteFilePath);

    auto database = std::make_unique<Database>();
    database->path = sqliteFilePath;
    if (sqlite3_open_v2(sqliteFilePath.c_str(), &database->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        return fallBack(database->LastError());
    // Waits up to 2000 ms for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(database->db, 2000);
    // WAL keeps every commit atomic without syncing on each one; Save() and close make them durable.
    // A folder that cannot hold the WAL index keeps the rollback journal, which is just as safe.
    database->Exec("PRAGMA journal_mode=WAL");
    database->Exec("PRAGMA synchronous=NORMAL");
    if (!database->Exec(kSchema)) return fallBack(database->LastError());

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database->db, "SELECT key, type, value FROM settings", -1, &select, nullptr) != SQLITE_OK)
        return fallBack(database->LastError());
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is asked for after the text, so it is the length of the UTF-8 form.
        // Passing it keeps zero bytes inside a key.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        // The enum has a fixed underlying type, so any stored int may be cast: a 7 reaches the
        // default case and stays out of the map, while its row stays in the table.
        switch (static_cast<StoredType>(sqlite3_column_int(select, 1))) {
        case StoredType::Int:
            values_[key] = sqlite3_column_int(select, 2);
            break;
        case StoredType::Float:
            // SQLite holds reals as doubles. A float widened by Put narrows back to the same float
            // here.
            values_[key] = static_cast<float>(sqlite3_column_double(select, 2));
            break;
        case StoredType::String: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values_[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
            break;
        }
        default:
            engine::Log::Warning("SettingsStore: skipping key " + key + " of unknown type");
        }
    }
    sqlite3_finalize(select);
    // The loop ends on an error as well as on the last row, and a partial load must not pass for
    // the whole store.
    if (rc != SQLITE_DONE) return fallBack(database->LastError());

    if (sqlite3_prepare_v2(database->db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                           -1, &database->upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(database->db, "DELETE FROM settings WHERE key = ?1", -1, &database->remove, nullptr) !=
            SQLITE_OK)
        return fallBack(database->LastError());

    db_ = std::move(database);
    return true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Yields null when the key holds another type, so a key set with SetFloat gives defaultValue
    // here without any conversion.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Put(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }

// The view is copied into a string because the map must own its text.
void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// Writes the table first and the map second, both under one lock, so other threads never see the
// two halfway through a change.
void SettingsStore::Put(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    if (db_) {
        sqlite3_stmt* s = db_->upsert;
        BindText(s, 1, key);
        // The variant index doubles as the StoredType: int is 0, float 1, string 2. Reordering the
        // alternatives of Value would mislabel new rows and misread those already on disk.
        sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(s, 3, *i);
        else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(s, 3, *f);
        else BindText(s, 3, std::get<std::string>(value));
        // The run keeps the new value either way; only its survival is at risk, so say so.
        if (!db_->Step(s))
            engine::Log::Error("SettingsStore: cannot save key " + std::string(key) + ": " + db_->LastError());
    }
    // Looking up by view avoids building a string when the key exists. Assigning the variant
    // replaces the type along with the value.
    auto it = values_.find(key);
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // The map decides whether there is anything to delete, so an absent key costs no SQL.
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (!db_) return;
    BindText(db_->remove, 1, key);
    if (!db_->Step(db_->remove))
        engine::Log::Error("SettingsStore: cannot delete key " + std::string(key) + ": " + db_->LastError());
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // A single statement is a single transaction: either all rows go or none do.
    if (db_ && !db_->Exec("DELETE FROM settings"))
        engine::Log::Error("SettingsStore: cannot delete all keys: " + db_->LastError());
}

void SettingsStore::Save() {
    std::lock_guard lock(mutex_);
    if (!db_) return;
    // Copies the WAL into the database file and syncs it. The mutex is held throughout, so getters
    // on other threads wait for the disk too.
    if (sqlite3_wal_checkpoint_v2(db_->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK)
        engine::Log::Warning("SettingsStore: cannot flush " + db_->path + ": " + db_->LastError());
}

} // namespace storage

