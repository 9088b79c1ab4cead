#include "client/games/shooter/CameraShaker.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace CameraShake {

CameraShaker::CameraShaker() : _presets(this) { _activeShakes.reserve(16); }

void CameraShaker::Awake() {
    Instance = this;
    Presets = &_presets;
    state = CAMERA_STATE::IDDLE;
    if (!cameraTransform) cameraTransform = transform();
}

void CameraShaker::OnDestroy() {
    if (Instance.Get() == this) {
        Instance.Reset();
        Presets = nullptr;
        state = CAMERA_STATE::IDDLE;
    }
}

void CameraShaker::RegisterShake(std::unique_ptr<ICameraShake> shake) {
    if (!shake) return;
    engine::Transform* cam = cameraTransform.Get();
    shake->Initialize(cam ? cam->position() : engine::Vector3{}, cam ? cam->eulerAngles() : engine::Vector3{});
    _activeShakes.push_back(std::move(shake));
    state = CAMERA_STATE::SHAKE;
}

void CameraShaker::Shake(std::unique_ptr<ICameraShake> shake) {
    if (!Instance) {
        engine::Log::Error("CameraShaker Instance is missing!");
        return;
    }
    Instance->RegisterShake(std::move(shake));
}

void CameraShaker::UpdateCamera() {
    if (_activeShakes.empty()) return;
    engine::Transform* cam = cameraTransform.Get();
    const engine::Vector3 position = cam ? cam->position() : engine::Vector3{};
    const engine::Vector3 rotation = cam ? cam->eulerAngles() : engine::Vector3{};
    _cameraDisplacement = Displacement::Zero();
    for (size_t i = _activeShakes.size(); i-- > 0;) {
        ICameraShake& shake = *_activeShakes[i];
        if (shake.IsFinished()) {
            _activeShakes.erase(_activeShakes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        shake.Update(engine::Time::deltaTime(), position, rotation);
        _cameraDisplacement = _cameraDisplacement + shake.CurrentDisplacement();
    }
    if (_activeShakes.empty()) state = CAMERA_STATE::IDDLE;
    if (!cam) return;
    // With the last shake gone the sum is zero: the camera is back at rest.
    cam->localPosition = _cameraDisplacement.position * StrengthMultiplier;
    cam->localEulerAngles = _cameraDisplacement.eulerAngles * StrengthMultiplier;
}

} // namespace CameraShake
