#pragma once
// The two shakes the shooter asks for: a short bounce (shots) and a noise
// explosion with a rising and fading envelope (blasts, impacts, stomps).
namespace CameraShake {

class CameraShaker;

class CameraShakePresets {
public:
    explicit CameraShakePresets(CameraShaker* shaker) : _shaker(shaker) {}

    /// A bounce shake of `numBounces` + 1 segments of 1 / `freq` seconds.
    void ShortShake2D(float positionStrength, float rotationStrength, float freq, int numBounces) const;
    /// A noise shake that rises in 0.1 s and fades over `duration` seconds.
    void Explosion2D(float positionStrength, float rotationStrength, float duration) const;

private:
    CameraShaker* _shaker;
};

} // namespace CameraShake
