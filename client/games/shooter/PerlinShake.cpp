/*
 * Adds up noise layers, each read from its own random seed, and scales the sum by the strength and
 * the envelope. Initialize must follow construction or Reset, as it draws the seeds and sums the
 * amplitudes; without seeds Update adds no layers and the offset is zero.
 */
#include "client/games/shooter/PerlinShake.hpp"

#include "platform/engine/PerlinNoise.hpp"
#include "platform/engine/Random.hpp"

namespace CameraShake {

// The envelope reads _params, not the moved-from argument; this works because _params is declared
// first and so initialized first.
PerlinShake::PerlinShake(Params params, float maxAmplitude, Envelope::ControlMode mode)
    : _params(std::move(params)), _envelope(_params.envelope, maxAmplitude, mode) {
    _seeds.reserve(_params.noiseModes.size());
}

void PerlinShake::Reset(const Displacement& strength, std::span<const NoiseMode> noiseModes,
                        const Envelope::EnvelopeParams& envelope, float maxAmplitude, Envelope::ControlMode mode) {
    _params.strength = strength;
    _params.noiseModes.assign(noiseModes.begin(), noiseModes.end());
    _params.envelope = envelope;
    _envelope = Envelope(envelope, maxAmplitude, mode);
    _seeds.clear();
    _time = 0.0f;
    _norm = 0.0f;
    _current = Displacement::Zero();
    _finished = false;
}

void PerlinShake::Initialize(engine::Vector3, engine::Vector3) {
    _seeds.clear();
    _norm = 0.0f;
    for (const NoiseMode& mode : _params.noiseModes) {
        // A point inside the unit circle: the sphere's draw seen from above.
        const engine::Vector3 p = engine::Random::insideUnitSphere();
        _seeds.push_back(engine::Vector2{p.x, p.y} * 20.0f);
        _norm += mode.amplitude;
    }
}

// Each axis follows its own path away from the seed, and the angles start from the mirrored point,
// so the six values differ. Subtracting 0.5 lets the offset swing both ways.
Displacement PerlinShake::Sample(engine::Vector2 seed, float freq) const {
    const float s = _time * freq;
    using engine::PerlinNoise;
    const engine::Vector3 position{PerlinNoise::Sample(seed.x + s, seed.y), PerlinNoise::Sample(seed.x, seed.y + s),
                                   PerlinNoise::Sample(seed.x + s, seed.y + s)};
    const engine::Vector3 angles{PerlinNoise::Sample(-seed.x - s, -seed.y), PerlinNoise::Sample(-seed.x, -seed.y - s),
                                 PerlinNoise::Sample(-seed.x - s, -seed.y - s)};
    const engine::Vector3 half{0.5f, 0.5f, 0.5f};
    return {position - half, angles - half};
}

void PerlinShake::Update(float deltaTime, engine::Vector3, engine::Vector3) {
    if (_envelope.IsFinished()) {
        _finished = true;
        return;
    }
    _time += deltaTime;
    _envelope.Update(deltaTime);
    Displacement sum;
    for (size_t i = 0; i < _params.noiseModes.size() && i < _seeds.size(); ++i) {
        const NoiseMode& mode = _params.noiseModes[i];
        // The weights add up to 1: amplitudes 1 and 0.3 give about 0.77 and 0.23. A sum of 0 gives
        // weight 0 instead of a division by zero.
        const float weight = _norm != 0.0f ? mode.amplitude / _norm : 0.0f;
        sum = sum + Sample(_seeds[i], mode.freq) * weight;
    }
    _current = Displacement::Scale(sum, _params.strength) * _envelope.Intensity();
}

} // namespace CameraShake
