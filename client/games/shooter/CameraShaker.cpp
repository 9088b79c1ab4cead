/*
 * Each registration initializes a shake and adds it to the active list; UpdateCamera then steps
 * the list and writes the summed offset to the camera. Preset shakes are borrowed from two pools
 * by raw pointer and stay marked as running until Finish frees them, while a caller's shake is
 * owned by its list entry. Awake publishes the shaker through Instance, Presets and state, and
 * OnDestroy withdraws them only if a newer shaker has not taken over.
 */
#include "client/games/shooter/CameraShaker.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace CameraShake {

namespace {

constexpr size_t kPoolStart = 8;
const PerlinShake::NoiseMode kNoNoise[4] = {};

/// A noise shake with room for up to four noise layers, so a reset never grows it.
std::unique_ptr<PerlinShake> MakePerlin() {
    PerlinShake::Params params;
    params.noiseModes.assign(std::begin(kNoNoise), std::end(kNoNoise));
    return std::make_unique<PerlinShake>(std::move(params), 1.0f, Envelope::ControlMode::Auto);
}

} // namespace

CameraShaker::CameraShaker() : _presets(this) {
    _activeShakes.reserve(2 * kPoolStart);
    _bouncePool.reserve(2 * kPoolStart);
    _perlinPool.reserve(2 * kPoolStart);
    for (size_t i = 0; i < kPoolStart; ++i) {
        _bouncePool.push_back({std::make_unique<BounceShake>(BounceShake::Params{}), false});
        _perlinPool.push_back({MakePerlin(), false});
    }
}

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

void CameraShaker::Run(ICameraShake* shake, std::unique_ptr<ICameraShake> owned) {
    engine::Transform* cam = cameraTransform.Get();
    shake->Initialize(cam ? cam->position() : engine::Vector3{}, cam ? cam->eulerAngles() : engine::Vector3{});
    _activeShakes.push_back({shake, std::move(owned)});
    state = CAMERA_STATE::SHAKE;
}

void CameraShaker::RegisterShake(std::unique_ptr<ICameraShake> shake) {
    if (!shake) return;
    // Read before the move, since the order in which call arguments are evaluated is not fixed.
    ICameraShake* running = shake.get();
    Run(running, std::move(shake));
}

namespace {

/// A pooled shake that is not running; the pool grows when all are.
template <class Entry, class Make>
Entry& FreeEntry(std::vector<Entry>& pool, Make make) {
    for (Entry& entry : pool)
        if (!entry.running) return entry;
    // Growth may move the entries but not the shakes behind their unique_ptr, so the raw pointers
    // in _activeShakes stay valid.
    pool.push_back({make(), false});
    return pool.back();
}

} // namespace

void CameraShaker::RegisterBounce(const BounceShake::Params& params) {
    // The factory runs only when no entry is free. The assignment that follows overwrites a reused
    // shake completely, its _finished flag included.
    auto& entry = FreeEntry(_bouncePool, [&params] { return std::make_unique<BounceShake>(params); });
    *entry.shake = BounceShake(params);
    entry.running = true;
    Run(entry.shake.get(), nullptr);
}

void CameraShaker::RegisterPerlin(const Displacement& strength, std::span<const PerlinShake::NoiseMode> noiseModes,
                                  const Envelope::EnvelopeParams& envelope, float maxAmplitude, Envelope::ControlMode mode) {
    auto& entry = FreeEntry(_perlinPool, MakePerlin);
    entry.shake->Reset(strength, noiseModes, envelope, maxAmplitude, mode);
    entry.running = true;
    Run(entry.shake.get(), nullptr);
}

// A caller's shake matches no pool entry and is destroyed with its list entry; a pooled one is
// only marked free.
void CameraShaker::Finish(size_t index) {
    ICameraShake* shake = _activeShakes[index].shake;
    for (auto& entry : _bouncePool)
        if (entry.shake.get() == shake) entry.running = false;
    for (auto& entry : _perlinPool)
        if (entry.shake.get() == shake) entry.running = false;
    _activeShakes.erase(_activeShakes.begin() + static_cast<std::ptrdiff_t>(index));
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
    // Runs backwards, so erasing entry i does not shift the entries still to be visited.
    for (size_t i = _activeShakes.size(); i-- > 0;) {
        ICameraShake& shake = *_activeShakes[i].shake;
        // Checked before the step: a shake that finishes in this step still adds its last offset
        // and is dropped on the next one.
        if (shake.IsFinished()) {
            Finish(i);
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
