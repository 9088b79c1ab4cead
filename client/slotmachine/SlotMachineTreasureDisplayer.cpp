/*
 * Pays out a treasure and holds back the roll's own prize until the panel is claimed.
 * SetRewardContent credits the entries, shows the panel and opens the claim; a touch, the button
 * or the timed call then ends in BtnAction_Claim. That method plays the effects, hides the panel
 * and invokes DShowReward to continue the payout.
 */
#include "client/slotmachine/SlotMachineTreasureDisplayer.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "client/slotmachine/SlotMachineRechargeTimer.hpp"
#include "client/slotmachine/SlotMachineUI.hpp"
#include "client/slotmachine/SlotPrize.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"

namespace {
constexpr const char* kClaim = "BtnAction_Claim";
} // namespace

void SlotMachineTreasureDisplayer::Awake() {
    // Invoke and CancelInvoke find the claim by this name, so it is defined before either is used.
    DefineInvokable(kClaim, [this] { BtnAction_Claim(); });
}

void SlotMachineTreasureDisplayer::SetRewardContent(const std::vector<SlotMultipleRewardID>& items) {
    _rewardContent = items;
    SlotMachineUI* ui = engine::GameObject::FindObjectOfType<SlotMachineUI>();
    for (const SlotMultipleRewardID& entry : _rewardContent) {
        const SlotPrizeKind kind = CreditSlotPrize(entry.itemId, entry.amount);
        if (ui && kind != SlotPrizeKind::None) ui->RefreshAfterPrize(kind);
        if (kind == SlotPrizeKind::Silver && SlotMachinePool::Instance && SlotMachinePool::Instance->TSRechargeTimer)
            SlotMachinePool::Instance->TSRechargeTimer->CheckRechargeTimer();
        AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, entry.itemId, entry.amount, "Slot_Roll");
    }
    gameObject()->SetActive(true);
    ClaimableEvent();
}

void SlotMachineTreasureDisplayer::ClaimableEvent() {
    _allowClaim = true;
    Invoke(kClaim, kAutoClaimSeconds);
}

void SlotMachineTreasureDisplayer::Update() {
    if (!_allowClaim) return;
    // The client counts as the Android build: the first touch claims.
    if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) BtnAction_Claim();
}

void SlotMachineTreasureDisplayer::BtnAction_Claim() {
    // Several triggers can fire for one panel; the flag lets the first through, so DShowReward
    // runs once per treasure.
    if (!_allowClaim) return;
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
    if (SlotMachinePool* pool = SlotMachinePool::Instance.Get())
        for (const SlotMultipleRewardID& entry : _rewardContent) pool->SpawnObjectPool(entry.indexEffect);
    _allowClaim = false;
    // A call left pending could claim a later treasure before its own 3 s are over.
    CancelInvoke(kClaim);
    gameObject()->SetActive(false);
    SlotMachineManager::DShowReward.Invoke();
}
