#include "client/slotmachine/SlotMachinePool.hpp"

#include "client/slotmachine/SlotMachineTreasureDisplayer.hpp"
#include "platform/engine/GameObject.hpp"

engine::Handle<SlotMachinePool> SlotMachinePool::Instance;

void SlotMachinePool::Awake() {
    if (!Instance) Instance = this;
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
