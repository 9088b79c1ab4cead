#pragma once
// What a pooled copy offers its pool (the mission row is the one that does):
// the pool tells each new copy its pool, and asks every copy to give itself back.
#include "platform/engine/Object.hpp"

class PoolManager;

class IPoolUnit {
public:
    virtual ~IPoolUnit() = default;
    virtual void SetIsActive(bool value) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetPool(engine::Handle<PoolManager> pool) = 0;
    virtual engine::Handle<PoolManager> Pool() const = 0;
    /// Gives the copy back to its pool while it is handed out; otherwise nothing.
    virtual void DespawnObject() = 0;
};
