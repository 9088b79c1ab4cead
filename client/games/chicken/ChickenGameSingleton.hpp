#pragma once
// The chicken game's settings object: the tuning record read when the match
// starts, the current level's values and the walking velocities, the
// per-frame broadcast every chicken and boss joins, the sounds, and the giant
// chicken that a tapped ally calls (one at a time): it stomps into the bottom
// of the field, shakes the camera, stands for wumboChickenDuration seconds
// swallowing the taps on it, and slides away. It starts before the pool and
// builds the pool's enemy type table at the end of its start.
#include "client/games/chicken/ChickenGameAttribut.hpp"
#include "client/games/chicken/ChickenUpdateBroadcast.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector2.hpp"

namespace render {
class Animation;
}

class ChickenGameSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;
    static constexpr const char* ANIM_GEMPA = "gempaAnim";

    enum class CHICKEN_STATE { WALK = 0, MOVE = 1 };

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<ChickenGameSingleton> Instance;

    ChickenUpdateBroadcast updateChicken;
    // Scene settings.
    audio::AudioClipPtr clipEnemy;
    audio::AudioClipPtr clipAlly;
    audio::AudioClipPtr clipBoss;
    audio::AudioClipPtr clipStomp;
    audio::AudioClipPtr clipLost;
    engine::Handle<render::Animation> camAnim;
    engine::Handle<engine::Transform> chickenWumbo;

    engine::Vector2 speedChicken;
    engine::Vector2 speedBoss;
    ChickenGameAttribut chickenAttribut;
    ChickenDiffParam currentDifficultParam;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// Calls the giant chicken unless one is running.
    void SpawnWumboChicken();
    /// No giant chicken is running.
    bool doneWumbo() const { return _doneWumbo; }

    /// Reads the tuning of `gameId`'s entry, checks it (each fault logged
    /// once) and falls back to the shipped default as ruled.
    static ChickenGameAttribut LoadTuning(const std::string& gameId);

private:
    engine::Routine EnumWumboChicken();
    engine::Vector2 _wumboPos{};
    bool _doneWumbo = true;
};
