#pragma once
// A thunder cloud: its animator plays the appear clip (which calls
// change2Prepare at its end), the cloud waits the level's thunderDuration,
// then "nextTrigger" starts the strike clip, whose bolt can touch the tray
// once, and which calls onDisapearThunder at its end.
#include "client/games/catch/CatchGameSingleton.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace render {
class Animator;
}

class CatchThunderObject : public engine::Component {
public:
    // Scene settings.
    engine::Handle<render::Animator> petirAnime;
    /// The bolt's trigger, on only while the strike plays.
    engine::Handle<engine::GameObject> objPetir;

    CatchGameSingleton::CLOUD_STATE cloudState = CatchGameSingleton::CLOUD_STATE::APPEAR;

    CatchThunderObject();
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    void SpawnThunder(float x, float y);
    void change2Prepare();
    /// The strike's bolt shows (an event of the strike clip).
    void onStrikeThunder();
    void onDisapearThunder();

    bool isStunned() const { return _isStunned; }

private:
    engine::Handle<engine::Transform> _thisTransform;
    float _crrTimeDelay = 0.0f;
    bool _isStunned = false;
};
