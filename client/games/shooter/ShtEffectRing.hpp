#pragma once
// A fixed ring of pooled scene objects used round-robin: a use takes the
// object at the index, places it, shows it and moves on; one still showing is
// simply moved and shown again. Made when the scene starts, never grown.
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/Vector2.hpp"

class ShtEffectRing {
public:
    /// `size` instances of `prefab` under `parent`, each switched off.
    void Fill(const engine::Prefab& prefab, int size, engine::Transform* parent) {
        objects_.clear();
        index_ = 0;
        if (!prefab.IsValid()) return;
        for (int i = 0; i < size; ++i) {
            engine::GameObject* made = prefab.Instantiate(parent);
            if (!made) continue;
            made->SetActive(false);
            objects_.emplace_back(made);
        }
    }
    /// The next object at (x, y), shown; null for an empty ring.
    engine::GameObject* Show(float x, float y) {
        engine::GameObject* next = Next();
        if (!next) return nullptr;
        next->transform()->SetPosition({x, y, 0.0f});
        next->SetActive(true);
        return next;
    }
    /// The next object, not yet placed nor shown.
    engine::GameObject* Next() {
        if (objects_.empty()) return nullptr;
        engine::GameObject* next = objects_[index_].Get();
        index_ = (index_ + 1) % objects_.size();
        return next;
    }
    size_t size() const { return objects_.size(); }
    size_t index() const { return index_; }
    engine::GameObject* at(size_t i) const { return i < objects_.size() ? objects_[i].Get() : nullptr; }

private:
    std::vector<engine::Handle<engine::GameObject>> objects_;
    size_t index_ = 0;
};
