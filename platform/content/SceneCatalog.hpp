#pragma once
// The scenes of the remote content catalogue. A catalogue scene is registered
// under its key with the function that builds it; it is not a built-in scene
// (those load through engine::SceneManager and activate themselves).
//
// Rules:
//  - LoadSceneAsync(key) returns at once a pending handle. The scene loads over
//    the next frames; the handle succeeds once the scene is ready (held before
//    activation when activateOnLoad is false, else once it is active). It
//    fails, with an error naming the key, for an unknown key or a scripted
//    failure, in step 2 of a later frame; a failed load holds nothing.
//  - ActivateAsync on a ready handle lets the scene activate at the end of
//    that frame: it replaces all loaded scenes (survivors of DontDestroyOnLoad
//    stay). The returned operation succeeds once it is active.
//  - With releaseOnUnload, the scene's content is released when the scene is
//    unloaded (another scene replaced it): the handle then reads released.
//  - Loads queue behind each other as the engine's scene loads do.
//  - A key the content manifest lists with a bundle loads only once that
//    bundle is cached (ContentCatalog); else the load fails.
// Main-thread only.
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/SceneManager.hpp"

namespace content {

/// A catalogue scene load.
class SceneLoadHandle : public engine::AsyncOperation {
public:
    explicit SceneLoadHandle(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }
    /// Loaded and held, waiting for ActivateAsync.
    bool IsReadyToActivate() const;
    bool IsActive() const { return active_; }
    /// The scene was unloaded and its content given back.
    bool IsReleased() const { return released_; }
    /// Lets a ready scene activate; null when the load is not ready (failed,
    /// still loading, already activated).
    std::shared_ptr<engine::SceneLoadOperation> ActivateAsync();

private:
    friend class SceneCatalog;
    std::string key_;
    std::shared_ptr<engine::SceneLoadOperation> engineLoad_;
    bool activateOnLoad_ = false;
    bool releaseOnUnload_ = true;
    bool active_ = false;
    bool released_ = false;
};

class SceneCatalog {
public:
    SceneCatalog();
    ~SceneCatalog();
    SceneCatalog(const SceneCatalog&) = delete;
    SceneCatalog& operator=(const SceneCatalog&) = delete;

    /// The catalogue of the running application.
    static SceneCatalog& Main();

    /// Binds `key` to the scene's build function (replacing an earlier one).
    void RegisterScene(std::string key, std::function<void()> build);
    bool HasScene(std::string_view key) const;

    /// Starts a load in place of all open scenes; see the rules above.
    /// `priority` orders nothing locally (loads run one after another).
    std::shared_ptr<SceneLoadHandle> LoadSceneAsync(std::string_view key, bool activateOnLoad = true,
                                                    int priority = 100, bool releaseOnUnload = true);

    /// Catalogue scenes active now (0 or 1).
    size_t LiveSceneCount() const;
    /// Catalogue scenes whose content was given back since the last reset.
    size_t Releases() const { return releases_; }

    /// Extra frames before a load starts (0 by default).
    void SetLoadDelayFrames(int frames) { loadDelayFrames_ = frames < 0 ? 0 : frames; }
    void SetLoadFailure(std::string key, std::string error);
    void ClearLoadFailure(std::string_view key);
    /// Drops registrations, scripts and counters; loads in flight never complete.
    void Reset();

private:
    void Begin(const std::shared_ptr<SceneLoadHandle>& handle);
    void WatchUntilReady(const std::shared_ptr<SceneLoadHandle>& handle);
    void OnActivated(const std::shared_ptr<SceneLoadHandle>& handle);

    std::unordered_map<std::string, std::function<void()>> scenes_;
    std::unordered_map<std::string, std::string> failures_;
    std::shared_ptr<SceneLoadHandle> live_;
    std::vector<std::shared_ptr<SceneLoadHandle>> inFlight_; // loads the engine holds
    std::shared_ptr<int> alive_;
    int loadDelayFrames_ = 0;
    size_t releases_ = 0;
};

} // namespace content
