#pragma once
// The shooter camera's shaker: keeps the running shakes, sums their offsets
// and puts the sum on the camera's local position and rotation. Only the
// match manager advances it (UpdateCamera, each frame of play), so shakes
// freeze while the game is paused or over. The newest shaker takes Instance.
// The presets' shakes come from pools the shaker keeps, so shots and blasts
// allocate nothing once the pools have grown to the most shakes ever running
// at once.
#include <memory>
#include <span>
#include <vector>

#include "client/games/shooter/BounceShake.hpp"
#include "client/games/shooter/CameraShakePresets.hpp"
#include "client/games/shooter/ICameraShake.hpp"
#include "client/games/shooter/PerlinShake.hpp"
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

    /// Runs a shake made by the caller (the shaker owns it from now on).
    void RegisterShake(std::unique_ptr<ICameraShake> shake);
    /// Runs a bounce shake taken from the pool.
    void RegisterBounce(const BounceShake::Params& params);
    /// Runs a noise shake taken from the pool.
    void RegisterPerlin(const Displacement& strength, std::span<const PerlinShake::NoiseMode> noiseModes,
                        const Envelope::EnvelopeParams& envelope, float maxAmplitude, Envelope::ControlMode mode);
    /// Through Instance; logs an error and does nothing without one.
    static void Shake(std::unique_ptr<ICameraShake> shake);
    /// One step of every running shake; only while shaking.
    void UpdateCamera();

    const CameraShakePresets& ShakePresets() const { return _presets; }
    size_t activeShakeCount() const { return _activeShakes.size(); }
    const Displacement& cameraDisplacement() const { return _cameraDisplacement; }

    /// Shakes kept for reuse, running or not.
    size_t pooledShakeCount() const { return _bouncePool.size() + _perlinPool.size(); }

private:
    template <class Shake>
    struct Pooled {
        std::unique_ptr<Shake> shake;
        bool running = false;
    };
    /// A running shake; `owned` when the caller made it.
    struct Running {
        ICameraShake* shake = nullptr;
        std::unique_ptr<ICameraShake> owned;
    };
    void Run(ICameraShake* shake, std::unique_ptr<ICameraShake> owned);
    void Finish(size_t index);

    CameraShakePresets _presets;
    std::vector<Running> _activeShakes;
    std::vector<Pooled<BounceShake>> _bouncePool;
    std::vector<Pooled<PerlinShake>> _perlinPool;
    Displacement _cameraDisplacement;
};

} // namespace CameraShake
