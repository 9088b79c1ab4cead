#pragma once
// The slingshot settings object: the tuning record read when the match
// starts, the current level's parameters, the shared names, layers, tints and
// animator ids, the camera's target, and the switch of every live platform to
// and from its boss around the jackpot. It starts before the pool, whose
// platform ring waits for isDoneInitialScorePVP.
#include <string>

#include "client/games/slingshot/SmashManGameAttribut.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/physics/PhysicsMaterial2D.hpp"

namespace render {
class SpriteRenderer;
}

class SlingshootSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;
    static constexpr float kJackpotSwitchWait = 0.3f;  // game seconds before the bosses come

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<SlingshootSingleton> Instance;

    /// The game's per-frame hook, run by the manager in each frame of play.
    VoidDelegateNoparam SlingshootUpdater;

    // Scene settings.
    engine::Handle<engine::Transform> cameraTransform;
    physics::PhysicsMaterial2D bounceMatt{.friction = 0.0f, .bounciness = 0.6f};
    physics::PhysicsMaterial2D zeroFricMatt{.friction = 0.0f, .bounciness = 0.0f};
    engine::Handle<render::SpriteRenderer> brandSpriteMain;

    std::string bomFireName, bomVirusName;
    bool isLaunchAbility = false;
    bool isDoneInitialScorePVP = false;
    int layerPassive = 0, layerEnemy = 0, layerItem = 0;
    std::string deactiveMethod, changeLayerMethod, nonactObstacleMethod;
    int hashAnimWalk = 0, hashAnimJump = 0, hashAnimSpeed = 0;
    engine::Color normalColor = engine::Color::white();
    engine::Color transColor{1.0f, 1.0f, 1.0f, 0.5f};
    engine::Vector3 cameraDesPos{0.0f, 0.0f, -10.0f};
    SmashManGameParam currentDifficultParam;
    SmashManGameAttribut smashAttribut;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// To the bosses (after the wait, while the jackpot lasts and the match
    /// goes on) or back from them (at once), on every platform in ring order.
    engine::Routine EnumSwichPlatformJackpot(bool change2Boss);
    /// The sponsor's main picture on the background sign and every platform.
    void InitialBrandSprite();

    /// Reads the tuning of `gameId`'s entry, checks it (each fault logged
    /// once) and falls back to the shipped default as ruled.
    static SmashManGameAttribut LoadTuning(const std::string& gameId);

private:
    engine::WaitForSeconds _jackpotWait{kJackpotSwitchWait};
};
