#pragma once
// One running camera shake, advanced by the shaker each frame of play.
#include "client/games/shooter/Displacement.hpp"

namespace CameraShake {

class ICameraShake {
public:
    virtual ~ICameraShake() = default;
    virtual Displacement CurrentDisplacement() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void Initialize(engine::Vector3 cameraPosition, engine::Vector3 cameraRotation) = 0;
    virtual void Update(float deltaTime, engine::Vector3 cameraPosition, engine::Vector3 cameraRotation) = 0;
};

} // namespace CameraShake
