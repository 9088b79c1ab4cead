/*
 * Runs a reel as a state machine stepped by Update: SPIN, WAIT_TARGET, TARGET, BOUNCE_DOWN,
 * BOUNCE_UP, STOP. A spin needs BeginSpin, a code from SetTargetItem before the wait runs out, and
 * StartTargeting on the first reel; Snap then starts each following reel. The column moves as a
 * whole while Recycle stacks symbols ever higher in its local space, which makes the scroll
 * endless.
 */
#include "client/slotmachine/SlotRowItem.hpp"

#include <cmath>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/SlotItemUnit.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace {
// Reach on either side of the arrow, so the window is 0.2 units high; a frame's scroll step has to
// stay within that to be sure of landing in it.
constexpr float kSnapDistance = 0.1f;
constexpr float kBounceDone = 0.01f;
} // namespace

// Reads the column's layout from its last two children, so the symbols must be evenly spaced with
// the topmost last. With those at y 4 and 6, _currentYPos becomes 6 and the gap 2.
void SlotRowItem::Awake() {
    _state = SLOT_MACHINE_STATE::STOP;
    _pos = {0, 0};
    engine::Transform* self = transform();
    _itemsCount = self->childCount();
    _itemsUnit.clear();
    for (int i = 0; i < _itemsCount; ++i)
        _itemsUnit.emplace_back(self->GetChild(i)->gameObject()->GetComponent<SlotItemUnit>());
    if (_itemsCount > 0) _currentYPos = self->GetChild(_itemsCount - 1)->localPosition.y;
    if (_itemsCount > 1) _gapYPosItem = std::fabs(self->GetChild(_itemsCount - 2)->localPosition.y - _currentYPos);
}

void SlotRowItem::BeginSpin() {
    // A placeholder until the wait ends and a symbol is chosen.
    _targetTransform = arrowTransform;
    _state = SLOT_MACHINE_STATE::SPIN;
}

void SlotRowItem::StartTargeting() {
    _waitDelay = engine::Random::Range(0.0f, DataCenter::slotMachineData.rowDelayTarget);
    _state = SLOT_MACHINE_STATE::WAIT_TARGET;
}

bool SlotRowItem::HoldsCode(int code) const {
    for (const auto& unit : _itemsUnit)
        if (unit && unit->itemCode == code) return true;
    return false;
}

// The height only grows, because the column itself keeps sinking: with the top at 6 and a gap of
// 2, recycled symbols go to 8, then 10, in local coordinates.
void SlotRowItem::Recycle(engine::Transform& symbol) {
    _currentYPos += _gapYPosItem;
    symbol.localPosition = {0, _currentYPos, 0};
}

void SlotRowItem::Scroll() {
    transform()->Translate(_vector3Down * (engine::Time::deltaTime() * DataCenter::slotMachineData.rowSpinSpeed));
}

// Shifts the whole reel by _yPosGap, which Update must have measured in the same frame, so that
// the symbol sits exactly on the arrow. With the symbol at 1.08, the arrow at 1.0 and the reel at
// -20, the reel goes to -20.08. That place is kept in _originPos, and the first bounce goal lies
// rowBounceGap below it.
void SlotRowItem::Snap() {
    engine::Transform* self = transform();
    const engine::Vector3 at = self->position();
    const bool above = _targetTransform->position().y > arrowTransform->position().y;
    const float y = above ? at.y - _yPosGap : at.y + _yPosGap;
    self->SetPosition({at.x, y, 0});
    _pos = {at.x, y};
    _originPos = _pos;
    _pos = {at.x, y - DataCenter::slotMachineData.rowBounceGap};
    _state = SLOT_MACHINE_STATE::BOUNCE_DOWN;
    if (objEffectSplash) objEffectSplash->SetActive(true);
    SlotMachinePool* pool = SlotMachinePool::Instance.Get();
    // The pitch rises by a tenth per reel: 1.0 for row 0, 1.2 for row 2.
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && pool)
        global->PlayAudioSFX4(pool->clipStopSpin, (rowPosition + 10) / 10.0f);
    // Runs before this reel has bounced, so the next reel's wait, or the payout after the last
    // reel, overlaps the bounce.
    if (SlotRowItem* next = nextRow.Get()) next->StartTargeting();
    else SlotMachineManager::DShowReward.Invoke();
}

// One bounce step towards _pos; true once the reel is within reach in y.
bool SlotRowItem::MoveTowardsGoal() {
    engine::Transform* self = transform();
    const engine::Vector3 at = self->position();
    const engine::Vector2 step = engine::Vector2::MoveTowards(
        {at.x, at.y}, _pos, engine::Time::deltaTime() * DataCenter::slotMachineData.rowBounceSpeed);
    self->SetPosition({step.x, step.y, 0});
    return std::fabs(step.y - _pos.y) <= kBounceDone;
}

void SlotRowItem::Update() {
    switch (_state) {
    case SLOT_MACHINE_STATE::SPIN:
        Scroll();
        break;
    case SLOT_MACHINE_STATE::WAIT_TARGET:
        Scroll();
        _waitDelay -= engine::Time::deltaTime();
        if (_waitDelay <= 0) {
            // Takes the first match in child order, not the one nearest the arrow. Without a match
            // the state stays WAIT_TARGET, so the reel scrolls on and searches again next frame.
            for (const auto& unit : _itemsUnit)
                if (unit && unit->itemCode == _targetCodeItem) {
                    _targetTransform = unit->transform();
                    _state = SLOT_MACHINE_STATE::TARGET;
                    break;
                }
        }
        break;
    case SLOT_MACHINE_STATE::TARGET:
        Scroll();
        if (!_targetTransform || !arrowTransform) break;
        _yPosGap = std::fabs(_targetTransform->position().y - arrowTransform->position().y);
        if (_yPosGap <= kSnapDistance) Snap();
        break;
    case SLOT_MACHINE_STATE::BOUNCE_DOWN:
        if (MoveTowardsGoal()) {
            // The same stepping now leads back up to the snapped place.
            _pos = _originPos;
            _state = SLOT_MACHINE_STATE::BOUNCE_UP;
        }
        break;
    case SLOT_MACHINE_STATE::BOUNCE_UP:
        if (MoveTowardsGoal()) {
            // Removes the remainder of up to 0.01 that MoveTowardsGoal accepts, so the symbol
            // rests exactly on the arrow.
            transform()->SetPosition({_originPos.x, _originPos.y, 0});
            _state = SLOT_MACHINE_STATE::STOP;
        }
        break;
    case SLOT_MACHINE_STATE::STOP:
        break;
    }
}
