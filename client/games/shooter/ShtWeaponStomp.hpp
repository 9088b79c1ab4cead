#pragma once
// The boomerang boss's stomp area: its marker shows where the boss will
// land; switched on at the landing, it hurts and stuns a player inside at
// most once per stomp.
#include "platform/engine/Component.hpp"

class ShtWeaponStomp : public engine::Component {
public:
    engine::Handle<physics::Collider2D> stompCollider;
    engine::Handle<engine::GameObject> stompSign, stompWave;

    void OnTriggerStay2D(physics::Collider2D* other) override;

    /// Its scale from stompRadius; marker and wave leave for the scene root.
    void InitialStomp(float radius);
    /// Not hit yet, area off, the marker at the player.
    void PrepareStomp();
    void SetStomp(bool on);

    bool isHit() const { return _isHit; }
    bool live() const;

private:
    bool _isHit = false;
};
