#pragma once
// An enemy chicken: one of the tuning's types (or, switched on in jackpot
// mode, maybe the jackpot chicken), killed for its points and a combo step by
// the tap's destroyer or the roller; one that reaches the ground costs points
// and breaks the combo.
#include "client/games/chicken/ChickenBehaviour.hpp"

class GameTaskTriggerEvent;

class ChickenEnemyBehaviour : public ChickenBehaviour {
public:
    static constexpr int kJackpotIndex = -1;

    /// The spawn; false (nothing switched on) when the drawn type has no
    /// tuning entry or sprite set.
    bool SetVelocity(float x, float y, int lane);
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    int chickenIdx() const { return _chickenIdx; }
    int scorePoint() const { return _scorePoint; }

protected:
    const MatchIdentity* Look() const override { return _spriteAsset.get(); }

private:
    bool ChooseType();
    void BackToPool();
    std::shared_ptr<const MatchIdentity> _spriteAsset;
    int _chickenIdx = 0;
    int _scorePoint = 0;
    engine::Handle<GameTaskTriggerEvent> _triggerGameTask;
};
