#pragma once
// Readers of one game's entry of DataCenter::gameDatabase (a JSON object per
// game id). A member that is missing or of another type is logged and reads
// as the zero value.
#include <string>
#include <string_view>

#include "platform/engine/Json.hpp"

class GameDatabaseEntry {
public:
    GameDatabaseEntry() = delete;

    static constexpr const char* KEY_SCENE_NAME = "sceneName";
    static constexpr const char* KEY_GAME_NAME = "gameName";
    static constexpr const char* KEY_IS_PORTRAIT = "isPortraitScreen";
    static constexpr const char* KEY_TUTORIAL_ID = "tutorialId";
    static constexpr const char* KEY_GAME_TASK = "gameTask";

    /// The text of `member`; empty, with a warning, when absent or not a text.
    static std::string GetText(const Json& entry, std::string_view member);
    /// "isPortraitScreen"; false, with a warning, when absent or not a bool.
    static bool IsPortraitScreen(const Json& entry);
    /// The loading scene's wait before a game scene shows: 0 s for portrait
    /// games, 1 s for landscape ones.
    static float GetLoadingDelay(bool isPortrait) { return isPortrait ? 0.0f : 1.0f; }
};
