#pragma once
// The slot machine's roll and payout. A tap pays `spinCost` silver tickets
// for a roll the backend draws ("RollSlotMachine"): the reels start one after
// another and scroll while the request runs (up to five attempts, 2 s apart),
// then stop in order on the answer's symbols; the last one calls ShowReward,
// which shows a treasure first when the answer names one, then credits the
// outcome's prize locally within the island caps. An answer whose outcome the
// client cannot show (unknown id, codes no reel holds, unknown treasure)
// still takes the confirmed cost and experience but stops the machine with a
// server-error pop-up: the prize arrives with the next sign-in.
#include <map>
#include <string>
#include <vector>

#include "client/models/ItemSlotStructure.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

class SlotRowItem;
class SlotMachineUI;
class SlotMachineAdsHandler;
namespace backend {
struct BackendError;
struct ExecuteFunctionResult;
} // namespace backend

class SlotMachineManager : public engine::Component {
public:
    /// True while no roll is under way; the raid entry, the exits and the ads panel read it.
    static inline bool IsAllowSpin = true;
    /// This scene's ShowReward; the last reel and the treasure claim invoke it.
    static inline VoidDelegateNoparam DShowReward;
    static constexpr const char* MTD_RESET = "ResetAllowSpin";
    static constexpr const char* kRollFunction = "RollSlotMachine";

    // Scene-set.
    std::vector<engine::Handle<SlotRowItem>> slotRows;
    engine::Handle<SlotMachineUI> slotMachineUI;
    engine::Handle<SlotMachineAdsHandler> adsHandler;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BtnAction_SpinSlot();
    void BtnAction_SetAutoSpin(bool on);
    void ShowReward();
    void ResetAllowSpin();
    void StopSlotMachine();

    bool onAutoSpin() const { return _onAutoSpin; }
    bool onSpinSlot() const { return _onSpinSlot; }
    int retryCount() const { return _retryCount; }

private:
    void LoadCatalog();
    void InitialSlotMachine();
    engine::Routine EnumBeginSpin();
    engine::Routine EnumRetry();
    void SendRoll();
    void OnRollReply(const backend::ExecuteFunctionResult& result);
    void OnRollFailed(const std::string& message);
    bool CanShowOutcome(const std::string& itemId, const std::string& bonusItemId) const;
    void CheckAutoSpin();
    void OpenAdsPanelShortOfTickets();
    void PayOutcome(const ItemSlotStructure& prize);

    int _idxSpin = 0;
    int _rowSize = 0;
    bool _onSpinSlot = false;
    bool _onAutoSpin = false;
    float _soundDelay = 0;
    std::map<std::string, std::vector<int>, std::less<>> _slotItemCode;
    std::map<std::string, ItemSlotStructure, std::less<>> _customDataSlotItem;
    std::vector<int> _targetCode;
    std::string _itemRewardID;
    std::string _itemTreasureID;
    int _retryCount = 5;
};
