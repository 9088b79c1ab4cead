#pragma once
// The minion game's settings object: the tuning record read when the match
// starts, the current level's speeds and rate scales, and the entry geometry
// measured once per match from the main camera at the current screen size:
// where a minion or plane comes in (just outside one of the four edges) and
// how it crosses (at the level's speed, drifting towards the middle line).
// It starts before the pool, whose objects read their points from the tuning.
#include <string>

#include "client/games/minion/MinionGameAttribut.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "platform/engine/Vector2.hpp"

class MinionGameSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;
    /// Entries from the top and bottom come in at this |y|; from the sides at |y| up to kSideEntryY.
    static constexpr float kVerticalEntryY = 6.5f;
    static constexpr float kSideEntryY = 4.0f;
    /// The most a crossing drifts towards the middle line, units per second.
    static constexpr float kMaxDrift = 2.0f;
    /// Score texts of escaped minions stay within this |y|.
    static constexpr float kScoreTextY = 3.7f;

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<MinionGameSingleton> Instance;

    MinionGameAttribut minionAttribut;
    MinionGameParam currentDifficultParam;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// Where an object crossing at `baseSpeed` enters and how it moves: a side
    /// drawn from 0 (left), 1 (right), 2 (top) and 3 (bottom), then the place
    /// along that edge, then the drift.
    void GetSpeedAndPosition(float baseSpeed, engine::Vector2& speed, engine::Vector2& position);
    /// (x, y) held inside the band where score texts are readable.
    engine::Vector2 GetPositionWithLimit(float x, float y) const;

    float xSpawnLimitHorizontal() const { return _xSpawnLimitHorizontal; }
    float xSpawnLimitVertical() const { return _xSpawnLimitVertical; }
    float xSpawnLimitHorizontal2() const { return _xSpawnLimitHorizontal2; }

    /// Reads the tuning of `gameId`'s entry, checks it (each fault logged
    /// once) and falls back to the shipped default as ruled.
    static MinionGameAttribut LoadTuning(const std::string& gameId);

private:
    void MeasureEntryGeometry();
    int _random = 0;
    float _xSpawnLimitHorizontal = 0.0f;
    float _xSpawnLimitVertical = 0.0f;
    float _xSpawnLimitHorizontal2 = 0.0f;
};
