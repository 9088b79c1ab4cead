/*
 * Moves the roller by setting its position each fixed step and turns it at either edge.
 */
#include "client/games/chicken/ChickenRoller.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"

void ChickenRoller::OnEnable() {
    // Every power-up starts from the left edge.
    transform()->SetPosition({-kReach, kHeight, 0.0f});
    _direction = 1.0f;
}

void ChickenRoller::FixedUpdate() {
    float x = transform()->position().x + _direction * kSpeed * engine::Time::deltaTime();
    if (x >= kReach || x <= -kReach) {
        // The overshoot is dropped: from 2.29, a step of 0.14 ends on 2.3, not 2.43.
        x = x >= kReach ? kReach : -kReach;
        _direction = -_direction;
    }
    transform()->SetPosition({x, kHeight, 0.0f});
}
