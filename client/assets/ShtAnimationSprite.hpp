#pragma once
// A sprite-animation asset: a content object without behaviour that templates
// and scenes reference, registered in the content catalogue with
// content::ContentCatalog::RegisterDataAsset and loaded by key like any other
// data asset. `ID` is chosen by the content: the minion game keys its minion
// queues by it (the kind index, 99 for the jackpot minion). `spriteState`
// holds one animation per state, indexed by the user (the shooter: 0 walking,
// 1 attacking; the minion game uses entry 0 only).
//
//   catalog.RegisterDataAsset("anim_minion0", ShtAnimationSprite{.ID = 0, .spriteState = {walk}});
#include <vector>

#include "client/assets/SpriteArray.hpp"

struct ShtAnimationSprite {
    /// The ID content uses for the jackpot minion.
    static constexpr int kJackpotMinionID = 99;

    int ID = 0;
    std::vector<SpriteArray> spriteState;

    /// Animation `state`; null when the asset has no such entry, so a short
    /// asset never sends a reader past its list.
    const SpriteArray* State(int state) const;
};
