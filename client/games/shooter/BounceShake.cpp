/*
 * Moves the camera along eased segments between waypoints; after each segment the direction flips,
 * is bent by a random part, and the reach shrinks. Initialize must run before Update, because it
 * sets the first waypoint. One Update in each segment only lands on the waypoint and picks the
 * next.
 */
#include "client/games/shooter/BounceShake.hpp"

#include "platform/engine/PerlinNoise.hpp"

namespace CameraShake {

BounceShake::BounceShake(const Params& params) : _params(params) {
    _direction = Displacement::Scale(Displacement::InsideUnitSpheres(), _params.axesMultiplier).Normalized();
}

void BounceShake::Initialize(engine::Vector3, engine::Vector3) {
    _attenuation = 1.0f;  // no source position: never attenuated
    _currentWaypoint = _direction.ScaledBy(_params.positionStrength, _params.rotationStrength) * _attenuation;
    _previousWaypoint = Displacement::Zero();
    _t = 0.0f;
    _bounceIndex = 0;
}

void BounceShake::Update(float deltaTime, engine::Vector3, engine::Vector3) {
    if (_finished) return;
    if (_t < 1.0f) {
        // A freq of 0 would hold _t at 0 for good, so the segment completes at once.
        _t = _params.freq == 0.0f ? 1.0f : _t + deltaTime * _params.freq;
        _current = Displacement::Lerp(_previousWaypoint, _currentWaypoint, engine::PerlinNoise::EaseInOut(_t));
        return;
    }
    _current = _currentWaypoint;
    _previousWaypoint = _currentWaypoint;
    ++_bounceIndex;
    _t = 0.0f;
    if (_bounceIndex > _params.numBounces) {
        _finished = true;
        return;
    }
    const Displacement random = Displacement::Scale(Displacement::InsideUnitSpheres(), _params.axesMultiplier).Normalized();
    _direction = (-_direction + random * _params.randomness).Normalized();
    // Squared below: with 5 bounces the reach falls to 0.64, 0.36, 0.16, 0.04 and 0, so the last
    // segment leads back to rest.
    const float decay = _params.numBounces > 0 ? 1.0f - static_cast<float>(_bounceIndex) / static_cast<float>(_params.numBounces) : 0.0f;
    _currentWaypoint = _direction.ScaledBy(_params.positionStrength, _params.rotationStrength) * (_attenuation * decay * decay);
}

} // namespace CameraShake
