#pragma once
// What the heal and star pick-ups share: the pop-in (the picture grows past
// full size, then settles) and waiting, without expiry, until the player
// walks over them or the ring reuses them.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class ShtItemBase : public engine::Component {
public:
    engine::Handle<engine::Transform> spriteTransform;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    bool taken() const { return _onHit; }
    float pictureScale() const { return _crrScale; }
    bool settling() const { return _state == 1; }

protected:
    /// The player walked over it (once per showing); true when it is used up.
    virtual bool Take() = 0;
    void ResetPopIn();
    bool _onHit = false;

private:
    float _crrScale = 0.0f;
    float _crrYPos = 0.0f;
    float _speed = 0.0f;
    float _speedPos = 2.5f;
    int _state = 0;
    bool _updating = true;
};
