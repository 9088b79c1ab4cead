#pragma once
// A pool of copies of one template under one parent (list rows). It hands out
// the copy given back longest ago before it creates a new one, and takes
// copies back; it never destroys them. A copy is always either handed out or
// queued, never both: a second give-back of the same copy, or of one the pool
// has not handed out, is ignored with a warning.
//
// New copies are created hidden, and a queued copy stays hidden when it is
// handed out again: the caller shows it when it fills it.
#include <deque>
#include <vector>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class PoolManager : public engine::Component {
public:
    // Set in the scene.
    engine::Prefab objectPool;
    engine::Handle<engine::Transform> poolParent;

    /// Run after each hand-out and each give-back.
    VoidDelegateNoparam OnSpawnObject;
    VoidDelegateNoparam OnDespawnObject;

    /// A queued copy, or a new one when none is queued; listed as handed out.
    engine::GameObject* SpawnObject();
    /// Takes a handed-out copy back: queued last and hidden.
    void DespawnObject(engine::GameObject* obj);
    /// Asks every copy, in creation order, to give itself back (through its
    /// IPoolUnit, which does so only while it is handed out).
    void DespawnAllActivePool();

    int GetActiveCount() const { return static_cast<int>(_poolActive.size()); }
    int GetInactiveCount() const { return static_cast<int>(_poolInactive.size()); }
    engine::Transform* PoolParent() const { return poolParent.Get(); }
    const std::vector<engine::Handle<engine::GameObject>>& PoolActive() const { return _poolActive; }
    const std::vector<engine::Handle<engine::GameObject>>& AllPool() const { return _allObject; }

private:
    engine::GameObject* CreateCopy();
    engine::GameObject* TakeQueued();

    std::vector<engine::Handle<engine::GameObject>> _allObject;
    std::vector<engine::Handle<engine::GameObject>> _poolActive;
    std::deque<engine::Handle<engine::GameObject>> _poolInactive;
};
