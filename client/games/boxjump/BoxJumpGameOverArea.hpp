#pragma once
// The recycling probe on a child of each box: meeting a "tag_nampan"
// recycler sends the box back to its pool, which is how stacked boxes leave
// the stack once the camera has climbed past them.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class BoxJumpGameOverArea : public engine::Component {
public:
    /// Set by the box: returns it to its pool.
    std::function<void()> EnqueueBoxMinion;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

private:
    engine::Handle<engine::GameObject> _thisParentObj;
    bool _onContact = false;
};
