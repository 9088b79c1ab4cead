#pragma once
// The referral page: the player's own code (the account id) to share or
// copy, the entry of a friend's code (once per player), the welcome reward
// and the milestone rows, whose states follow the counts "RE" and "RR" and
// the milestone containers of the player's inventory. Kept for the visit; it
// reads the progress again each time it is shown.
#include <string>
#include <vector>

#include "client/menu/quest/QuestRewardCells.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

namespace ui {
class Button;
class InputField;
class Text;
} // namespace ui

class QuestRewardUnit;
class ReferalRewardContent;

class RefealCodeManager : public engine::Component {
public:
    /// Content key of the reward pop-up.
    static constexpr const char* kCompleteKey = "prfMenu_ReferalComplete";

    engine::Prefab referalRowTemplate, rewardCellTemplate;
    engine::Handle<QuestRewardUnit> baseRewardUI;
    engine::Handle<ui::Text> txtID;
    engine::Handle<ui::InputField> inputKode;
    engine::Handle<ui::Button> btnKirimKode;
    engine::Handle<engine::Transform> referalContentParent;

    std::vector<engine::Handle<ReferalRewardContent>> _referalReward;
    bool _isFinishGetInventory = true;
    bool _isLimitReferal = false;
    int _referalSize = 0;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Builds one row per milestone, then reads the progress.
    void InitialReferalReward();
    void PF_CheckProgressReferal();
    /// Opens the reward pop-up of bundle `rewardId`.
    void ShowPopupReward(const std::string& rewardId);
    void ReleaseAsset();

    void BtnAction_KirimKode();
    void BtnAction_SimpanKode();
    void BtnAction_Kembali();
    void BtnAction_PlaySoundSFX();

private:
    void SetInputEnabled(bool value);

    quest::RewardLoad _baseReward;
    VoidDelegateNoparam::Handle _releaseHandle = 0;
};
