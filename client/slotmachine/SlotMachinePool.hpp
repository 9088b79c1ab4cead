#pragma once
// The slot scene's holder of what the roll and its payout share: the sound
// clips, the prize-line icons, the silver-ticket recharge timer, the treasure
// panel (made from its template on first use, under the pool) and the prize
// effects, one GamePoolUnit pool per effect template (pool id = its index).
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
    /// The prize effects, by an outcome's indexEffect; each instance carries a GamePoolUnit.
    std::vector<engine::Prefab> prefabEffects;
    audio::AudioClipPtr clipStopSpin, clipRewardTG, clipRewardTS, clipRewardBrick, clipRewardShield, clipRewardCannon,
        clipRewardJackpot, clipRewardTreasure, clipOnSpin, clipBGM;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows an effect of pool `id` at (0, 0), one more instance when none is
    /// free; an id without a template is skipped.
    void SpawnObjectPool(int id);

    /// The treasure panel, made on the first call.
    SlotMachineTreasureDisplayer* TreasurePanel();

private:
    /// A new instance of effect template `id`, hidden and queued in its pool.
    void AddToPool(int id);

    engine::Handle<SlotMachineTreasureDisplayer> _treasurePanel;
};
