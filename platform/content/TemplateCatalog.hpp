#pragma once
// The templates of the remote content catalogue: prefabs registered under
// their keys, instantiated asynchronously and released by the screen that
// asked for them.
//
// Rules:
//  - InstantiateAsync(key, parent) returns at once a pending handle; in step 2
//    of a later frame (after SetLoadDelayFrames extra frames) it builds the
//    instance under `parent` and succeeds with it. It fails, with an error
//    naming the key, for an unknown key, a scripted failure, or a parent that
//    was destroyed (or is being destroyed) meanwhile; a failed handle holds nothing.
//  - ReleaseInstance destroys an instance this catalogue made (at the end of
//    the frame, as every destruction). An object it did not make is refused
//    with false. An instance destroyed otherwise (its scene unloaded) stops
//    counting as live.
// Main-thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace content {

/// An instantiation: on success Result() is the new root object.
using InstanceHandle = engine::AsyncHandle<engine::Handle<engine::GameObject>>;

class TemplateCatalog {
public:
    TemplateCatalog();
    ~TemplateCatalog();
    TemplateCatalog(const TemplateCatalog&) = delete;
    TemplateCatalog& operator=(const TemplateCatalog&) = delete;

    /// The catalogue of the running application.
    static TemplateCatalog& Main();

    /// Binds `key` to a template (replacing an earlier one).
    void RegisterTemplate(std::string key, engine::Prefab prefab);
    bool HasTemplate(std::string_view key) const;

    /// Starts an instantiation; see the rules above. Null parent: a root of the active scene.
    InstanceHandle InstantiateAsync(std::string_view key, engine::Transform* parent = nullptr);
    /// Destroys an instance made here; false (with a warning) for anything else.
    bool ReleaseInstance(engine::GameObject* instance);

    /// Instances made here that are still alive and not released.
    size_t LiveInstanceCount();
    size_t InstancesMade() const { return made_; }
    size_t Releases() const { return releases_; }

    void SetLoadDelayFrames(int frames) { loadDelayFrames_ = frames < 0 ? 0 : frames; }
    void SetLoadFailure(std::string key, std::string error);
    void ClearLoadFailure(std::string_view key);
    /// Drops registrations, scripts and counters; instantiations in flight never complete.
    void Reset();

private:
    void Complete(const InstanceHandle& handle, const std::string& key, engine::Handle<engine::Transform> parent,
                  bool hasParent);
    void Prune();

    std::unordered_map<std::string, engine::Prefab> templates_;
    std::unordered_map<std::string, std::string> failures_;
    std::vector<engine::Handle<engine::GameObject>> instances_;
    std::shared_ptr<int> alive_;
    int loadDelayFrames_ = 0;
    size_t made_ = 0;
    size_t releases_ = 0;
};

} // namespace content
