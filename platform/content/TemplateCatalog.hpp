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
//  - A key the content manifest lists with a bundle instantiates only once
//    the bundle is cached (else it fails, as a failed load does); a template
//    registered with a TemplateBuilder gets the bundle's data. Instantiating by
//    location is instantiating its primary key; an empty location fails.
//  - ReleaseInstance destroys an instance this catalogue made (at the end of
//    the frame, as every destruction). An object it did not make is refused
//    with false. An instance destroyed otherwise (its scene unloaded) stops
//    counting as live.
// Main-thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/BundleArchive.hpp"
#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace content {

/// An instantiation: on success Result() is the new root object.
using InstanceHandle = engine::AsyncHandle<engine::Handle<engine::GameObject>>;
/// Builds a template's tree under `parent` from its bundle's data
/// (BundleArchive::Empty() for a key without a bundle).
using TemplateBuilder = std::function<engine::GameObject*(engine::Transform* parent, const BundleArchive& data)>;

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
    /// Binds `key` to a template built from its bundle's data.
    void RegisterTemplate(std::string key, TemplateBuilder build);
    bool HasTemplate(std::string_view key) const;
    /// The template of `key` made with `data` (none registered: an invalid prefab).
    engine::Prefab PrefabOf(std::string_view key, std::shared_ptr<const BundleArchive> data) const;

    /// Starts an instantiation; see the rules above. Null parent: a root of the active scene.
    InstanceHandle InstantiateAsync(std::string_view key, engine::Transform* parent = nullptr);
    InstanceHandle InstantiateAsync(const ResourceLocation& location, engine::Transform* parent = nullptr);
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

    struct Template {
        engine::Prefab prefab;
        TemplateBuilder build;
    };
    std::unordered_map<std::string, Template> templates_;
    std::unordered_map<std::string, std::string> failures_;
    std::vector<engine::Handle<engine::GameObject>> instances_;
    std::shared_ptr<int> alive_;
    int loadDelayFrames_ = 0;
    size_t made_ = 0;
    size_t releases_ = 0;
};

} // namespace content
