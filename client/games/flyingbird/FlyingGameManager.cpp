/*
 * Feeds the player's height to the platform ring every frame and to the camera every fixed step,
 * reaching both the ring and the player through the shared settings object.
 */
#include "client/games/flyingbird/FlyingGameManager.hpp"

#include <algorithm>

#include "client/games/flyingbird/FlyingCharManager.hpp"
#include "client/games/flyingbird/FlyingSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"

void FlyingGameManager::Start() {
    // The ring was made in the singleton's start, which runs first.
    if (FlyingSingleton* settings = FlyingSingleton::instance.Get()) settings->SpawnPlatform();
}

void FlyingGameManager::Update() {
    FlyingSingleton* settings = FlyingSingleton::instance.Get();
    if (!settings || !settings->mainPlayer) return;
    settings->CheckLimit(settings->mainPlayer->transform()->position().y);
}

void FlyingGameManager::FixedUpdate() {
    const FlyingSingleton* settings = FlyingSingleton::instance.Get();
    if (!settings || !settings->mainPlayer || !cameraTransform) return;
    _target = {0.0f, settings->mainPlayer->transform()->position().y, -10.0f};
    // The share of the remaining gap closed in this step: speed 4 with a 0.02 s step gives 0.08.
    // The clamp stops a large product from carrying the camera past its target.
    const float t = std::clamp(cameraSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 at = cameraTransform->position();
    cameraTransform->SetPosition(at + (_target - at) * t);
}
