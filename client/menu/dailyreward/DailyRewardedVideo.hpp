#pragma once
// The one call site between the daily reward's ad bonus and the rewarded
// video of placement Daily: ready query, load, show and the placement's four
// events (loaded, success, closed without reward, failed with a message).
//
// FIXME: the rewarded-video manager is not in yet. Until it is, this stands
// in for it as the local ad layer would: a load reports loaded on the next
// frame, a show reports success on the next frame (the reward granted), and
// tests script the next outcome.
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
    /// What the stand-in's next load or show reports.
    enum class Outcome { Loaded, Success, Closed, Failed };

    DailyRewardedVideo() = delete;

    static bool IsReady();
    static void Load();
    static void Show();
    /// Replaces the placement's listeners.
    static void Subscribe(Listeners listeners);
    static void RemoveAllListeners();

    /// Stand-in: the next load (Loaded or Failed) or show (Success, Closed or
    /// Failed) reports `outcome`, with `message` for a failure.
    static void ScriptNext(Outcome outcome, std::string message = {});
    static void ResetForTests();
};
