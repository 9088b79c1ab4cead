#pragma once
// The slot scene's holder of what the roll and its payout share: the sound
// clips, the prize-line icons, the silver-ticket recharge timer and the
// treasure panel (made from its template on first use, under the pool).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class SlotMachineRechargeTimer;
class SlotMachineTreasureDisplayer;

class SlotMachinePool : public engine::Component {
public:
    /// The first pool created; empty once it is destroyed.
    static engine::Handle<SlotMachinePool> Instance;

    engine::Handle<SlotMachineRechargeTimer> TSRechargeTimer;
    /// Sprite names of the prize line, by an outcome's indexSpriteIcon.
    std::vector<std::string> iconReward;
    engine::Prefab prefabTreasurePanel;
    audio::AudioClipPtr clipStopSpin, clipRewardTG, clipRewardTS, clipRewardBrick, clipRewardShield, clipRewardCannon,
        clipRewardJackpot, clipRewardTreasure, clipOnSpin, clipBGM;

    void Awake() override;
    void OnDestroy() override;

    /// The treasure panel, made on the first call.
    SlotMachineTreasureDisplayer* TreasurePanel();

private:
    engine::Handle<SlotMachineTreasureDisplayer> _treasurePanel;
};
