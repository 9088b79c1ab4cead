#pragma once
// The one call site between the daily reward's ad bonus and the rewarded
// video of placement Daily (AppLovinRewardedVideoManager): ready query, load,
// show and the placement's four events (loaded, success, closed without
// reward, failed with a message). Without the ad service object every query
// answers not ready and nothing is loaded or shown.
#include <functional>
#include <string>

class DailyRewardedVideo {
public:
    struct Listeners {
        std::function<void()> onLoaded;
        std::function<void()> onSuccess;
        std::function<void()> onClosed;
        std::function<void(const std::string&)> onFailed;
    };

    DailyRewardedVideo() = delete;

    static bool IsReady();
    static void Load();
    static void Show();
    /// Adds the listeners to the placement's events.
    static void Subscribe(Listeners listeners);
    /// Removes every listener of the placement's events.
    static void RemoveAllListeners();
};
