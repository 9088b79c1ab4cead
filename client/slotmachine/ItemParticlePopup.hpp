#pragma once
// The flying items of a pooled slot-prize effect: a burst that flies to the
// counter of its prize, the child named objEffectName of the object tagged
// "tag_food". Without that target the burst plays out where it is. It plays
// at its first start and again at every reuse from the pool.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

class ParticleAttractor;

class ItemParticlePopup : public engine::Component {
public:
    static constexpr int kMaxParticles = 30;

    // Set in the template.
    engine::Handle<ParticleAttractor> ticketEffect;
    int amount = 10;  ///< particles, held to 1..kMaxParticles
    std::string objEffectName;

    void Start() override;
    void OnEnable() override;

    /// Where the burst flies; (0, 0, 0) without a target.
    engine::Vector3 targetPosition() const { return _targetPos; }

private:
    void Play();

    engine::Vector3 _targetPos{};
    bool _initialised = false;
};
