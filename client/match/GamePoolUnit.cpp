/*
 * Lends out pooled effect objects: InitialPool files a unit under an id, TakeFromPool removes it,
 * SpawnObject shows it, and a timed DeactiveThis queues it again under the same id.
 */
#include "client/match/GamePoolUnit.hpp"

#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"

// Registers the name that SpawnObject passes to Invoke, so both strings must match.
GamePoolUnit::GamePoolUnit() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

GamePoolUnit* GamePoolUnit::Create(const char* name, engine::Transform* parent, float seconds) {
    engine::GameObject* effect = engine::GameObject::Create(name, parent, false);
    auto* unit = effect->AddComponent<GamePoolUnit>();
    unit->duration = seconds;
    unit->thisGameobject = effect;
    unit->thisTransform = effect->transform();
    return unit;
}

void GamePoolUnit::InitialPool(int id) {
    IndexPool = id;
    DataCenter::gamePoolObject[id].push(this);
}

void GamePoolUnit::SpawnObject(float x, float y) {
    engine::Transform* t = thisTransform ? thisTransform.Get() : transform();
    t->SetPosition({x, y, 0.0f});
    engine::GameObject* go = thisGameobject ? thisGameobject.Get() : gameObject();
    go->SetActive(true);
    // The unit stays out of its queue until this fires, so no other caller can take it while it is
    // showing.
    Invoke("DeactiveThis", duration);
}

void GamePoolUnit::DeactiveThis() {
    DataCenter::gamePoolObject[IndexPool].push(this);
    (thisGameobject ? thisGameobject.Get() : gameObject())->SetActive(false);
}

GamePoolUnit* GamePoolUnit::TakeFromPool(int id) {
    // Looks up with find because operator[] would create an empty queue for an unknown id.
    auto it = DataCenter::gamePoolObject.find(id);
    if (it == DataCenter::gamePoolObject.end()) return nullptr;
    auto& queue = it->second;
    while (!queue.empty()) {
        engine::Handle<GamePoolUnit> unit = queue.pop();
        if (unit) return unit.Get();
    }
    return nullptr;
}
