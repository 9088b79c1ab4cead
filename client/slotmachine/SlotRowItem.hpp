#pragma once
// One reel: a column of symbols (its children, the last one topmost) that
// scrolls down without end. Told its target code, it waits up to
// rowDelayTarget seconds, scrolls until the first symbol of that code lines
// up with the arrow, snaps onto it, bounces down and back, and starts the next
// reel's wait; the last reel announces the payout (SlotMachineManager::DShowReward).
#include <vector>

#include "client/slotmachine/SLOT_MACHINE_STATE.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class SlotItemUnit;

class SlotRowItem : public engine::Component {
public:
    // Scene-set.
    int rowPosition = 0;  ///< 0 for the first reel; raises the stop sound's pitch
    engine::Handle<engine::GameObject> objEffectSplash;
    engine::Handle<SlotRowItem> nextRow;  ///< empty for the last reel
    engine::Handle<engine::Transform> arrowTransform;

    void Awake() override;
    void Update() override;

    void BeginSpin();
    void SetTargetItem(int code) { _targetCodeItem = code; }
    void StartTargeting();
    /// Halts the reel where it stands (the machine stopped).
    void Stop() { _state = SLOT_MACHINE_STATE::STOP; }
    /// Whether one of its symbols carries `code`.
    bool HoldsCode(int code) const;
    /// A symbol left the window: it goes to the top of the column.
    void Recycle(engine::Transform& symbol);

    SLOT_MACHINE_STATE state() const { return _state; }

private:
    void Scroll();
    void Snap();
    bool MoveTowardsGoal();

    engine::Vector2 _pos{};
    engine::Vector2 _originPos{};
    engine::Vector3 _vector3Down{0, -1, 0};
    engine::Handle<engine::Transform> _targetTransform;
    SLOT_MACHINE_STATE _state = SLOT_MACHINE_STATE::STOP;
    int _itemsCount = 0;
    int _targetCodeItem = 0;
    float _yPosGap = 0;
    float _currentYPos = 0;
    float _gapYPosItem = 0;
    float _waitDelay = 0;
    std::vector<engine::Handle<SlotItemUnit>> _itemsUnit;
};
