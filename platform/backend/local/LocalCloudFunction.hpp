#pragma once
// Server code of the local backend: handlers registered by function name, or
// (legacy script calls, which carry no name) by the shape of their parameter.
// A handler changes `context.player`; the change is stored, in one
// transaction, only when the handler succeeds.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/backend/BackendError.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "platform/backend/local/LocalPlayerState.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/engine/JsonRecord.hpp"

namespace backend {

/// A realtime-database value set by server code.
struct LocalRealtimeWrite {
    std::string path;
    std::string rawJson;
    /// Seconds of real time (the engine's clock) between the call and the write.
    double delaySeconds = 0.0;
};

struct LocalCloudContext {
    LocalPlayerState& player;                   ///< the calling player, changes are kept on success
    const LocalBackendContent& content;
    engine::DateTime now;                       ///< UTC
    std::function<std::string()> newInstanceId; ///< ids for granted items
    /// Realtime-database values the handler sets; written only when it
    /// succeeds, after its change is stored.
    std::vector<LocalRealtimeWrite> realtimeWrites{};
    /// Another player's stored state (read only); none for an unknown id.
    std::function<std::optional<LocalPlayerState>(const std::string& playFabId)> findPlayer{};
    /// The account that redeemed a store receipt (by order id); none when it is unused.
    std::function<std::optional<std::string>(const std::string& orderId)> receiptOwner{};
    /// Other players the handler changed (a relation both sides hold, a referral's
    /// friend): stored with the caller, in the same transaction, when it succeeds.
    std::vector<LocalPlayerState> otherPlayers{};

    /// Another player as the handler sees him: his pending change, else his stored state.
    std::optional<LocalPlayerState> OtherPlayer(const std::string& playFabId) const {
        for (const auto& other : otherPlayers)
            if (other.playFabId == playFabId) return other;
        return findPlayer ? findPlayer(playFabId) : std::nullopt;
    }
    /// Keeps `other` to be stored with the caller (replacing an earlier change of him).
    void SaveOtherPlayer(LocalPlayerState other) {
        for (auto& kept : otherPlayers)
            if (kept.playFabId == other.playFabId) {
                kept = std::move(other);
                return;
            }
        otherPlayers.push_back(std::move(other));
    }

    void WriteRealtime(std::string path, std::string rawJson) {
        realtimeWrites.push_back({std::move(path), std::move(rawJson), 0.0});
    }
    /// Writes `delaySeconds` after the call, as a server that decides later.
    void WriteRealtimeLater(double delaySeconds, std::string path, std::string rawJson) {
        realtimeWrites.push_back({std::move(path), std::move(rawJson), delaySeconds});
    }
};

/// A handler's answer: the function result (none: it returned nothing) or an error.
using LocalCloudOutcome = std::variant<std::optional<Json>, BackendError>;

/// `parameter` is null when the call sent none.
using LocalCloudHandler = std::function<LocalCloudOutcome(LocalCloudContext& context, const Json& parameter)>;
/// What a title-data key reads as at `now` (UTC), from its stored text: for
/// records that server code rolls forward (a schedule that always has a
/// running draw, a version renewed at its due time).
using LocalTitleDataView = std::function<std::string(const std::string& stored, engine::DateTime now)>;
/// Picks the handler of a legacy script call from its parameter.
using LocalScriptPredicate = std::function<bool(const Json& parameter)>;

} // namespace backend
