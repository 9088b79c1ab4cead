#pragma once
// Building a particle effect in a template:
//   render::AddParticleSystem(spark, {.duration = 0.5f, .loop = false, .rateOverTime = 0,
//                                     .bursts = {{0.0f, 12}}});
// The component is set up before it wakes, so its Awake and OnEnable see the
// def (inside a template's construction scope, once the tree is built).
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace engine {
class GameObject;
}

namespace render {

struct ParticleSystemDef {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{0.0f};
    MinMaxCurve startSize{1.0f};
    engine::Color startColor = engine::Color::white();
    int maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts{};
};

/// Adds a particle system set from `def` to `object`; it wakes (and plays
/// on awake) with these settings.
ParticleSystem* AddParticleSystem(engine::GameObject* object, const ParticleSystemDef& def = {});

} // namespace render
