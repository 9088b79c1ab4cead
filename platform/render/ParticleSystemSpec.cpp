/*
 * Adds a ParticleSystem and copies the spec's settings into it inside the callback given to
 * AddWithSpec.
 */
#include "platform/render/ParticleSystemSpec.hpp"

#include "platform/render/WorldSpec.hpp"

namespace render {

ParticleSystem* AddParticleSystem(engine::GameObject* object, const ParticleSystemSpec& spec) {
    return AddWithSpec<ParticleSystem>(object, [&](ParticleSystem& p) {
        // Fields are copied one by one, so a new setting needs its own line here.
        p.duration = spec.duration;
        p.loop = spec.loop;
        // OnEnable reads this to decide whether to call Play.
        p.playOnAwake = spec.playOnAwake;
        p.useUnscaledTime = spec.useUnscaledTime;
        p.startLifetime = spec.startLifetime;
        p.startSpeed = spec.startSpeed;
        p.startSize = spec.startSize;
        p.startColor = spec.startColor;
        p.maxParticles = spec.maxParticles;
        p.rateOverTime = spec.rateOverTime;
        p.bursts = spec.bursts;
    });
}

} // namespace render
