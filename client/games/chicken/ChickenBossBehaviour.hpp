#pragma once
// A boss chicken: falls down the middle at bossWalkSpeed, now and then moving
// between x -1.5, 0 and 1.5, and takes bossHealth taps (its own pointer-down
// handler) with a health bar, a number and a hit effect at the press; the
// last tap kills it for bossScorePoint and a combo step. Its two looks
// alternate from one spawn to the next.
#include "client/games/chicken/ChickenGameSingleton.hpp"
#include "client/games/chicken/ChickenUpdateBroadcast.hpp"
#include "platform/engine/Object.hpp"

class GameTaskTriggerEvent;
namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
class TextMesh;
}
namespace ui {
class Image;
}

class ChickenBossBehaviour : public ChickenUpdatable {
public:
    static constexpr float kSpawnY = 7.0f;
    static constexpr float kSideX = 1.5f;
    static constexpr float kMoveImpulse = 5.0f;

    using CHICKEN_STATE = ChickenGameSingleton::CHICKEN_STATE;

    // Scene settings.
    engine::Handle<physics::Rigidbody2D> rbd;
    engine::Handle<render::SpriteRenderer> deathSprite;
    engine::Handle<engine::Transform> deathObj;
    engine::Handle<engine::GameObject> objAvatar1;
    engine::Handle<engine::GameObject> objAvatar2;
    engine::Handle<engine::GameObject> featherEffect;
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<ui::Image> healthBar;
    engine::Handle<render::TextMesh> txtHP;
    std::string deathBoss1;
    std::string deathBoss2;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBehaviour() override { UpdateSprite(); }
    void UpdateSprite();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    int health() const { return _health; }
    int crrIdxPos() const { return _crrIdxPos; }
    float targetMove() const { return _targetMove; }
    CHICKEN_STATE state() const { return _state; }
    bool is1Avatar() const { return _is1Avatar; }

private:
    void ShowLook();
    void MoveTo(int position, bool right);
    void BackToPool();

    float _targetMove = 0.0f;
    float _crrTimeMove = 0.0f;
    int _health = 0;
    int _crrIdxPos = 0;
    int _random = 0;
    bool _isRightDir = false;
    bool _is1Avatar = false;
    bool _isInit = false;
    CHICKEN_STATE _state = CHICKEN_STATE::WALK;
    engine::Vector2 _vecPos{};
    engine::Handle<GameTaskTriggerEvent> _triggerGameTask;
};
