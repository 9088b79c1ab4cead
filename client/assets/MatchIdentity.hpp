#pragma once
// A flip-book sprite set: the walk (idle) frames shown in turn and a second
// pose whose first sprite is the hit or fall look. The chicken game's
// chickens and the slingshot's monsters each take their look from one,
// registered in the content catalogue under its key:
//
//     RegisterMatchIdentity("chicken_enemy0", {.ID = 1, .fishSpriteWalk = {{"chk_walk0"}, {"chk_walk1"}},
//                                              .fishSpriteJump = {{"chk_dead"}}});
//     auto set = content::ContentCatalog::Main().LoadAssetAsync<MatchIdentity>("chicken_enemy0");
//
// A game checks a set with Problem() when its match starts, reports a broken
// one, and leaves a user of it with the look it has: WalkFrame and DeathSprite
// never index past the lists.
#include <string>
#include <vector>

#include "platform/content/SpriteRef.hpp"

struct MatchIdentity {
    int ID = 0;  // identifies the set; no game reads it
    std::vector<content::SpriteRef> fishSpriteWalk;
    std::vector<content::SpriteRef> fishSpriteJump;

    /// Frames of the walk cycle.
    int WalkFrameCount() const { return static_cast<int>(fishSpriteWalk.size()); }
    /// Walk frame `index`; null past the list.
    const content::SpriteRef* WalkFrame(int index) const;
    /// The first sprite of the other pose; null when there is none.
    const content::SpriteRef* DeathSprite() const;
    /// What keeps the set from animating ("no walk frames", "no jump sprite"), or "" when it serves.
    std::string Problem() const;
};

/// Registers `set` as a data asset of the content catalogue under `key`.
void RegisterMatchIdentity(std::string key, MatchIdentity set);
