/*
 * Scrolls three backdrop layers by a share of the camera's movement and moves pieces that have
 * fallen behind back up. Start records the camera position and the height of the tree column;
 * Update shifts the layers first, so the recycling tests that follow use this frame's positions.
 * Trees rotate through their sibling order, while the cloud and branch layers each reuse their
 * first child.
 */
#include "client/games/flyingbird/FlyingParallax.hpp"

#include <cmath>

#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"

namespace {
constexpr float kTreeRate = 0.8f, kBranchRate = 0.85f, kCloudRate = 0.2f;
constexpr float kAhead = 15.0f;  // world units the camera must climb past a piece before it moves up

engine::Transform* First(const engine::Handle<engine::Transform>& holder) {
    return holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
}
} // namespace

void FlyingParallax::Start() {
    if (engine::Camera* cam = engine::Camera::main()) _camera = cam->transform();
    if (_camera) _prevCamPos = _camera->position();
    _treeCount = treeParallax ? treeParallax->childCount() : 0;
    // One spacing times the count, assuming even spacing with child 0 highest. Trees at 20, 10 and
    // 0 give 30, so the one at 0 moves to 30, one spacing above the old top.
    if (_treeCount >= 2)
        _treeGap = (treeParallax->GetChild(0)->localPosition.y - treeParallax->GetChild(1)->localPosition.y) * static_cast<float>(_treeCount);
}

void FlyingParallax::Update() {
    if (!_camera) return;
    const engine::Vector3 cam = _camera->position();
    const engine::Vector3 moved = cam - _prevCamPos;
    if (treeParallax) treeParallax->SetPosition(treeParallax->position() + moved * kTreeRate);
    if (branchParallax) branchParallax->SetPosition(branchParallax->position() + moved * kBranchRate);
    if (cloudParallax) cloudParallax->SetPosition(cloudParallax->position() + moved * kCloudRate);
    _prevCamPos = cam;

    // The lowest tree goes on top once the top one comes near.
    if (engine::Transform* first = First(treeParallax); first && _treeCount >= 2 && std::fabs(first->position().y - cam.y) <= 3.0f) {
        engine::Transform* last = treeParallax->GetChild(_treeCount - 1);
        last->localPosition = {0.0f, last->localPosition.y + _treeGap, last->localPosition.z};
        // Child 0 must stay the highest: the next check measures against it, and the last child is
        // then the next lowest tree.
        last->SetSiblingIndex(0);
    }
    if (engine::Transform* cloud = First(cloudParallax); cloud && cam.y - cloud->position().y >= kAhead) {
        const engine::Vector3 at = cloud->localPosition;
        // The jump is 31 to 50 units, since the integer range leaves out its upper end; a cloud 15
        // below the camera lands 16 to 35 above it.
        cloud->localPosition = {at.x, at.y + 30.0f + static_cast<float>(engine::Random::Range(1, 21)), at.z};
    }
    if (engine::Transform* branches = First(branchParallax); branches && cam.y - branches->position().y >= kAhead) {
        const engine::Vector3 at = branches->localPosition;
        branches->localPosition = {at.x, at.y + 30.0f, at.z};
        for (const auto& branch : branchsGroup1) {
            if (!branch) continue;
            // A coin flip shows or hides each branch and its height is drawn again, so the reused
            // group looks different.
            branch->gameObject()->SetActive(engine::Random::Range(0, 2) == 1);
            branch->localPosition = {branch->localPosition.x, engine::Random::Range(-5.0f, 5.0f), branch->localPosition.z};
        }
        branches->localScale = {engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f, 1.0f, 1.0f};
    }
}
