/*
 * Copies circulate between two lists: SpawnObject takes from the front of the queue or creates
 * one, and DespawnObject appends at the back. `_allObject` keeps a handle to each created copy,
 * which lets a bulk return reach them through IPoolUnit.
 */
#include "client/behaviour/PoolManager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/behaviour/IPoolUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

engine::GameObject* PoolManager::SpawnObject() {
    engine::GameObject* copy = TakeQueued();
    if (!copy) copy = CreateCopy();
    // With no template, or when instantiation yields nothing, the caller gets null, no list
    // changes and no event runs.
    if (!copy) return nullptr;
    _poolActive.emplace_back(copy);
    OnSpawnObject.Invoke();
    return copy;
}

// A copy destroyed by its scene since it was queued is dropped from the queue.
engine::GameObject* PoolManager::TakeQueued() {
    // If the queue holds a destroyed A, then B and C, A is dropped, B is returned and C stays
    // queued.
    while (!_poolInactive.empty()) {
        engine::GameObject* copy = _poolInactive.front().Get();
        _poolInactive.pop_front();
        if (copy) return copy;
    }
    return nullptr;
}

engine::GameObject* PoolManager::CreateCopy() {
    if (!objectPool.IsValid()) {
        engine::Log::Error(fmt::format("PoolManager \"{}\": no template to copy", name()));
        return nullptr;
    }
    engine::GameObject* copy = objectPool.Instantiate(poolParent.Get());
    if (!copy) return nullptr;
    copy->SetActive(false);
    // Told once, at creation: a reused copy comes from the queue and skips this step.
    if (auto* unit = copy->GetComponent<IPoolUnit>()) unit->SetPool(engine::Handle<PoolManager>(this));
    _allObject.emplace_back(copy);
    return copy;
}

void PoolManager::DespawnObject(engine::GameObject* obj) {
    // Testing `obj` first keeps a null argument from matching the handle of a destroyed copy,
    // which also yields null.
    const auto it = std::find_if(_poolActive.begin(), _poolActive.end(),
                                 [obj](const engine::Handle<engine::GameObject>& h) { return obj && h.Get() == obj; });
    if (it == _poolActive.end()) {
        engine::Log::Warning(fmt::format("PoolManager \"{}\": \"{}\" is not handed out by this pool; not taken back",
                                         name(), obj ? obj->name : std::string("(none)")));
        return;
    }
    _poolActive.erase(it);
    _poolInactive.emplace_back(obj);
    // Hidden only after both lists are updated, so a disable reaction that queries the pool
    // already finds the copy queued.
    obj->SetActive(false);
    OnDespawnObject.Invoke();
}

void PoolManager::DespawnAllActivePool() {
    // A snapshot: each give-back changes the lists.
    const auto all = _allObject;
    for (const auto& handle : all) {
        engine::GameObject* copy = handle.Get();
        if (!copy) continue;
        if (auto* unit = copy->GetComponent<IPoolUnit>()) unit->DespawnObject();
        else engine::Log::Warning(fmt::format("PoolManager \"{}\": \"{}\" cannot give itself back", name(), copy->name));
    }
}
