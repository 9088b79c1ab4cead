#pragma once
// A gun's ring of bullets, made at its start and used round-robin (an object
// still in flight is reused for the newest shot).
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

template <class Bullet>
class ShtBulletRing {
public:
    void Fill(const engine::Prefab& prefab, int size, engine::Transform* parent) {
        bullets_.clear();
        index_ = 0;
        if (!prefab.IsValid()) return;
        for (int i = 0; i < size; ++i) {
            engine::GameObject* made = prefab.Instantiate(parent);
            Bullet* bullet = made ? made->GetComponent<Bullet>() : nullptr;
            if (!bullet) continue;
            made->SetActive(false);
            bullets_.emplace_back(bullet);
        }
    }
    Bullet* Next() {
        if (bullets_.empty()) return nullptr;
        Bullet* next = bullets_[index_].Get();
        index_ = (index_ + 1) % bullets_.size();
        return next;
    }
    size_t index() const { return index_; }
    size_t size() const { return bullets_.size(); }
    Bullet* at(size_t i) const { return i < bullets_.size() ? bullets_[i].Get() : nullptr; }

private:
    std::vector<engine::Handle<Bullet>> bullets_;
    size_t index_ = 0;
};
