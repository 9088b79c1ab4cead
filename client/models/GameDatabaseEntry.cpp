/*
 * Reads typed members out of a game's JSON entry. The type is tested before get, which throws on a
 * mismatch, and each failed test falls through to a warning and the zero value.
 */
#include "client/models/GameDatabaseEntry.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"

std::string GameDatabaseEntry::GetText(const Json& entry, std::string_view member) {
    if (entry.is_object()) {
        auto it = entry.find(member);
        // An empty text stored in the entry is returned without a warning.
        if (it != entry.end() && it->is_string()) return it->get<std::string>();
    }
    engine::Log::Warning(fmt::format("GameDatabaseEntry: no text member \"{}\"", member));
    return {};
}

bool GameDatabaseEntry::IsPortraitScreen(const Json& entry) {
    if (entry.is_object()) {
        auto it = entry.find(KEY_IS_PORTRAIT);
        if (it != entry.end() && it->is_boolean()) return it->get<bool>();
    }
    engine::Log::Warning(fmt::format("GameDatabaseEntry: no bool member \"{}\"", KEY_IS_PORTRAIT));
    return false;
}
