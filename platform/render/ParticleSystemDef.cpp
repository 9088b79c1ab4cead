/*
 * Adds a ParticleSystem and hands it the def's settings in one assignment.
 */
#include "platform/render/ParticleSystemDef.hpp"

#include "platform/render/WorldDef.hpp"

namespace render {

ParticleSystem* AddParticleSystem(engine::GameObject* object, const ParticleSystemDef& def) {
    return AddWithDef<ParticleSystem>(object, [&](ParticleSystem& p) {
        // Assigns just the settings base; the running state stays untouched.
        static_cast<ParticleSystemDef&>(p) = def;
    });
}

} // namespace render
