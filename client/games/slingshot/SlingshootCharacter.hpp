#pragma once
// The slingshot character: a body the player aims by dragging (at least 0.03
// of the screen, up to 0.2) and launches by releasing, away from the drag. The
// energy bar drains from the first aim on, except from a scoring contact to
// the next landing; an empty bar costs points and refills. The grade of a
// launch is fixed at its release by the energy left. The first contact of a
// launch with a monster (or, with the power-up, with a live platform) scores
// through the grade pop-up; monsters met while standing, obstacles and fire
// blasts cost points and make the character immune (blinking) until its next
// scoring contact.
#include "client/games/boxjump/JumpBoxScore.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector2.hpp"

#include <memory>
#include <string>

class BoxJumpEmoji;
class SlingshootGroundCheck;
namespace engine {
class Camera;
}
namespace physics {
class Rigidbody2D;
}
namespace render {
class Animation;
class Animator;
class SpriteRenderer;
struct AnimatorController;
}
namespace ui {
class Image;
class RectTransform;
}

class SlingshootCharacter : public engine::Component {
public:
    static constexpr const char* TRIGGER_ANIM = "triggerAnim";
    static constexpr const char* TRIGGER_IDLE = "triggerIddle";
    static constexpr const char* ANIM_SHAKE = "gempaAnim";
    static constexpr float kDragThreshold = 0.03f;  // viewport units before an aim starts
    static constexpr float kBarLength = 215.0f;      // energy bar units for a full bar
    static constexpr float kLandingSpeedSqr = 2.0f;
    static constexpr float kBlinkStep = 0.15f;
    static constexpr float kShakeSeconds = 0.5f;

    // Scene settings.
    engine::Handle<SlingshootGroundCheck> groundChecker;
    engine::Handle<engine::Transform> arrowDirection, arrowPower, arrowAim, avatarTransform;
    engine::Handle<ui::RectTransform> perfectPoint, coolPoint;
    engine::Handle<render::Animator> anime;
    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<ui::Image> energyFill;
    engine::Handle<render::SpriteRenderer> avatarSprite;
    engine::Handle<engine::GameObject> objCharging;
    engine::Handle<engine::GameObject> pow;
    engine::Handle<render::Animation> flashAnim;
    audio::AudioClipPtr shoot, dead, charging;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    /// One step of play: energy, landing, flight, then the first touch.
    void UpdateCharacter();
    /// A scoring contact at the world point (x, y).
    void ContactEvent(float x, float y);
    /// The sponsor's skin.
    void ReplaceAnimatorControler(std::shared_ptr<const render::AnimatorController> controller);
    /// Immunity, blinking until the next scoring contact.
    engine::Routine EnumOnAttacked(int unused = 0);
    engine::Routine EnumFlash();

    float energy() const { return _energy; }
    /// Sets the bar (held to 0..1).
    void SetEnergy(float value);
    bool isBegin() const { return _isBegin; }
    bool isPress() const { return _isPress; }
    bool isStanding() const { return _stayFlag; }
    bool isOnFly() const { return _isOnFly; }
    bool isImune() const { return _isImune; }
    bool decreasingEnergy() const { return _decreaseEnergy; }
    bool onContactEnemy() const { return _onContactEnemy; }
    JumpBoxScore energyCode() const { return static_cast<JumpBoxScore>(_energyCode); }
    float scalePower() const { return _scalePower; }
    engine::Vector2 beginPosition() const { return _beginPosition; }
    engine::Vector2 launchDirection() const { return _dir; }
    /// The impulse of the last release.
    engine::Vector2 lastImpulse() const { return _lastImpulse; }
    float avatarAlpha() const { return _clrAvatar.a; }

private:
    engine::Routine EnumStart();
    void UpdateEnergyAndFlight();
    void UpdateInput();
    void DragStep(engine::Vector2 pos);
    void Release();
    void Penalize(int amount);
    void ShowPow();
    void SetAvatarAlpha(float alpha);
    engine::Vector2 ViewportOf(engine::Vector2 screen) const;
    engine::Vector2 Position2D() const;

    engine::Color _clrAvatar = engine::Color::white();
    engine::Vector2 _beginPosition{}, _endPosition{}, _dir{}, _lastImpulse{};
    bool _isPress = false;
    bool _isBegin = false;
    bool _stayFlag = true;
    bool _decreaseEnergy = false;
    int _energyCode = 0;
    bool _onContactEnemy = false;
    float _maxDistance = 0.2f;
    float _distance = 0.0f;
    float _scalePower = 0.0f;
    float _forcePowerLimit = 420.0f;
    std::string _tntName = "obstacleTNT";
    bool _isOnFly = false;
    bool _isImune = false;
    float _energy = 1.0f;
    int _hashAnim = 0, _hashIdle = 0;
    engine::Handle<engine::Camera> _theCam;
    engine::WaitForSeconds _blinkWait{kBlinkStep};
    uint64_t _updaterHandle = 0;
};
