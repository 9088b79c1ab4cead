#pragma once
// The character's ground sensor: a trigger below its feet, grounded in every
// physics step in which it overlaps a floor ("ground" or "nonActive") and no
// longer once it leaves one.
#include "platform/engine/Component.hpp"

class SlingshootGroundCheck : public engine::Component {
public:
    bool IsGrounded = false;

    void OnTriggerStay2D(physics::Collider2D* other) override;
    void OnTriggerExit2D(physics::Collider2D* other) override;
};
