#pragma once
// Pulls the particles of a reward burst onto the on-screen counter of their
// currency: one second after the burst starts, every live particle moves
// straight to the target, faster as its life runs out, so each lands before
// it dies; each plays the arrival click once. Without a target the burst just
// plays out where it was emitted.
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/ParticleSystem.hpp"

class ParticleAttractor : public engine::Component {
public:
    enum class PARTICLE_STATE { WAIT = 0, MOVE = 1 };

    // Set in the template.
    engine::Handle<render::ParticleSystem> thisParticle;
    audio::AudioClipPtr clipTicket;

    std::vector<render::Particle> _particles;
    std::vector<bool> _particleFlag;  // the arrival of that particle has sounded
    PARTICLE_STATE _state = PARTICLE_STATE::WAIT;
    int _length = 0;
    int _idx = 0;
    engine::Vector3 _targetPos{};
    bool _isMove = false;

    ParticleAttractor();

    /// Sizes the burst (`count` particles of `size`), aims it at `target`
    /// ((0, 0, 0): no target) and activates the object, which plays it.
    void InitialParticle(int count, engine::Vector3 target, float size);
    void Change2Move();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void MoveParticles();
};
