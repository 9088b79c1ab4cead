#pragma once
// Converts a game's tuning record out of its game-database entry. A record
// that is missing, does not convert or has an empty per-level list is logged
// and the game's default tuning (shipped with the client) is used instead.
// Include only from the code that starts a match: it pulls in the JSON library.
#include <string>
#include <string_view>

#include "client/models/DataCenter.hpp"

#include <fmt/format.h>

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

/// How many difficulty levels a tuning record's difficultLevelParam is meant to hold.
inline constexpr std::size_t kTuningLevels = 6;

/// A game's tuning as a match starts: record `key` of the game-database entry
/// of `gameId`, else of the shipped `defaultEntryText`. A refused record is
/// logged as an error and a level list shorter than kTuningLevels as a
/// warning, each once, with `game` (the game's name for people) in front.
template <class T>
T LoadGameTuning(const std::string& gameId, std::string_view key, std::string_view defaultEntryText, std::string_view game) {
    static const Json kNoEntry = Json::object();
    const auto entry = DataCenter::gameDatabase.find(gameId);
    const Json& gameEntry = entry != DataCenter::gameDatabase.end() ? entry->second : kNoEntry;
    const Json defaultEntry = jsonrecord::ParseJson(defaultEntryText);

    T tuning;
    if (ReadGameTuning(gameEntry, key, defaultEntry, tuning) != TuningSource::GameEntry)
        engine::Log::Error(
            fmt::format("{}: the tuning of game \"{}\" is refused; the match runs on the default tuning", game, gameId));
    if (tuning.difficultLevelParam.size() < kTuningLevels && !tuning.difficultLevelParam.empty())
        engine::Log::Warning(fmt::format("{}: difficultLevelParam has {} of {} levels; the last one serves the rest", game,
                                         tuning.difficultLevelParam.size(), kTuningLevels));
    return tuning;
}
