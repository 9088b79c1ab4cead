#pragma once
// The players' state in one SQLite file (or in memory). Each Save is one
// transaction: a player is stored whole or not at all.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/local/LocalPlayerState.hpp"

struct sqlite3;

namespace backend {

class LocalPlayerStore {
public:
    LocalPlayerStore() = default;
    ~LocalPlayerStore();
    LocalPlayerStore(const LocalPlayerStore&) = delete;
    LocalPlayerStore& operator=(const LocalPlayerStore&) = delete;

    /// Opens or creates the database at `path` (":memory:" for a throw-away one).
    bool Open(const std::string& path, std::string* error);

    bool Exists(const std::string& playFabId) const;
    /// The stored player; none when unknown or unreadable.
    std::optional<LocalPlayerState> Load(const std::string& playFabId) const;
    /// The account bound to a credential.
    std::optional<std::string> FindAccount(const std::string& kind, const std::string& value) const;
    /// The account whose display name is `displayName` (exact match).
    std::optional<std::string> FindByDisplayName(const std::string& displayName) const;
    bool IsReceiptUsed(const std::string& receiptId) const;
    /// The account that redeemed the receipt; none when it is unused.
    std::optional<std::string> ReceiptOwner(const std::string& receiptId) const;
    /// (account id, value) of every player holding the statistic, best first,
    /// ties by account id.
    std::vector<std::pair<std::string, int>> Ranking(const std::string& statisticName) const;

    /// Keeps `jpeg` as the player's uploaded photo, replacing an earlier one.
    bool SavePhoto(const std::string& playFabId, std::string_view jpeg, std::string* error);
    /// The player's uploaded photo; none when the player has uploaded none.
    std::optional<std::string> LoadPhoto(const std::string& playFabId) const;

    /// A new item instance id, unique in this database.
    std::string NewInstanceId();
    /// Stores the player whole, with the instance counter and, when given, the
    /// receipt redeemed by this change. False (and `error`) when nothing was written.
    bool Save(const LocalPlayerState& player, std::string* error, const std::string& usedReceiptId = {});
    /// Stores `player` and `others` together, each whole, or none of them.
    bool SaveAll(const LocalPlayerState& player, const std::vector<LocalPlayerState>& others, std::string* error);

private:
    bool Exec(const char* sql, std::string* error) const;
    /// The rows of one player, inside an open transaction; false when a statement failed.
    bool WriteRows(const LocalPlayerState& player);
    bool Commit(bool ok, std::string* error);
    /// The largest item instance id in any inventory (0 when none).
    unsigned long long HighestInstanceId() const;

    sqlite3* db_ = nullptr;
    unsigned long long nextInstance_ = 1;
};

} // namespace backend
