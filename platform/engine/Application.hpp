#pragma once
// What the program knows about itself and the device it runs on. The client
// counts as the Android build of the title.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, LinuxPlayer };

class Application {
public:
    /// The app's writable data folder ("--data-dir"); created on first use
    /// (mode 0700 for the folders it creates).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// "$XDG_DATA_HOME/zelto", else "$HOME/.local/share/zelto"; empty when neither is set.
    static std::string DefaultPersistentDataPath();
    /// The read-only files shipped with the app (web pages and their pictures):
    /// "$ZELTO_STREAMING_ASSETS_DIR", else the source tree's content/StreamingAssets.
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    /// Asks the run to end after the current frame; recorded for tests.
    static void Quit();
    static bool IsQuitRequested();
    static int QuitCount();

    /// Records the address; the desktop front-end hands http(s) addresses to the browser.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    /// Installed by the desktop front-end.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    /// Build settings.
    static std::string version();
    static std::string identifier();
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static std::string platformName() { return "Android"; }
    static bool isMobilePlatform() { return true; }
    static bool isEditor() { return false; }
    static std::string processorType();
    static std::string graphicsDeviceType();

    static bool isFocused();
    static bool isPaused();
    static void SetFocusState(bool focused);
    static void SetPauseState(bool paused);

    /// Frames per second the loop aims for; -1 means the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static void ResetForTests();
};

} // namespace engine
