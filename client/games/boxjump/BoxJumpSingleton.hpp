#pragma once
// The box-jump settings object: the tuning record read when the match starts,
// the current level's values, the stack (its count and the height of the
// next box), the grading of a landing and the camera shake. It starts before
// the pool manager, whose spawns read the tuning.
#include "client/games/boxjump/JumpBoxGameAttribut.hpp"
#include "client/games/boxjump/JumpBoxScore.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector2.hpp"

class BoxJumpDahan;
class BoxJumpEmoji;
namespace render {
class Animation;
}

class BoxJumpSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;
    static constexpr const char* ANIM_SHAKE = "gempaAnim";
    static constexpr float kFirstBoxY = -4.47f;
    static constexpr float kStackStep = 0.75f;  // one box's height
    static constexpr double kPerfectBound = 0.01;
    static constexpr double kCoolBound = 0.15;

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<BoxJumpSingleton> Instance;

    // Scene settings.
    engine::Handle<BoxJumpDahan> dahanManager;
    engine::Handle<engine::Transform> cameraTransform;
    engine::Handle<engine::Transform> characterTransform;
    engine::Handle<engine::Transform> boxMoveParent;
    engine::Handle<render::Animation> cameraAnim;

    bool isRightBox = false;
    JumpBoxGameParam currentDifficultParam;
    JumpBoxGameAttribut jumpBoxAttribut;
    int stackCount = 0;
    float boxYPosition = kFirstBoxY;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// Grades a landing at squared distance `distance` from the box's end
    /// point, raises the stack and brings the next box.
    void OnBoxCollisionEvent(float distance, engine::Vector2 pos);
    /// The camera shake; a running one is neither restarted nor lengthened.
    engine::Routine EnumActiveFlash();
    void ActiveFlash();
    /// The end: hazards and sliding boxes hidden, the jackpot display off.
    void DisableEffect();
    void DeactiveAllMoveBox();

    /// Reads the tuning of `gameId`'s entry, checks it (each fault logged
    /// once) and falls back to the shipped default as ruled.
    static JumpBoxGameAttribut LoadTuning(const std::string& gameId);
    /// The grade of a squared distance, compared in double precision.
    static JumpBoxScore Grade(float distance);

    /// The pop-up of the last landing.
    BoxJumpEmoji* lastEmoji() const;

private:
    engine::Handle<engine::Transform> _trTemp;
    engine::Handle<BoxJumpEmoji> _emoji;
};
