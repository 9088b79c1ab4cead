/*
 * Holds the prototype's shared settings and its platform ring. Start measures the spawn width and
 * fills the ring, SpawnPlatform moves six platforms upward, and CheckLimit triggers that as the
 * player climbs.
 */
#include "client/games/flyingbird/FlyingSingleton.hpp"

#include "client/games/flyingbird/FlyingPlatform.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"

void FlyingSingleton::Awake() {
    if (!instance) instance = this;
}

void FlyingSingleton::OnDestroy() {
    // Only the registered instance clears the handle, so destroying a duplicate leaves the first
    // in place.
    if (instance.Get() == this) instance.Reset();
}

void FlyingSingleton::Start() {
    _crrYPosition = -3.0f;
    if (engine::Camera* cam = engine::Camera::main()) {
        _xSpawnMin = cam->ScreenToWorldPoint({kEdgePixels, 0.0f, 0.0f}).x;
        _xSpawnMax = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()) - kEdgePixels, 0.0f, 0.0f}).x;
    }
    _thePlatforms.clear();
    for (int i = 0; i < _platformSize && objPlatform.IsValid(); ++i)
        if (engine::GameObject* made = objPlatform.Instantiate(transform())) _thePlatforms.emplace_back(made->GetComponent<FlyingPlatform>());
    _idxPlatform = 0;
}

void FlyingSingleton::SpawnPlatform() {
    if (_thePlatforms.empty()) return;
    for (int i = 0; i < kBatch; ++i) {
        const float x = engine::Random::Range(_xSpawnMin, _xSpawnMax);
        if (FlyingPlatform* platform = _thePlatforms[static_cast<size_t>(_idxPlatform)].Get()) platform->Place(x, _crrYPosition);
        // The last pass sets the limit that counts. The first batch runs from -3 to 9.5 with a gap
        // of 2.5, so the limit is -0.5 and the next batch starts at 12.
        _crrYLimit = _crrYPosition - 10.0f;
        _crrYPosition += platformGap;
        _idxPlatform = (_idxPlatform + 1) % static_cast<int>(_thePlatforms.size());
    }
    _onLimit = false;
}

void FlyingSingleton::CheckLimit(float playerY) {
    if (playerY < _crrYLimit || _onLimit) return;
    _onLimit = true;
    SpawnPlatform();
}
