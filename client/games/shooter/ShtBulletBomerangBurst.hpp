#pragma once
// The special boomerang: flies to its target and stops there; its signs show
// the directions of a burst fanned around a circle (72 degrees apart, so five
// children come full circle), and 0.5 s later each child boomerang flies 10
// units along its sign. It never comes back: it is gone 2.5 s after the burst.
#include <vector>

#include "client/games/shooter/ShtBulletBomerang.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Routine.hpp"

class ShtBulletBomerangBurst : public ShtBulletBomerang {
public:
    static constexpr float kBurstReach = 10.0f;
    static constexpr float kBurstStep = 72.0f;

    audio::AudioClipPtr clipBoomerang;
    std::vector<engine::Handle<ShtBulletBomerang>> bomerangs;
    engine::Handle<engine::GameObject> signParent;

    void Update() override;
    void FixedUpdate() override;
    void InitialBullet() override;

    const std::vector<engine::Handle<engine::Transform>>& signs() const { return _signs; }

private:
    engine::Routine Burst();

    std::vector<engine::Handle<engine::Transform>> _signs;
    engine::Vector2 _offset{};
};
