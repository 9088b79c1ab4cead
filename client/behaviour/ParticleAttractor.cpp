/*
 * InitialParticle stores the target and sizes the buffers before it activates the object, because
 * OnEnable reads `_isMove` to decide whether to schedule the pull. LateUpdate idles in WAIT until
 * Change2Move, then moves the particles each frame. Once the system has stopped playing, the
 * object deactivates itself.
 */
#include "client/behaviour/ParticleAttractor.hpp"

#include "client/behaviour/Motion.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"

namespace {
constexpr float kMoveDelay = 1.0f;   // seconds of game time before the pull starts
constexpr float kPullFactor = 8.0f;  // units per second per second of life left
} // namespace

ParticleAttractor::ParticleAttractor() { DefineInvokable("Change2Move", [this] { Change2Move(); }); }

void ParticleAttractor::InitialParticle(int count, engine::Vector3 target, float size) {
    _targetPos = target;
    // An exact zero vector counts as no target, so OnEnable schedules no pull.
    _isMove = target != engine::Vector3::zero();
    _particles.assign(static_cast<size_t>(count), render::Particle{});
    _particleFlag.assign(static_cast<size_t>(count), false);
    if (thisParticle) {
        thisParticle->maxParticles = count;
        thisParticle->startSize = size;
    }
    gameObject()->SetActive(true);
}

void ParticleAttractor::Change2Move() { _state = PARTICLE_STATE::MOVE; }

void ParticleAttractor::OnEnable() {
    _state = PARTICLE_STATE::WAIT;
    if (_isMove) Invoke("Change2Move", kMoveDelay);
}

void ParticleAttractor::LateUpdate() {
    if (_state != PARTICLE_STATE::MOVE || !thisParticle) return;
    if (thisParticle->isPlaying()) {
        MoveParticles();
        return;
    }
    gameObject()->SetActive(false);
    _state = PARTICLE_STATE::WAIT;
}

void ParticleAttractor::MoveParticles() {
    _length = thisParticle->GetParticles(_particles);
    const float dt = engine::Time::deltaTime();
    for (_idx = 0; _idx < _length; ++_idx) {
        render::Particle& p = _particles[static_cast<size_t>(_idx)];
        // Skipping spent particles also keeps the division below away from zero.
        if (p.remainingLifetime <= 0) continue;
        // At dt 0.02 a particle with 2 seconds left moves up to 0.08 units, one with 0.1 seconds
        // left up to 1.6.
        p.position = behaviour::MoveTowards(p.position, _targetPos, dt * kPullFactor / p.remainingLifetime);
        const size_t flag = static_cast<size_t>(_idx);
        // Equality can be tested because MoveTowards returns the target itself once it is within
        // reach.
        if (p.position == _targetPos && flag < _particleFlag.size() && !_particleFlag[flag]) {
            _particleFlag[flag] = true;
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(clipTicket);
        }
    }
    thisParticle->SetParticles(_particles, _length);
}
