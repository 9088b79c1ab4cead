#include "platform/render/ParticleSystemDef.hpp"

#include "platform/render/WorldDef.hpp"

namespace render {

ParticleSystem* AddParticleSystem(engine::GameObject* object, const ParticleSystemDef& def) {
    return AddWithDef<ParticleSystem>(object, [&](ParticleSystem& p) {
        p.duration = def.duration;
        p.loop = def.loop;
        p.playOnAwake = def.playOnAwake;
        p.useUnscaledTime = def.useUnscaledTime;
        p.startLifetime = def.startLifetime;
        p.startSpeed = def.startSpeed;
        p.startSize = def.startSize;
        p.startColor = def.startColor;
        p.maxParticles = def.maxParticles;
        p.rateOverTime = def.rateOverTime;
        p.bursts = def.bursts;
    });
}

} // namespace render
