#pragma once
// The two sets of branches beside the column, placed in turn with each new
// building; the whole drifts down at half the camera's climb.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

class BoxJumpDahan : public engine::Component {
public:
    static constexpr float kBranchX = 4.2f;

    // Indexed by set (0 and 1): the set's root, its right and its left branch.
    std::vector<engine::Handle<engine::Transform>> dahanParent, dahanKanan, dahanKiri;

    void MoveDahan(float yPos);
    void UpdateDahan(float yPos);

    int crrIndex() const { return _crrIndex; }

private:
    engine::Vector3 _newPos{}, _newPos2{};
    int _crrIndex = 0;
};
