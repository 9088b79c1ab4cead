/*
 * Loads registered scenes through the engine and reports progress on a handle given out at once.
 * LoadSceneAsync queues Begin, which checks the key and its content and starts the engine's load.
 * From there the engine's completion callback leads to OnActivated, while a load held before
 * activation is also polled by WatchUntilReady until ActivateAsync can let it go. Work that runs
 * later holds a weak pointer to alive_ and stops when that has expired.
 */
#include "platform/content/SceneCatalog.hpp"

#include <fmt/format.h>

#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace content {

bool SceneLoadHandle::IsReadyToActivate() const {
    // A held load succeeds while allowSceneActivation is still false, and that is the only ready
    // state. ActivateAsync sets the flag, so a second call finds the load not ready and returns
    // null.
    return engineLoad_ && !active_ && Status() == engine::AsyncStatus::Succeeded && !engineLoad_->allowSceneActivation;
}

std::shared_ptr<engine::SceneLoadOperation> SceneLoadHandle::ActivateAsync() {
    if (!IsReadyToActivate()) {
        engine::Log::Warning(fmt::format("SceneCatalog: scene '{}' is not ready to activate", key_));
        return nullptr;
    }
    engineLoad_->allowSceneActivation = true;
    return engineLoad_;
}

// The number is never read; only the pointer's lifetime counts. It ends when the catalogue is
// destroyed or Reset replaces it.
SceneCatalog::SceneCatalog() : alive_(std::make_shared<int>(0)) {}
SceneCatalog::~SceneCatalog() = default;

SceneCatalog& SceneCatalog::Main() {
    static SceneCatalog catalog;
    return catalog;
}

void SceneCatalog::RegisterScene(std::string key, std::function<void()> build) { scenes_[std::move(key)] = std::move(build); }

bool SceneCatalog::HasScene(std::string_view key) const { return scenes_.count(std::string(key)) > 0; }

// The key is not checked here but in Begin, so registrations and scripted failures set before
// Begin runs still count. The handle keeps its own copy of the key.
std::shared_ptr<SceneLoadHandle> SceneCatalog::LoadSceneAsync(std::string_view key, bool activateOnLoad, int priority,
                                                              bool releaseOnUnload) {
    auto handle = std::make_shared<SceneLoadHandle>(std::string(key));
    handle->activateOnLoad_ = activateOnLoad;
    handle->releaseOnUnload_ = releaseOnUnload;
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post(
        [this, alive, handle] {
            if (!alive.expired()) Begin(handle);
        },
        loadDelayFrames_);
    return handle;
}

void SceneCatalog::Begin(const std::shared_ptr<SceneLoadHandle>& handle) {
    const std::string& key = handle->key();
    std::string error;
    auto scene = scenes_.find(key);
    // A scripted failure is looked up first, so it applies to a key with no registered scene too.
    if (auto failure = failures_.find(key); failure != failures_.end())
        error = fmt::format("scene '{}': {}", key, failure->second);
    else if (scene == scenes_.end())
        error = fmt::format("scene '{}': no scene under this key", key);
    std::shared_ptr<const BundleArchive> data;
    std::string why;
    if (error.empty() && !ContentCatalog::Main().LoadContentOf(key, data, &why))
        error = fmt::format("scene '{}': {}", key, why);
    // An unregistered key leaves here at the latest, so scene->second below is never read from the
    // end iterator.
    if (!error.empty()) {
        engine::Log::Warning(error);
        handle->Fail(std::move(error));
        return;
    }
    // The engine builds scenes by name: the key is the scene's name there.
    engine::SceneManager::RegisterScene(key, scene->second);
    handle->engineLoad_ = engine::SceneManager::LoadSceneAsync(key);
    if (!handle->engineLoad_) {
        handle->Fail(fmt::format("scene '{}': the engine refused the load", key));
        return;
    }
    handle->engineLoad_->allowSceneActivation = handle->activateOnLoad_;
    std::weak_ptr<int> alive = alive_;
    // The catalogue keeps the load while the engine has it; the callback holds
    // it weakly, since the handle owns the engine's load and so the callback.
    inFlight_.push_back(handle);
    std::weak_ptr<SceneLoadHandle> weak = handle;
    handle->engineLoad_->OnCompleted([this, alive, weak](engine::AsyncOperation& op) {
        auto handle = weak.lock();
        if (alive.expired() || !handle) return;
        // The local handle keeps the load alive from here on, as inFlight_ may have held the last
        // other reference.
        std::erase(inFlight_, handle);
        if (op.Status() == engine::AsyncStatus::Succeeded) OnActivated(handle);
        else handle->Fail(op.Error());
    });
    if (!handle->activateOnLoad_) WatchUntilReady(handle);
}

// Posts itself again until the load is ready, the handle is done or the catalogue is reset. At
// progress 0.5 it queues another look; at 0.9 the handle succeeds and can be activated.
void SceneCatalog::WatchUntilReady(const std::shared_ptr<SceneLoadHandle>& handle) {
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, handle] {
        if (alive.expired() || handle->IsDone()) return;
        // The engine holds a load that may not activate at 0.9.
        if (handle->engineLoad_->PercentComplete() >= 0.9f) handle->Succeed();
        else WatchUntilReady(handle);
    });
}

void SceneCatalog::OnActivated(const std::shared_ptr<SceneLoadHandle>& handle) {
    // Set before Succeed, so code reacting to the success already reads the scene as active.
    handle->active_ = true;
    live_ = handle;
    handle->Succeed();
    std::weak_ptr<int> alive = alive_;
    // The id is known only after the listener has been added, when the lambda has already captured
    // its values. Sharing the int lets the lambda read the id assigned later; a plain copy would
    // stay 0.
    auto listenerId = std::make_shared<int>(0);
    *listenerId = engine::SceneManager::AddSceneUnloadedListener(
        [this, alive, handle, listenerId](const std::string& name) {
            if (alive.expired() || name != handle->key() || !handle->active_) return;
            handle->active_ = false;
            // Without releaseOnUnload the handle just turns inactive: it does not read released
            // and is not counted.
            if (handle->releaseOnUnload_) {
                handle->released_ = true;
                ++releases_;
            }
            // If another scene has become live by the time this unload is reported, live_ points
            // to that one and must stay.
            if (live_ == handle) live_.reset();
            engine::SceneManager::RemoveListener(*listenerId);
        });
}

size_t SceneCatalog::LiveSceneCount() const { return live_ && live_->active_ ? 1 : 0; }

void SceneCatalog::SetLoadFailure(std::string key, std::string error) { failures_[std::move(key)] = std::move(error); }

void SceneCatalog::ClearLoadFailure(std::string_view key) { failures_.erase(std::string(key)); }

void SceneCatalog::Reset() {
    scenes_.clear();
    failures_.clear();
    inFlight_.clear();
    live_.reset();
    // The new token expires the weak copies held by queued work, engine callbacks and unload
    // listeners, so none of them touches the cleared state.
    alive_ = std::make_shared<int>(0);
    loadDelayFrames_ = 0;
    releases_ = 0;
}

} // namespace content
