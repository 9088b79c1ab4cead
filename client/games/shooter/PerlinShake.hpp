#pragma once
// A noise shake: a few layers of smooth noise, weighted by their amplitudes,
// scaled by the strength and by the envelope's rise and fall.
#include <span>
#include <vector>

#include "client/games/shooter/Envelope.hpp"
#include "client/games/shooter/ICameraShake.hpp"
#include "platform/engine/Vector2.hpp"

namespace CameraShake {

class PerlinShake : public ICameraShake {
public:
    struct NoiseMode {
        float freq = 1.0f;
        float amplitude = 1.0f;
    };
    struct Params {
        Displacement strength;
        std::vector<NoiseMode> noiseModes;
        Envelope::EnvelopeParams envelope;
    };

    PerlinShake(Params params, float maxAmplitude, Envelope::ControlMode mode);

    /// Starts afresh as a new shake of these settings, reusing the memory
    /// (the shaker's pool does this in place of making one).
    void Reset(const Displacement& strength, std::span<const NoiseMode> noiseModes, const Envelope::EnvelopeParams& envelope,
               float maxAmplitude, Envelope::ControlMode mode);

    Displacement CurrentDisplacement() const override { return _current; }
    bool IsFinished() const override { return _finished; }
    void Initialize(engine::Vector3 cameraPosition, engine::Vector3 cameraRotation) override;
    void Update(float deltaTime, engine::Vector3 cameraPosition, engine::Vector3 cameraRotation) override;

    const Envelope& envelope() const { return _envelope; }

private:
    Displacement Sample(engine::Vector2 seed, float freq) const;

    Params _params;
    Envelope _envelope;
    std::vector<engine::Vector2> _seeds;
    float _time = 0.0f;
    float _norm = 0.0f;
    Displacement _current;
    bool _finished = false;
};

} // namespace CameraShake
