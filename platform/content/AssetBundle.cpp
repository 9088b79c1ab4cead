/*
 * Turns entries of a bundle into templates and keeps track of the objects made from them. A load
 * is queued on the main thread's queue, and its outcome reaches the caller through the returned
 * handle. Objects made from a template are noted in the bundle, where unloading and counting find
 * them.
 */
#include "platform/content/AssetBundle.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace content {

PrefabHandle AssetBundle::LoadAssetAsync(std::string name) {
    auto op = std::make_shared<engine::AsyncOperationOf<engine::Prefab>>();
    // Held weakly so that neither a queued load nor a template keeps the bundle alive. A template
    // that outlives its bundle still makes objects, but they are no longer recorded.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    engine::MainThreadQueue::Main().Post([self, op, name = std::move(name)] {
        auto bundle = self.lock();
        if (!bundle || bundle->IsUnloaded()) {
            op->Fail(fmt::format("asset '{}': the bundle is unloaded", name));
            return;
        }
        if (!bundle->data().Contains(name + ".json")) {
            op->Fail(fmt::format("asset '{}': the bundle does not hold it", name));
            return;
        }
        engine::Prefab made = TemplateCatalog::Main().PrefabOf(name, bundle->data_);
        if (!made.IsValid()) {
            op->Fail(fmt::format("asset '{}': no template is registered under this key", name));
            return;
        }
        // Instances are remembered so that Unload(true) can take them back.
        op->Succeed(engine::Prefab(name, [self, made](engine::Transform* parent) -> engine::GameObject* {
            engine::GameObject* instance = made.Instantiate(parent);
            if (auto bundle = self.lock(); bundle && instance) bundle->instances_.emplace_back(instance);
            return instance;
        }));
    });
    return op;
}

void AssetBundle::Unload(bool unloadAllObjects) {
    // From here on IsUnloaded() is true, so loads still waiting in the queue fail.
    data_.reset();
    if (unloadAllObjects)
        for (const auto& instance : instances_)
            if (instance) engine::GameObject::Destroy(instance.Get());
    // The list is emptied in both modes: objects spared by Unload(false) are not destroyed by a
    // later Unload(true).
    instances_.clear();
}

size_t AssetBundle::LiveInstanceCount() {
    // Objects already marked for destruction count as gone.
    std::erase_if(instances_, [](const engine::Handle<engine::GameObject>& h) { return !h || h->isDestroyPending(); });
    return instances_.size();
}

} // namespace content
