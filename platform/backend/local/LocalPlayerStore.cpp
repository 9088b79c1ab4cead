/*
 * Keeps each player as rows spread over several SQLite tables and reads them back into one
 * LocalPlayerState. Open must succeed before the other calls, since they all use the connection it
 * sets up. Save and SaveAll begin a transaction, let WriteRows replace a player's rows and leave
 * the end to Commit, which also stores the item instance counter. Queries go through Statement,
 * which binds values as parameters and frees the prepared statement when its block ends; Exec runs
 * the schema and the transaction commands.
 */
#include "platform/backend/local/LocalPlayerStore.hpp"

#include <sqlite3.h>

#include <charconv>

#include <fmt/format.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/DataFiles.hpp"

namespace backend {

namespace {

// Runs on every Open, so each statement has to tolerate a table or index that is already there; a
// column added to a CREATE TABLE here does not reach databases made earlier. The INSERT statements
// in WriteRows name no columns and depend on the column order given here. The ord columns keep the
// order of the in-memory lists.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players (playFabId TEXT PRIMARY KEY, entityId TEXT NOT NULL, displayName TEXT NOT NULL,
  profile TEXT NOT NULL, userDataVersion INTEGER NOT NULL, readOnlyDataVersion INTEGER NOT NULL, pushToken TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS players_by_name ON players(displayName);
CREATE TABLE IF NOT EXISTS credentials (kind TEXT NOT NULL, value TEXT NOT NULL, playFabId TEXT NOT NULL,
  PRIMARY KEY (kind, value));
CREATE TABLE IF NOT EXISTS player_data (playFabId TEXT NOT NULL, readOnly INTEGER NOT NULL, ord INTEGER NOT NULL,
  key TEXT NOT NULL, value TEXT NOT NULL, lastUpdated INTEGER NOT NULL, permission TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS player_data_by_player ON player_data(playFabId);
CREATE TABLE IF NOT EXISTS currencies (playFabId TEXT NOT NULL, ord INTEGER NOT NULL, code TEXT NOT NULL,
  amount INTEGER NOT NULL, rechargeMax INTEGER NOT NULL, rechargePeriod INTEGER NOT NULL, anchorMs INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS currencies_by_player ON currencies(playFabId);
CREATE TABLE IF NOT EXISTS inventory (playFabId TEXT NOT NULL, ord INTEGER NOT NULL, item TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS inventory_by_player ON inventory(playFabId);
CREATE TABLE IF NOT EXISTS statistics (playFabId TEXT NOT NULL, ord INTEGER NOT NULL, name TEXT NOT NULL,
  value INTEGER NOT NULL, version INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS statistics_by_name ON statistics(name);
CREATE INDEX IF NOT EXISTS statistics_by_player ON statistics(playFabId);
CREATE TABLE IF NOT EXISTS friends (playFabId TEXT NOT NULL, ord INTEGER NOT NULL, friendId TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS friends_by_player ON friends(playFabId);
CREATE TABLE IF NOT EXISTS receipts (receiptId TEXT PRIMARY KEY, playFabId TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS photos (playFabId TEXT PRIMARY KEY, jpeg BLOB NOT NULL);
)";

// One prepared statement, finalized on scope exit. Binding is positional from 1.
class Statement {
public:
    // A failed prepare leaves stmt_ null, which IsValid, Step and Run check; finalizing null does
    // nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsValid() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy at once, so a temporary such as the
        // result of std::to_string may be passed.
        sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int index, std::string_view bytes) {
        sqlite3_bind_blob(stmt_, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    /// True while a row is available.
    bool Step() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    /// Runs a statement that returns no rows.
    bool Run() {
        if (!stmt_) return false;
        int rc = sqlite3_step(stmt_);
        // The reset ends the statement, so that it is not still active at COMMIT. Clearing sets
        // the parameters back to NULL, so a second Run needs its values bound again.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }
    std::string Text(int column) const {
        // The text is fetched before its size, because fetching may convert the value and
        // sqlite3_column_bytes then counts the converted bytes. Using that size keeps embedded
        // zero bytes.
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Blob(int column) const {
        const void* bytes = sqlite3_column_blob(stmt_, column);
        return bytes ? std::string(static_cast<const char*>(bytes), size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The whole text in the base's digits, within the type; none otherwise.
std::optional<unsigned long long> ParseWhole(const std::string& text, int base) {
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so the end pointer has to be
    // checked too: in base 10 "12x" stops at x and yields none, as do "-1", " 5" and a number too
    // large for the type. In base 16 "00000000000000A3" gives 163.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

engine::DateTime FromUnixMs(int64_t ms) {
    return engine::DateTime::FromUnixMilliseconds(ms).value_or(engine::DateTime()).WithKind(engine::DateTimeKind::Utc);
}

} // namespace

LocalPlayerStore::~LocalPlayerStore() {
    if (db_) sqlite3_close(db_);
}

bool LocalPlayerStore::Exec(const char* sql, std::string* error) const {
    char* message = nullptr;
    // sqlite3_exec runs the statements of the string in turn and stops at the first failure. The
    // message it allocates is ours to release, after the copy into error.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool LocalPlayerStore::Open(const std::string& path, std::string* error) {
    // It holds account ids and sign-in credentials: readable by its owner only.
    if (path != ":memory:") storage::DataFiles::MakePrivateFile(path);
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails: it carries the error text
        // and still has to be closed. db_ goes back to null so that the destructor does not close
        // it a second time.
        if (error) *error = fmt::format("{}: {}", path, db_ ? sqlite3_errmsg(db_) : "cannot open");
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Before the first statement: a writer elsewhere makes us wait, not fail with "database is locked".
    sqlite3_busy_timeout(db_, 5000);
    std::string why;
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", &why) || !Exec(kSchema, &why)) {
        if (error) *error = fmt::format("{}: {}", path, why);
        return false;
    }
    // Commit writes this row with each save. A new database has none, and the counter then keeps
    // its initial 1.
    Statement counter(db_, "SELECT value FROM meta WHERE key='nextInstance'");
    if (counter.Step()) {
        const std::string text = counter.Text(0);
        if (auto value = ParseWhole(text, 10); value && *value > 0) {
            nextInstance_ = *value;
        } else {
            // Continuing above the largest id still held avoids giving a stored item's id to a new
            // one: with "00000000000000A3" (163) as the highest, the next number is 164.
            nextInstance_ = HighestInstanceId() + 1;
            engine::Log::Warning(fmt::format("Local backend: the stored item instance counter \"{}\" is damaged; "
                                             "counting on from the inventory at {}", text, nextInstance_));
        }
    }
    return true;
}

unsigned long long LocalPlayerStore::HighestInstanceId() const {
    unsigned long long highest = 0;
    Statement q(db_, "SELECT item FROM inventory");
    while (q.Step()) {
        ItemInstance item;
        // An unreadable item is passed over, so that one bad record does not stop the recovery of
        // the counter.
        if (!jsonrecord::ParseRecord(q.Text(0), item)) continue;
        if (auto id = ParseWhole(item.itemInstanceId, 16)) highest = std::max(highest, *id);
    }
    return highest;
}

bool LocalPlayerStore::Exists(const std::string& playFabId) const {
    Statement q(db_, "SELECT 1 FROM players WHERE playFabId=?");
    q.Bind(1, playFabId);
    return q.Step();
}

// Rebuilds the player table by table, the counterpart of WriteRows: a field added to one has to be
// added to the other, or it does not survive a save and a load.
std::optional<LocalPlayerState> LocalPlayerStore::Load(const std::string& playFabId) const {
    LocalPlayerState player;
    {
        Statement q(db_, "SELECT entityId, profile, userDataVersion, readOnlyDataVersion, pushToken FROM players WHERE playFabId=?");
        q.Bind(1, playFabId);
        if (!q.Step()) return std::nullopt;
        player.playFabId = playFabId;
        player.entity = EntityKey{q.Text(0), "title_player_account"};
        if (!jsonrecord::ParseRecord(q.Text(1), player.profile)) return std::nullopt;
        player.userDataVersion = uint32_t(q.Int(2));
        player.readOnlyDataVersion = uint32_t(q.Int(3));
        player.pushToken = q.Text(4);
    }
    {
        // This table has no ord column. WriteRows inserts the credentials in list order and new
        // rows get rising rowids, so rowid gives that order back.
        Statement q(db_, "SELECT kind, value FROM credentials WHERE playFabId=? ORDER BY rowid");
        q.Bind(1, playFabId);
        while (q.Step()) player.credentials.push_back({q.Text(0), q.Text(1)});
    }
    {
        Statement q(db_, "SELECT readOnly, key, value, lastUpdated, permission FROM player_data WHERE playFabId=? ORDER BY ord");
        q.Bind(1, playFabId);
        while (q.Step()) {
            auto& map = q.Int(0) ? player.readOnlyData : player.userData;
            map.Set(q.Text(1), UserDataRecord{q.Text(2), FromUnixMs(q.Int(3)), q.Text(4)});
        }
    }
    {
        Statement q(db_, "SELECT code, amount, rechargeMax, rechargePeriod, anchorMs FROM currencies WHERE playFabId=? ORDER BY ord");
        q.Bind(1, playFabId);
        while (q.Step()) {
            player.virtualCurrency.Set(q.Text(0), int(q.Int(1)));
            // A period of 0 is how WriteRows marks a currency without a recharge rule.
            if (q.Int(3) > 0) player.recharge.Set(q.Text(0), LocalRecharge{int(q.Int(2)), int(q.Int(3)), FromUnixMs(q.Int(4))});
        }
    }
    {
        Statement q(db_, "SELECT item FROM inventory WHERE playFabId=? ORDER BY ord");
        q.Bind(1, playFabId);
        while (q.Step()) {
            ItemInstance item;
            // Giving up beats skipping the item: the next Save deletes the player's inventory rows
            // and inserts what was loaded, so a skipped item would be lost for good.
            if (!jsonrecord::ParseRecord(q.Text(0), item)) return std::nullopt;
            player.inventory.push_back(std::move(item));
        }
    }
    {
        Statement q(db_, "SELECT name, value, version FROM statistics WHERE playFabId=? ORDER BY ord");
        q.Bind(1, playFabId);
        while (q.Step()) player.statistics.push_back({q.Text(0), int(q.Int(1)), uint32_t(q.Int(2))});
    }
    {
        Statement q(db_, "SELECT friendId FROM friends WHERE playFabId=? ORDER BY ord");
        q.Bind(1, playFabId);
        while (q.Step()) player.friends.push_back(q.Text(0));
    }
    return player;
}

std::optional<std::string> LocalPlayerStore::FindAccount(const std::string& kind, const std::string& value) const {
    // The pair is the table's primary key, so at most one account answers. The value is compared
    // as stored, so a token has to be given as its digest.
    Statement q(db_, "SELECT playFabId FROM credentials WHERE kind=? AND value=?");
    q.Bind(1, kind).Bind(2, value);
    if (q.Step()) return q.Text(0);
    return std::nullopt;
}

std::optional<std::string> LocalPlayerStore::FindByDisplayName(const std::string& displayName) const {
    // Display names need not be unique; of several holders the one with the smallest id is
    // returned, which keeps the answer the same from call to call.
    Statement q(db_, "SELECT playFabId FROM players WHERE displayName=? ORDER BY playFabId LIMIT 1");
    q.Bind(1, displayName);
    if (q.Step()) return q.Text(0);
    return std::nullopt;
}

bool LocalPlayerStore::IsReceiptUsed(const std::string& receiptId) const {
    Statement q(db_, "SELECT 1 FROM receipts WHERE receiptId=?");
    q.Bind(1, receiptId);
    return q.Step();
}

std::optional<std::string> LocalPlayerStore::ReceiptOwner(const std::string& receiptId) const {
    Statement q(db_, "SELECT playFabId FROM receipts WHERE receiptId=?");
    q.Bind(1, receiptId);
    if (q.Step()) return q.Text(0);
    return std::nullopt;
}

bool LocalPlayerStore::SavePhoto(const std::string& playFabId, std::string_view jpeg, std::string* error) {
    Statement q(db_, "INSERT OR REPLACE INTO photos (playFabId, jpeg) VALUES (?, ?)");
    q.Bind(1, playFabId).BindBlob(2, jpeg);
    if (q.Run()) return true;
    if (error) *error = sqlite3_errmsg(db_);
    return false;
}

std::optional<std::string> LocalPlayerStore::LoadPhoto(const std::string& playFabId) const {
    Statement q(db_, "SELECT jpeg FROM photos WHERE playFabId=?");
    q.Bind(1, playFabId);
    if (q.Step()) return q.Blob(0);
    return std::nullopt;
}

std::vector<std::pair<std::string, int>> LocalPlayerStore::Ranking(const std::string& statisticName) const {
    std::vector<std::pair<std::string, int>> rows;
    Statement q(db_, "SELECT playFabId, value FROM statistics WHERE name=? ORDER BY value DESC, playFabId");
    q.Bind(1, statisticName);
    while (q.Step()) rows.emplace_back(q.Text(0), int(q.Int(1)));
    return rows;
}

// Pads to 16 uppercase hexadecimal digits: a counter of 255 gives "00000000000000FF" and moves on
// to 256. The raised counter reaches the database with the next successful Save or SaveAll, in one
// transaction with the inventory that uses the id.
std::string LocalPlayerStore::NewInstanceId() { return fmt::format("{:016X}", nextInstance_++); }

// Replaces the player's rows instead of comparing them: old rows go first, then the present state
// is inserted. The caller must have begun a transaction, or a failure midway would leave the
// player half deleted.
bool LocalPlayerStore::WriteRows(const LocalPlayerState& player) {
    bool ok = true;
    auto run = [&](Statement& s) { ok = ok && s.IsValid() && s.Run(); };
    const std::string& id = player.playFabId;
    // Deleting first lets entries removed in memory disappear from the file. Receipts and photos
    // are not in this list, because LocalPlayerState does not hold them and they could not be
    // written back.
    for (const char* sql : {"DELETE FROM credentials WHERE playFabId=?", "DELETE FROM player_data WHERE playFabId=?",
                            "DELETE FROM currencies WHERE playFabId=?", "DELETE FROM inventory WHERE playFabId=?",
                            "DELETE FROM statistics WHERE playFabId=?", "DELETE FROM friends WHERE playFabId=?"}) {
        Statement s(db_, sql);
        s.Bind(1, id);
        run(s);
    }
    {
        Statement s(db_, "INSERT OR REPLACE INTO players VALUES (?,?,?,?,?,?,?)");
        s.Bind(1, id).Bind(2, player.entity.id).Bind(3, player.profile.displayName)
            .Bind(4, jsonrecord::ToJsonText(player.profile)).Bind(5, int64_t(player.userDataVersion))
            .Bind(6, int64_t(player.readOnlyDataVersion)).Bind(7, player.pushToken);
        run(s);
    }
    for (const auto& c : player.credentials) {
        // A credential that another account holds moves to this one, because the key is kind and
        // value without the account.
        Statement s(db_, "INSERT OR REPLACE INTO credentials VALUES (?,?,?)");
        s.Bind(1, c.kind).Bind(2, c.value).Bind(3, id);
        run(s);
    }
    int64_t ord = 0;
    // ord is not reset between the two maps: with two user keys and one read-only key the rows get
    // 0, 1 and 2.
    for (int readOnly = 0; readOnly < 2; ++readOnly) {
        for (const auto& [key, record] : readOnly ? player.readOnlyData : player.userData) {
            Statement s(db_, "INSERT INTO player_data VALUES (?,?,?,?,?,?,?)");
            s.Bind(1, id).Bind(2, int64_t(readOnly)).Bind(3, ord++).Bind(4, key).Bind(5, record.value)
                .Bind(6, record.lastUpdated.ToUnixMilliseconds()).Bind(7, record.permission);
            run(s);
        }
    }
    ord = 0;
    for (const auto& [code, amount] : player.virtualCurrency) {
        const LocalRecharge* rule = player.recharge.Find(code);
        Statement s(db_, "INSERT INTO currencies VALUES (?,?,?,?,?,?,?)");
        s.Bind(1, id).Bind(2, ord++).Bind(3, code).Bind(4, int64_t(amount))
            .Bind(5, int64_t(rule ? rule->rechargeMax : 0)).Bind(6, int64_t(rule ? rule->rechargePeriodSeconds : 0))
            .Bind(7, rule ? rule->anchor.ToUnixMilliseconds() : 0);
        run(s);
    }
    ord = 0;
    for (const auto& item : player.inventory) {
        Statement s(db_, "INSERT INTO inventory VALUES (?,?,?)");
        s.Bind(1, id).Bind(2, ord++).Bind(3, jsonrecord::ToJsonText(item));
        run(s);
    }
    ord = 0;
    for (const auto& stat : player.statistics) {
        Statement s(db_, "INSERT INTO statistics VALUES (?,?,?,?,?)");
        s.Bind(1, id).Bind(2, ord++).Bind(3, stat.statisticName).Bind(4, int64_t(stat.value)).Bind(5, int64_t(stat.version));
        run(s);
    }
    ord = 0;
    for (const auto& friendId : player.friends) {
        Statement s(db_, "INSERT INTO friends VALUES (?,?,?)");
        s.Bind(1, id).Bind(2, ord++).Bind(3, friendId);
        run(s);
    }
    return ok;
}

// Ends the transaction begun by Save or SaveAll, whichever way ok stands. The instance counter is
// written inside it, so that a stored item and the counter that has moved past its id arrive
// together.
bool LocalPlayerStore::Commit(bool ok, std::string* error) {
    auto run = [&](Statement& s) { ok = ok && s.IsValid() && s.Run(); };
    {
        Statement s(db_, "INSERT OR REPLACE INTO meta VALUES ('nextInstance', ?)");
        s.Bind(1, std::to_string(nextInstance_));
        run(s);
    }
    std::string why;
    if (ok && Exec("COMMIT", &why)) return true;
    if (ok) why = fmt::format("commit failed: {}", why);
    else why = sqlite3_errmsg(db_);
    // Needed after a failed COMMIT too: one that failed because the database was busy leaves the
    // transaction open, and the next BEGIN would fail. nextInstance_ keeps its value, so numbers
    // taken meanwhile are skipped, not reused.
    Exec("ROLLBACK", nullptr);
    if (error) *error = why;
    return false;
}

bool LocalPlayerStore::Save(const LocalPlayerState& player, std::string* error, const std::string& usedReceiptId) {
    std::string why;
    // IMMEDIATE takes the write lock now, waiting up to the 5000 ms of the busy timeout, instead
    // of at the first write. When it fails no transaction is open, so there is nothing to roll
    // back.
    if (!Exec("BEGIN IMMEDIATE", &why)) {
        if (error) *error = why;
        return false;
    }
    bool ok = WriteRows(player);
    auto run = [&](Statement& s) { ok = ok && s.IsValid() && s.Run(); };
    const std::string& id = player.playFabId;
    if (!usedReceiptId.empty()) {
        // This INSERT has no OR REPLACE: a receipt already in the table breaks the primary key,
        // which fails the step and rolls back the whole save, so one receipt cannot pay twice.
        Statement s(db_, "INSERT INTO receipts VALUES (?,?)");
        s.Bind(1, usedReceiptId).Bind(2, id);
        run(s);
    }
    return Commit(ok, error);
}

bool LocalPlayerStore::SaveAll(const LocalPlayerState& player, const std::vector<LocalPlayerState>& others, std::string* error) {
    std::string why;
    if (!Exec("BEGIN IMMEDIATE", &why)) {
        if (error) *error = why;
        return false;
    }
    bool ok = WriteRows(player);
    // The first failure keeps the remaining players from being written, and Commit then undoes
    // those before it.
    for (const LocalPlayerState& other : others) ok = ok && WriteRows(other);
    return Commit(ok, error);
}

} // namespace backend
