/*
 * Steps an amplitude towards a target through rise, hold and fall, and raises it to a power for
 * the intensity. In Auto mode the hold ends by itself and the target drops to 0; in Manual mode
 * the state stays at Sustain.
 */
#include "client/games/shooter/Envelope.hpp"

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"

namespace CameraShake {

Envelope::Envelope(const EnvelopeParams& params, float maxAmplitude, ControlMode mode) : _params(params), _mode(mode) {
    _targetAmplitude = engine::Mathf::Clamp01(maxAmplitude);
    _amplitude = 0.0f;
    _state = _targetAmplitude > _amplitude ? State::Increase : State::Decrease;
}

// The target must be 0 as well, or a new envelope, whose amplitude starts at 0, would count as
// finished.
bool Envelope::IsFinished() const {
    if (finishImmediately) return true;
    return (finishWhenAmplitudeZero || _mode == ControlMode::Auto) && _amplitude <= 0.0f && _targetAmplitude <= 0.0f;
}

void Envelope::Update(float deltaTime) {
    if (IsFinished()) return;
    const float now = engine::Time::time();
    switch (_state) {
    case State::Increase:
        if (_params.attack > 0.0f) _amplitude += deltaTime * _params.attack;
        if (_amplitude > _targetAmplitude || _params.attack <= 0.0f) {
            _amplitude = _targetAmplitude;
            _state = State::Sustain;
            // The hold ends by the game clock, not by summed steps.
            if (_mode == ControlMode::Auto) _sustainEndTime = now + _params.sustain;
        }
        break;
    case State::Decrease:
        if (_params.decay > 0.0f) _amplitude -= deltaTime * _params.decay;
        if (_amplitude < _targetAmplitude || _params.decay <= 0.0f) {
            _amplitude = _targetAmplitude;
            _state = State::Sustain;
        }
        break;
    case State::Sustain:
        if (_mode == ControlMode::Auto && now > _sustainEndTime) {
            _targetAmplitude = 0.0f;
            _state = _amplitude < 0.0f ? State::Increase : State::Decrease;
        }
        break;
    }
    _amplitude = engine::Mathf::Clamp01(_amplitude);
    float power = _amplitude;
    // The degree counts the extra factors: Cubic is 2, so an amplitude of 0.5 gives 0.125.
    for (int i = 0; i < static_cast<int>(_params.degree); ++i) power *= _amplitude;
    _intensity = power;
}

} // namespace CameraShake
