#pragma once
// The jewel-catch settings object: the tuning record read when the match
// starts, the current level's thunder values, the tray's slots, and the
// thunder strike on the tray with its stun and blinking immunity. It starts
// before the pool (whose jewels read their points from the tuning).
#include <vector>

#include "client/games/catch/CatchGameAttribut.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Routine.hpp"

namespace physics {
class Collider2D;
}
namespace render {
class Animation;
class SpriteRenderer;
}

class CatchGameSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;
    static constexpr const char* ANIM_SHAKE = "catchAnim_shakeCamera";
    static constexpr const char* TRIGGER_NEXT = "nextTrigger";

    enum class CLOUD_STATE { APPEAR = 0, PREPARE = 1, THUNDER = 2, DISAPPEAR = 3 };

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<CatchGameSingleton> Instance;

    // Scene settings.
    engine::Handle<engine::Transform> nampanTransform;
    std::vector<engine::Handle<render::SpriteRenderer>> perhiasanImage;
    engine::Handle<render::SpriteRenderer> jackpotImage;
    engine::Handle<physics::Collider2D> nampanColider;
    engine::Handle<render::Animation> animeGetar;
    engine::Handle<render::SpriteRenderer> avatarImage;
    std::string defaultAvatarSprite;
    engine::Handle<engine::GameObject> jewelParentNampan;
    engine::Handle<engine::GameObject> objectElectricCharacter;

    int petirHashAnim = 0;
    FoodCatchParam currentDifficultParam;
    CatchGameAttribut catchAttribut;
    CatchGameAnalytic catchAnalytic;
    bool onStun = false;

    CatchGameSingleton();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// A cloud's strike on the tray.
    void GiveStunEffect();
    /// Shows a caught jewel in the next tray slot (a ring of the last ones).
    void SetNormalJewelSpriteNampan(const std::string& sprite);
    void SetBonusJewelSpriteNampan(const std::string& sprite);
    /// The tray stops catching.
    void DisableCollider();

    bool onKebal() const { return _onKebal; }
    int kebalCounter() const { return _kebalCounter; }
    int kebalCounterMax() const { return _kebalCounterMax; }
    int nampanJewelIdx() const { return _nampanJewelIdx; }

    /// Reads the tuning of `gameId`'s entry, checks it (each fault logged
    /// once) and falls back to the shipped default as ruled.
    static CatchGameAttribut LoadTuning(const std::string& gameId);
    /// Blink steps of an immunity: its length over the step, in single
    /// precision, to the nearest whole number, halves to even.
    static int KebalSteps(float kebalDuration, float stepSeconds);

private:
    void LoadSettings();
    engine::Routine StunRoutine();
    engine::Color _kebalColor = engine::Color::white();
    bool _onKebal = false;
    int _nampanJewelIdx = 0;
    int _kebalCounter = 0;
    int _kebalCounterMax = 0;
    int _sizeSpriteJewelNampan = 0;
    float _animSetrumSpeed = 0.0f;
    engine::WaitForSeconds _waitSetrumImage{0.0f};  // one wait, reused by every blink step
};
