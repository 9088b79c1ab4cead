#pragma once
// Converts a game's tuning record out of its game-database entry. A record
// that is missing, does not convert or has an empty per-level list is logged
// and the game's default tuning (shipped with the client) is used instead.
// Include only from the code that starts a match: it pulls in the JSON library.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"

enum class TuningSource { GameEntry, Default, None };

namespace gametuning {

template <class T>
bool TryRead(const Json& holder, std::string_view key, T& out, std::string& why) {
    if (!holder.is_object()) {
        why = "not an object";
        return false;
    }
    auto it = holder.find(key);
    if (it == holder.end() || it->is_null()) {
        why = "missing";
        return false;
    }
    T fresh{};
    if (!jsonrecord::FromJson(*it, fresh, &why)) return false;
    if (fresh.difficultLevelParam.empty()) {
        why = "difficultLevelParam is empty";
        return false;
    }
    out = std::move(fresh);
    return true;
}

} // namespace gametuning

/// Reads tuning record `key` of `gameEntry`, else of `defaultEntry`, into
/// `out`. Says where the record came from; None leaves `out` unchanged.
template <class T>
TuningSource ReadGameTuning(const Json& gameEntry, std::string_view key, const Json& defaultEntry, T& out) {
    std::string why;
    if (gametuning::TryRead(gameEntry, key, out, why)) return TuningSource::GameEntry;
    engine::Log::Warning(fmt::format("Game tuning \"{}\" {}; using the default tuning", key, why));
    if (gametuning::TryRead(defaultEntry, key, out, why)) return TuningSource::Default;
    engine::Log::Error(fmt::format("Default game tuning \"{}\" {}", key, why));
    return TuningSource::None;
}

/// A match's tuning: record `key` of game `gameId`'s entry in the game
/// database, else of the shipped default entry `defaultText`, as ruled: a
/// refused record is logged once as an error, a list of fewer than `levels`
/// levels once as a warning (its last entry serves the levels beyond). Every
/// line starts with the game's `label`.
template <class T>
T LoadMatchTuning(const std::string& gameId, std::string_view key, std::string_view defaultText, std::string_view label,
                  size_t levels = 6) {
    static const Json kNoEntry = Json::object();
    const auto entry = DataCenter::gameDatabase.find(gameId);
    const Json& gameEntry = entry != DataCenter::gameDatabase.end() ? entry->second : kNoEntry;
    const Json defaultEntry = Json::parse(defaultText, nullptr, false);
    T tuning;
    if (ReadGameTuning(gameEntry, key, defaultEntry, tuning) != TuningSource::GameEntry)
        engine::Log::Error(fmt::format("{}: the tuning of game \"{}\" is refused; the match runs on the default tuning", label,
                                       gameId));
    if (tuning.difficultLevelParam.size() < levels && !tuning.difficultLevelParam.empty())
        engine::Log::Warning(fmt::format("{}: difficultLevelParam has {} of {} levels; the last one serves the rest", label,
                                         tuning.difficultLevelParam.size(), levels));
    return tuning;
}
