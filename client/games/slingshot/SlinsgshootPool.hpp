#pragma once
// The slingshot pool: the ring of ten platforms (one placed 3.3 above the last
// each time a platform is cleared, reused wherever it stands), the game's
// clips, pictures and monster sprite sets, and its pools of effects, grade
// pop-ups and jackpot stars. A queue that runs dry makes one more object from
// its template; nothing is destroyed in a match.
#include <array>
#include <memory>
#include <string>

#include "client/assets/MatchIdentity.hpp"
#include "client/games/boxjump/BoxJumpQueue.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Routine.hpp"

class BoxJumpEmoji;
class SlingshootPlatform;
class SlingshootStar;

class SlinsgshootPool : public engine::Component {
public:
    /// After the settings object, which loads the tuning.
    static constexpr int executionOrder = -10;
    static constexpr int platformSize = 10;
    static constexpr int OBJ_ID_BOMB_EFFECT = 1, OBJ_ID_VIRUS_SPLASH = 2, OBJ_ID_VIRUS_EFFECT = 3, OBJ_ID_HIT_EFFECT = 4,
                         OBJ_ID_ICE_EXPLODE = 5, OBJ_ID_DUST_GROUND = 6;
    static constexpr float kFirstPlatformY = -4.5f;  // the ground below the first platform
    static constexpr float kGroundGap = 3.3f;

    static inline engine::Handle<SlinsgshootPool> Instance;

    // Scene settings.
    audio::AudioClipPtr clipDamage, clipBeku, clipPerfect, clipBom, clipVirus, clipDestroyItem;
    std::string obsPendulumNormal, obsPendulumFrezze, obsTNTNormal, obsTNTFrezze, obsDuriNormal, obsDuriFrezze;
    std::string platformNormal, platformFrezze, bomApi, bomVirus;
    std::shared_ptr<const MatchIdentity> monsGroundSprites, monsJumpSprites, monsFlySprites;
    engine::Prefab prefabPlatform, prefabStar, prefabScoreEmoji;
    /// By effect id 1 to 6 (entry 0 unused).
    std::array<engine::Prefab, 7> prefabEffects;

    std::array<engine::Handle<SlingshootPlatform>, platformSize> thePlatforms;
    BoxJumpQueue<SlingshootStar> bubbleJackpotPool;
    BoxJumpQueue<BoxJumpEmoji> scoreEmojiPool;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Places the next ring entry 3.3 above the last placed platform.
    void SpawnNextPlatform();
    /// Shows a pooled effect of `id` at (x, y).
    void SpawnObjectPool(float x, float y, int id);
    /// A grade pop-up; the caller puts it back into scoreEmojiPool.
    BoxJumpEmoji* SpawnScoreEmoji();
    void SpawnBomEffect(bool isVirus, float x, float y);
    /// Releases the current level's number of jackpot stars at (x, y).
    void SpawnBrustStars(float x, float y);
    /// The screen-covering splash at the camera (the character shows it itself).
    void SpawnSplashVirus(float x, float y);

    /// A sprite set's fault ("no walk frames"...), or "" when it serves.
    static std::string SpriteSetProblem(const std::shared_ptr<const MatchIdentity>& set);

    int idxPlatformSpawn() const { return _idxPlatformSpawn; }
    float crrPlatformY() const { return _crrPlatformY; }
    /// Objects made so far (the pre-fill included), for tests and the benchmark.
    int objectsCreated() const { return _objectsCreated; }

private:
    engine::Routine EnumStart();
    engine::GameObject* Make(const engine::Prefab& prefab);
    void MakeEffect(int id);
    SlingshootStar* MakeStar();
    void ReportSpriteSets() const;

    engine::Handle<engine::Transform> _poolParent;
    int _idxPlatformSpawn = 0;
    float _crrPlatformY = kFirstPlatformY;
    float _groundGap = kGroundGap;
    int _objectsCreated = 0;
};
