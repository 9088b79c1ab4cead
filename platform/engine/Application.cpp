/*
 * Keeps the process-wide application settings in one static record behind the Application class's
 * static functions. The data and asset paths are worked out on first use, unless a setter has
 * stored one earlier, and are then reused. Quit requests and opened addresses are only recorded
 * here; the frame loop and the installed opener act on them. There is no locking, so callers on
 * several threads must arrange their own.
 */
#include "platform/engine/Application.hpp"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Log.hpp"
#include "platform/engine/PrivateFolder.hpp"

#ifndef ZELTO_APP_VERSION
#define ZELTO_APP_VERSION "1.5.0"
#endif

namespace engine {
namespace {
struct AppState {
    std::string dataPath;
    std::string streamingPath;
    bool quitRequested = false;
    int quitCount = 0;
    std::vector<std::string> openedUrls;
    std::function<void(const std::string&)> opener;
    bool focused = true;
    bool paused = false;
    int targetFrameRate = -1;
};
// Built on the first call, so code that runs during static initialisation can already use it.
AppState& State() {
    static AppState state;
    return state;
}

// With no home to put it in, a folder of this process only: a shared folder
// would let other users read the data, and lock them out of theirs.
std::string PrivateTemporaryPath() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelto-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    Log::Warning("Application: no home folder; the data is kept in " + pattern + " for this run only");
    return pattern;
}
} // namespace

std::string Application::DefaultPersistentDataPath() {
    // A variable that is set but empty counts as unset, which avoids a path starting at the file
    // system root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zelto";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zelto";
    return {};
}

const std::string& Application::persistentDataPath() {
    auto& s = State();
    if (s.dataPath.empty()) s.dataPath = DefaultPersistentDataPath();
    // The else belongs to this second test: a path known by now gets its folders created on every
    // call, while a fresh temporary folder already exists. If even that fails, the path stays
    // empty and the next call tries again.
    if (s.dataPath.empty()) s.dataPath = PrivateTemporaryPath();
    else CreatePrivateFolders(s.dataPath);
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

const std::string& Application::streamingAssetsPath() {
    auto& s = State();
    if (s.streamingPath.empty()) {
        const char* env = std::getenv("ZELTO_STREAMING_ASSETS_DIR");
        s.streamingPath = env && *env ? env : ZELTO_STREAMING_ASSETS_DIR;
    }
    return s.streamingPath;
}

void Application::SetStreamingAssetsPath(std::string path) { State().streamingPath = std::move(path); }

void Application::Quit() {
    auto& s = State();
    s.quitRequested = true;
    ++s.quitCount;
    Log::Info("Application quit requested");
}
bool Application::IsQuitRequested() { return State().quitRequested; }
int Application::QuitCount() { return State().quitCount; }

void Application::OpenURL(const std::string& url) {
    auto& s = State();
    // Recorded before the opener runs, so the address is listed even when no opener is installed.
    s.openedUrls.push_back(url);
    if (s.opener) s.opener(url);
}
const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }

std::string Application::version() { return ZELTO_APP_VERSION; }
std::string Application::identifier() { return "com.zelto.game"; }
std::string Application::processorType() { return "ARM64 FP ASIMD AES"; }
std::string Application::graphicsDeviceType() { return "OpenGLES3"; }

bool Application::isFocused() { return State().focused; }
bool Application::isPaused() { return State().paused; }
void Application::SetFocusState(bool focused) { State().focused = focused; }
void Application::SetPauseState(bool paused) { State().paused = paused; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

void Application::ResetForTests() {
    auto& s = State();
    // The data path outlives the reset, so a test's chosen folder stays in force; the asset path,
    // opener and counters return to their defaults.
    std::string path = s.dataPath;
    s = AppState{};
    s.dataPath = std::move(path);
}

} // namespace engine
