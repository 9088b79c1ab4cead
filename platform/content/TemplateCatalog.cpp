/*
 * Makes instances of registered templates on request and keeps track of them until they are
 * released or destroyed. InstantiateAsync queues Complete, which checks the request, fetches the
 * key's content, builds the object through PrefabOf and settles the handle. Each success is
 * recorded in instances_, which ReleaseInstance uses to recognise the catalogue's own objects and
 * LiveInstanceCount to count them. Queued work holds a weak pointer to alive_, so destroying or
 * resetting the catalogue cancels it.
 */
#include "platform/content/TemplateCatalog.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace content {

TemplateCatalog::TemplateCatalog() : alive_(std::make_shared<int>(0)) {}
TemplateCatalog::~TemplateCatalog() = default;

TemplateCatalog& TemplateCatalog::Main() {
    static TemplateCatalog catalog;
    return catalog;
}

void TemplateCatalog::RegisterTemplate(std::string key, engine::Prefab prefab) {
    // The builder is left empty on purpose: PrefabOf looks at it first, so a prefab replacing a
    // builder must clear it.
    templates_[std::move(key)] = Template{std::move(prefab), {}};
}

void TemplateCatalog::RegisterTemplate(std::string key, TemplateBuilder build) {
    templates_[key] = Template{{}, std::move(build)};
}

engine::Prefab TemplateCatalog::PrefabOf(std::string_view key, std::shared_ptr<const BundleArchive> data) const {
    auto it = templates_.find(std::string(key));
    if (it == templates_.end()) return {};
    // A template registered as a finished prefab ignores the data.
    if (!it->second.build) return it->second.prefab;
    // The closure shares ownership of the data, so the archive lives as long as the returned
    // prefab can still build from it.
    return engine::Prefab(std::string(key), [build = it->second.build, data](engine::Transform* parent) {
        return build(parent, data ? *data : BundleArchive::Empty());
    });
}

bool TemplateCatalog::HasTemplate(std::string_view key) const {
    auto it = templates_.find(std::string(key));
    // A key bound to an invalid prefab or an empty builder counts as not registered, so Complete
    // fails it as an unknown key.
    return it != templates_.end() && (it->second.prefab.IsValid() || it->second.build);
}

InstanceHandle TemplateCatalog::InstantiateAsync(const ResourceLocation& location, engine::Transform* parent) {
    return InstantiateAsync(location.primaryKey, parent);
}

InstanceHandle TemplateCatalog::InstantiateAsync(std::string_view key, engine::Transform* parent) {
    auto handle = std::make_shared<engine::AsyncOperationOf<engine::Handle<engine::GameObject>>>();
    std::weak_ptr<int> alive = alive_;
    engine::Handle<engine::Transform> parentHandle(parent);
    // Once the parent is destroyed its handle alone would look like no parent was given. This flag
    // tells the two apart, so the request fails instead of making a root object.
    const bool hasParent = parent != nullptr;
    engine::MainThreadQueue::Main().Post(
        [this, alive, handle, k = std::string(key), parentHandle, hasParent] {
            if (!alive.expired()) Complete(handle, k, parentHandle, hasParent);
        },
        loadDelayFrames_);
    return handle;
}

void TemplateCatalog::Complete(const InstanceHandle& handle, const std::string& key,
                               engine::Handle<engine::Transform> parent, bool hasParent) {
    std::string error;
    std::string why;
    std::shared_ptr<const BundleArchive> data;
    // The first cause found is the one reported. The content is asked for last, after the key and
    // the parent have passed. A parent waiting for its destruction at the end of the frame counts
    // as gone.
    if (key.empty())
        error = "template: an empty location";
    else if (auto failure = failures_.find(key); failure != failures_.end())
        error = fmt::format("template '{}': {}", key, failure->second);
    else if (!HasTemplate(key))
        error = fmt::format("template '{}': no template under this key", key);
    else if (hasParent && (!parent || parent->gameObject()->isDestroyPending()))
        error = fmt::format("template '{}': the parent was destroyed before the instance was made", key);
    else if (!ContentCatalog::Main().LoadContentOf(key, data, &why))
        error = fmt::format("template '{}': {}", key, why);
    if (!error.empty()) {
        engine::Log::Warning(error);
        handle->Fail(std::move(error));
        return;
    }
    engine::GameObject* instance = PrefabOf(key, std::move(data)).Instantiate(hasParent ? parent.Get() : nullptr);
    // A builder may return null; that fails the handle, and nothing is counted or tracked.
    if (!instance) {
        error = fmt::format("template '{}': the template built nothing", key);
        engine::Log::Warning(error);
        handle->Fail(std::move(error));
        return;
    }
    // Counted and tracked before Succeed, so code reacting to the success can already release the
    // instance.
    ++made_;
    instances_.emplace_back(instance);
    handle->Succeed(engine::Handle<engine::GameObject>(instance));
}

bool TemplateCatalog::ReleaseInstance(engine::GameObject* instance) {
    auto it = std::find_if(instances_.begin(), instances_.end(),
                           [&](const engine::Handle<engine::GameObject>& h) { return instance && h.Get() == instance; });
    if (it == instances_.end()) {
        engine::Log::Warning("TemplateCatalog: release of an object that is not a live instance of the catalogue");
        return false;
    }
    // Forgotten before the destruction takes effect, so a second release of the same object in
    // that frame is refused.
    instances_.erase(it);
    ++releases_;
    engine::GameObject::Destroy(instance);
    return true;
}

void TemplateCatalog::Prune() {
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [](const engine::Handle<engine::GameObject>& h) {
                                        // Validity is tested first because the second test reads
                                        // the object itself.
                                        return !h.IsValid() || h->isDestroyPending();
                                    }),
                     instances_.end());
}

size_t TemplateCatalog::LiveInstanceCount() {
    // Objects destroyed by other means are dropped only here, so the count has to prune before it
    // reads the size.
    Prune();
    return instances_.size();
}

void TemplateCatalog::SetLoadFailure(std::string key, std::string error) { failures_[std::move(key)] = std::move(error); }

void TemplateCatalog::ClearLoadFailure(std::string_view key) { failures_.erase(std::string(key)); }

void TemplateCatalog::Reset() {
    templates_.clear();
    failures_.clear();
    // The objects themselves are not destroyed, only forgotten: releasing one after a reset
    // returns false.
    instances_.clear();
    // Expires the token held by queued instantiations, so their handles stay pending.
    alive_ = std::make_shared<int>(0);
    loadDelayFrames_ = 0;
    made_ = 0;
    releases_ = 0;
}

} // namespace content
