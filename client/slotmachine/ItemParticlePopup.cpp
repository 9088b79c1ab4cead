#include "client/slotmachine/ItemParticlePopup.hpp"

#include <algorithm>

#include "client/behaviour/ParticleAttractor.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"

void ItemParticlePopup::Start() {
    _targetPos = engine::Vector3::zero();
    if (engine::GameObject* holder = engine::GameObject::FindWithTag(CONSTANT_VARIABLE::TAG_FOOD))
        if (engine::Transform* target = holder->transform()->Find(objEffectName)) _targetPos = target->position();
    _initialised = true;
    Play();
}

void ItemParticlePopup::OnEnable() {
    // The first enabling plays from Start, once the target is known.
    if (_initialised) Play();
}

void ItemParticlePopup::Play() {
    ParticleAttractor* attractor = ticketEffect.Get();
    if (!attractor) return;
    // A burst without a target is never put away by its attractor: hidden
    // first, so that activating it plays it again.
    attractor->gameObject()->SetActive(false);
    attractor->InitialParticle(std::clamp(amount, 1, kMaxParticles), _targetPos, 1.0f);
}
