/*
 * Turns a few numbers into complete shake settings and hands them to the shaker, which runs them
 * from its pools; without a shaker both calls do nothing.
 */
#include "client/games/shooter/CameraShakePresets.hpp"

#include "client/games/shooter/BounceShake.hpp"
#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/PerlinShake.hpp"

namespace CameraShake {

void CameraShakePresets::ShortShake2D(float positionStrength, float rotationStrength, float freq, int numBounces) const {
    if (!_shaker) return;
    BounceShake::Params params;
    params.positionStrength = positionStrength;
    params.rotationStrength = rotationStrength;
    params.freq = freq;
    params.numBounces = numBounces;
    _shaker->RegisterBounce(params);
}

void CameraShakePresets::Explosion2D(float positionStrength, float rotationStrength, float duration) const {
    if (!_shaker) return;
    static constexpr PerlinShake::NoiseMode kModes[] = {{8.0f, 1.0f}, {20.0f, 0.3f}};
    const Displacement strength{{positionStrength, positionStrength, 0.0f}, {0.0f, 0.0f, rotationStrength}};
    // An attack of 10 per second reaches the full amplitude in 0.1 s. The decay is the inverse of
    // the duration, so 0.5 s gives 2 per second; a duration of 0 or less uses 1 instead of
    // dividing by zero.
    const Envelope::EnvelopeParams envelope{.attack = 10.0f, .sustain = 0.0f, .decay = duration > 0.0f ? 1.0f / duration : 1.0f,
                                            .degree = Envelope::Degree::Cubic};
    _shaker->RegisterPerlin(strength, kModes, envelope, 1.0f, Envelope::ControlMode::Auto);
}

} // namespace CameraShake
