#pragma once
// The prototype's backdrop: three layers (trees, branches, clouds) follow the
// camera at their own rates, and their pieces are moved up ahead of the
// camera as it climbs, so the climb never runs out of scenery.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

class FlyingParallax : public engine::Component {
public:
    engine::Handle<engine::Transform> treeParallax;
    engine::Handle<engine::Transform> branchParallax;
    engine::Handle<engine::Transform> cloudParallax;
    std::vector<engine::Handle<engine::Transform>> branchsGroup1;

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Transform> _camera;
    engine::Vector3 _prevCamPos{};
    int _treeCount = 0;
    float _treeGap = 0.0f;
};
