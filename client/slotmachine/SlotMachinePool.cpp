/*
 * Keeps one ready instance of each prize effect and hands them out on request. Start fills a
 * GamePoolUnit pool per template, and SpawnObjectPool takes a free unit or grows the pool by one.
 * Start reads prefabEffects, so the scene must fill that list before Start runs.
 */
#include "client/slotmachine/SlotMachinePool.hpp"

#include <fmt/format.h>

#include "client/match/GamePoolUnit.hpp"
#include "client/slotmachine/SlotMachineTreasureDisplayer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

engine::Handle<SlotMachinePool> SlotMachinePool::Instance;

void SlotMachinePool::Awake() {
    // A second pool leaves the first in place; OnDestroy likewise clears Instance only for the
    // pool it points to.
    if (!Instance) Instance = this;
}

void SlotMachinePool::Start() {
    for (size_t i = 0; i < prefabEffects.size(); ++i) AddToPool(static_cast<int>(i));
}

void SlotMachinePool::AddToPool(int id) {
    engine::GameObject* effect = prefabEffects[static_cast<size_t>(id)].Instantiate(transform());
    GamePoolUnit* unit = effect ? effect->GetComponent<GamePoolUnit>() : nullptr;
    if (!unit) {
        engine::Log::Warning(fmt::format("SlotMachinePool: effect template {} has no pool unit", id));
        return;
    }
    effect->SetActive(false);
    unit->InitialPool(id);
}

void SlotMachinePool::SpawnObjectPool(int id) {
    if (id < 0 || static_cast<size_t>(id) >= prefabEffects.size()) {
        engine::Log::Warning(fmt::format("SlotMachinePool: no prize effect {}", id));
        return;
    }
    GamePoolUnit* unit = GamePoolUnit::TakeFromPool(id);
    if (!unit) {
        AddToPool(id);
        unit = GamePoolUnit::TakeFromPool(id);
    }
    // Still null when the template carries no GamePoolUnit, because AddToPool then queues nothing;
    // the effect is skipped.
    if (unit) unit->SpawnObject(0.0f, 0.0f);
}

void SlotMachinePool::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

SlotMachineTreasureDisplayer* SlotMachinePool::TreasurePanel() {
    if (!_treasurePanel && prefabTreasurePanel.IsValid()) {
        engine::GameObject* panel = prefabTreasurePanel.Instantiate(transform());
        if (panel) _treasurePanel = panel->GetComponent<SlotMachineTreasureDisplayer>();
    }
    return _treasurePanel.Get();
}
