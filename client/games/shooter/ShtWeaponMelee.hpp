#pragma once
// The melee enemy's hit area: on every physics step in which it overlaps the
// player it hits, once its timer has reached the tuning's aspd. The timer
// grows (with the difficulty's aspdScale) while nobody is touched, so the
// first contact after a pause hits at once.
#include "platform/engine/Component.hpp"

class ShtWeaponMelee : public engine::Component {
public:
    float hitTimer = 0.0f;

    void OnTriggerStay2D(physics::Collider2D* other) override;
};
