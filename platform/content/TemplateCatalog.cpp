#include "platform/content/TemplateCatalog.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace content {

TemplateCatalog::TemplateCatalog() : alive_(std::make_shared<int>(0)) {}
TemplateCatalog::~TemplateCatalog() = default;

TemplateCatalog& TemplateCatalog::Main() {
    static TemplateCatalog catalog;
    return catalog;
}

void TemplateCatalog::RegisterTemplate(std::string key, engine::Prefab prefab) { templates_[std::move(key)] = std::move(prefab); }

bool TemplateCatalog::HasTemplate(std::string_view key) const { return templates_.count(std::string(key)) > 0; }

InstanceHandle TemplateCatalog::InstantiateAsync(std::string_view key, engine::Transform* parent) {
    auto handle = std::make_shared<engine::AsyncOperationOf<engine::Handle<engine::GameObject>>>();
    std::weak_ptr<int> alive = alive_;
    engine::Handle<engine::Transform> parentHandle(parent);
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
    auto it = templates_.find(key);
    if (auto failure = failures_.find(key); failure != failures_.end())
        error = fmt::format("template '{}': {}", key, failure->second);
    else if (it == templates_.end() || !it->second.IsValid())
        error = fmt::format("template '{}': no template under this key", key);
    else if (hasParent && (!parent || parent->gameObject()->isDestroyPending()))
        error = fmt::format("template '{}': the parent was destroyed before the instance was made", key);
    if (!error.empty()) {
        engine::Log::Warning(error);
        handle->Fail(std::move(error));
        return;
    }
    engine::GameObject* instance = it->second.Instantiate(hasParent ? parent.Get() : nullptr);
    if (!instance) {
        error = fmt::format("template '{}': the template built nothing", key);
        engine::Log::Warning(error);
        handle->Fail(std::move(error));
        return;
    }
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
    instances_.erase(it);
    ++releases_;
    engine::GameObject::Destroy(instance);
    return true;
}

void TemplateCatalog::Prune() {
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [](const engine::Handle<engine::GameObject>& h) {
                                        return !h.IsValid() || h->isDestroyPending();
                                    }),
                     instances_.end());
}

size_t TemplateCatalog::LiveInstanceCount() {
    Prune();
    return instances_.size();
}

void TemplateCatalog::SetLoadFailure(std::string key, std::string error) { failures_[std::move(key)] = std::move(error); }

void TemplateCatalog::ClearLoadFailure(std::string_view key) { failures_.erase(std::string(key)); }

void TemplateCatalog::Reset() {
    templates_.clear();
    failures_.clear();
    instances_.clear();
    alive_ = std::make_shared<int>(0);
    loadDelayFrames_ = 0;
    made_ = 0;
    releases_ = 0;
}

} // namespace content
