#pragma once
// The rise, hold and fall of a noise shake's strength, on the game clock.
namespace CameraShake {

class Envelope {
public:
    enum class Degree { Linear = 0, Quadratic = 1, Cubic = 2, Quadric = 3 };
    enum class ControlMode { Auto = 0, Manual = 1 };
    enum class State { Sustain = 0, Increase = 1, Decrease = 2 };

    struct EnvelopeParams {
        float attack = 10.0f;   // amplitude per second while rising
        float sustain = 0.0f;   // seconds held
        float decay = 1.0f;     // amplitude per second while falling
        Degree degree = Degree::Cubic;
    };

    Envelope(const EnvelopeParams& params, float maxAmplitude, ControlMode mode);

    bool IsFinished() const;
    void Update(float deltaTime);
    /// The amplitude to the envelope's degree.
    float Intensity() const { return _intensity; }
    float amplitude() const { return _amplitude; }
    State state() const { return _state; }

    bool finishWhenAmplitudeZero = false;
    bool finishImmediately = false;

private:
    EnvelopeParams _params;
    ControlMode _mode;
    float _amplitude = 0.0f;
    float _targetAmplitude = 0.0f;
    float _sustainEndTime = 0.0f;
    State _state = State::Increase;
    float _intensity = 0.0f;
};

} // namespace CameraShake
