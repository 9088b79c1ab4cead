#pragma once
// The slot scene's prize effects: one template per effect index (golden and
// silver tickets, bricks, shields, cannons), each a GamePoolUnit with an
// ItemParticlePopup whose burst flies to its counter, and the targets of
// those bursts, the children of the object tagged "tag_food".
#include <vector>

#include "platform/engine/Prefab.hpp"

namespace engine {
class Transform;
}

/// The effect templates, by an outcome's indexEffect.
std::vector<engine::Prefab> SlotPrizeEffectTemplates();

/// The "tag_food" object with one target per effect, placed over the counters.
void BuildSlotPrizeEffectTargets(engine::Transform* parent);
