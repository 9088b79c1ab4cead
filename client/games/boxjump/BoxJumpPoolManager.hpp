#pragma once
// The box-jump pool manager: every reusable object of the game (boxes, TNT
// boxes, buildings, hazards, star bubbles, grade pop-ups, the five pooled
// effects), the art arrays and the clips, and the spawning of boxes,
// buildings, hazards and bubbles. Each taker takes the first object of its
// queue, or makes one from the template only when the queue is empty; the
// object returns to the queue when it ends. Nothing is destroyed in a match.
#include <string>
#include <vector>

#include "client/games/boxjump/BoxJumpQueue.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class BoxJumpBuilding;
class BoxJumpEmoji;
class BoxJumpIceCream;
class BoxJumpMovement;
class BoxJumpObstacle;
class BoxJumpStarBubble;
class BoxJumpTNT;

class BoxJumpPoolManager : public engine::Component {
public:
    /// After the settings object, which loads the tuning.
    static constexpr int executionOrder = -10;
    static constexpr int OBJ_ID_BOM = 1, OBJ_ID_POW = 2, OBJ_ID_DUST = 3, OBJ_ID_POFF = 4, OBJ_ID_PERFECT = 5;
    static constexpr const char* MTD_SPAWN_BOX = "DoSpawnBox";
    static constexpr float _xSpawnPos35 = 3.5f;
    static constexpr float kBuildingStep = 10.2f;
    static constexpr float kHazardOffset = 7.0f;  // above or below the camera

    static inline engine::Handle<BoxJumpPoolManager> Instance;

    // Scene settings.
    std::vector<std::string> buildingSprite;
    engine::Handle<engine::Transform> obstacleParent;
    std::vector<std::string> normalSpriteMinion, brokenSpriteMinion;
    std::vector<std::string> rocketSprite;
    std::string normalJackpotBoxSprite, brokenJackpotBoxSprite;
    engine::Handle<engine::Transform> brandAds;
    engine::Prefab prefabPowEffect, prefabBomEffect, prefabBoxPoof, prefabPerfectEffect, prefabDustBox;
    engine::Prefab prefabScoreEmoji;
    engine::Prefab prefabBubbleJackpot, prefabBoxTNT, prefabBoxMinion, prefabBuilding, prefabObstacleIce, prefabObstacleRocket;
    audio::AudioClipPtr clipBomb, clipDrop, clipEsKrim, clipJump, clipPerfect, clipRoket, clipShield, clipTonjok;

    BoxJumpQueue<BoxJumpEmoji> scoreEmojiPool;
    BoxJumpQueue<BoxJumpStarBubble> jackpotBubblePool;
    BoxJumpQueue<BoxJumpTNT> boxTNTPool;
    BoxJumpQueue<BoxJumpMovement> boxMinionPool;
    BoxJumpQueue<BoxJumpBuilding> buildingPool;
    BoxJumpQueue<BoxJumpIceCream> obstacleIcePool;
    BoxJumpQueue<BoxJumpObstacle> obstacleRocketPool;

    BoxJumpPoolManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Chooses the side and height of the next box, launches it now, within a
    /// second or after the miss delay, and gives a hazard and a bubble their chance.
    void SpawnBox(bool useForceDelaySpawn);
    /// Launches a box or a TNT box at the chosen start point.
    void DoSpawnBox();
    /// -1 (the jackpot art) in jackpot mode, else a random art index.
    int GetSpriteIndex();
    const std::string& GetSpriteBox(bool isNormal, int idx) const;
    /// An effect of `objID` shown at `pos` (one more is made when its queue is empty).
    void SpawnObjectPool(engine::Vector2 pos, int objID);
    BoxJumpEmoji* SpawnScoreEmoji();
    /// A building 10.2 above `pos`, and the branches with it.
    void SpawnNextBuilding(engine::Vector2 pos);
    /// The sponsor's art on the billboards, when the scene's placement has one.
    void InitialBrandSprite();
    void SpawnObstacle(float yPos, engine::Vector3 target);
    void SpawnBubbleJackpot(float yPos);
    const std::string& GetRocketSprite();

    const std::string& brandAdsSprite() const { return _brandAdsSprite; }
    float xSpawnPos40() const { return _xSpawnPos40; }
    engine::Vector2 spawnPosBox() const { return _spawnPosBox; }
    float lastSpeed() const { return _speed; }
    /// Objects made so far (the pre-fill included), for tests and the benchmark.
    int objectsCreated() const { return _objectsCreated; }

private:
    template <class T>
    T* Make(const engine::Prefab& prefab, engine::Transform* parent);
    void MakeEffect(int objID);
    BoxJumpBuilding* MakeBuilding();
    float CameraY() const;

    engine::Handle<engine::Transform> _poolParent;
    std::string _brandAdsSprite;
    int _random = 0;
    int _random2 = 0;
    float _xSpawnPos40 = 0.0f;
    float _speed = 0.0f;
    engine::Vector2 _spawnPos{};
    engine::Vector2 _spawnPosBox{};
    int _objectsCreated = 0;
    bool _warnedObstacleSpeed = false;
};
