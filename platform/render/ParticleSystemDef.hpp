#pragma once
// Building a particle effect in a template:
//   render::AddParticleSystem(spark, {.duration = 0.5f, .loop = false, .rateOverTime = 0,
//                                     .bursts = {{0.0f, 12}}});
// The component is set up before it wakes, so its Awake and OnEnable see the
// def (inside a template's construction scope, once the tree is built).
#include "platform/render/ParticleSystem.hpp"

namespace engine {
class GameObject;
}

namespace render {

/// Adds a particle system set from `def` to `object`; it wakes (and plays
/// on awake) with these settings.
ParticleSystem* AddParticleSystem(engine::GameObject* object, const ParticleSystemDef& def = {});

} // namespace render
