#pragma once
// The shooter camera's shaker: keeps the running shakes, sums their offsets
// and puts the sum on the camera's local position and rotation. Only the
// match manager advances it (UpdateCamera, each frame of play), so shakes
// freeze while the game is paused or over. The newest shaker takes Instance.
#include <memory>
#include <vector>

#include "client/games/shooter/CameraShakePresets.hpp"
#include "client/games/shooter/ICameraShake.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Transform;
}

namespace CameraShake {

enum class CAMERA_STATE { IDDLE = 0, SHAKE = 1 };

class CameraShaker : public engine::Component {
public:
    static inline engine::Handle<CameraShaker> Instance;
    /// The presets of Instance; null without a shaker.
    static inline const CameraShakePresets* Presets = nullptr;
    static inline CAMERA_STATE state = CAMERA_STATE::IDDLE;

    /// The shaken transform; the shaker's own when not set.
    engine::Handle<engine::Transform> cameraTransform;
    float StrengthMultiplier = 1.0f;

    CameraShaker();
    void Awake() override;
    void OnDestroy() override;

    void RegisterShake(std::unique_ptr<ICameraShake> shake);
    /// Through Instance; logs an error and does nothing without one.
    static void Shake(std::unique_ptr<ICameraShake> shake);
    /// One step of every running shake; only while shaking.
    void UpdateCamera();

    const CameraShakePresets& ShakePresets() const { return _presets; }
    size_t activeShakeCount() const { return _activeShakes.size(); }
    const Displacement& cameraDisplacement() const { return _cameraDisplacement; }

private:
    CameraShakePresets _presets;
    std::vector<std::unique_ptr<ICameraShake>> _activeShakes;
    Displacement _cameraDisplacement;
};

} // namespace CameraShake
