#pragma once
// A short shake that bounces back and forth numBounces times with shrinking
// reach, each bounce 1 / freq seconds, and ends at rest.
#include "client/games/shooter/ICameraShake.hpp"

namespace CameraShake {

class BounceShake : public ICameraShake {
public:
    struct Params {
        float positionStrength = 0.05f;
        float rotationStrength = 0.1f;
        /// Keeps the shake in the 2D plane, turning only about the view axis.
        Displacement axesMultiplier{{1, 1, 0}, {0, 0, 1}};
        float freq = 25.0f;
        int numBounces = 5;
        float randomness = 0.5f;
    };

    explicit BounceShake(const Params& params);

    Displacement CurrentDisplacement() const override { return _current; }
    bool IsFinished() const override { return _finished; }
    void Initialize(engine::Vector3 cameraPosition, engine::Vector3 cameraRotation) override;
    void Update(float deltaTime, engine::Vector3 cameraPosition, engine::Vector3 cameraRotation) override;

    const Params& params() const { return _params; }

private:
    Params _params;
    float _attenuation = 1.0f;
    Displacement _direction;
    Displacement _previousWaypoint;
    Displacement _currentWaypoint;
    int _bounceIndex = 0;
    float _t = 0.0f;
    Displacement _current;
    bool _finished = false;
};

} // namespace CameraShake
