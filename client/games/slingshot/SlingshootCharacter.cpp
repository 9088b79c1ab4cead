/*
 * Turns drags into launches and judges what the character hits. After a one-second start,
 * UpdateCharacter runs from the shared updater: it drains energy, detects landings and reads the
 * first touch. A drag is anchored and aimed by DragStep and fired by Release, which also fixes the
 * grade from the energy left. A scoring hit goes to ContactEvent, which pays out by that grade,
 * while Penalize costs points and starts a blinking immunity. The flags _isPress, _stayFlag,
 * _isOnFly, _onContactEnemy and _isImune carry the state between these steps.
 */
#include "client/games/slingshot/SlingshootCharacter.hpp"

#include <cmath>

#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/slingshot/SlingshootGroundCheck.hpp"
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlingshootTemplates.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {
SlingshootSingleton* Settings() { return SlingshootSingleton::Instance.Get(); }
SlinsgshootPool* Pool() { return SlinsgshootPool::Instance.Get(); }
GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

/// The unit vector of `v`; zero for a zero vector, so no not-a-number reaches the world.
engine::Vector2 Unit(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 0.0f) return {};
    return {v.x / length, v.y / length};
}

// Counted from the right: (1, 0) gives 0, (0, 1) gives 90 and (0, -1) gives -90.
float Degrees(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }
} // namespace

void SlingshootCharacter::Awake() { SetEnergy(1.0f); }

void SlingshootCharacter::Start() { StartCoroutine(EnumStart()); }

engine::Routine SlingshootCharacter::EnumStart() {
    _hashAnim = render::Animator::StringToHash(TRIGGER_ANIM);
    _hashIdle = render::Animator::StringToHash(TRIGGER_IDLE);
    _theCam = engine::Camera::main();
    _blinkWait = engine::WaitForSeconds(kBlinkStep);
    co_await engine::WaitForSeconds(1.0f);
    if (SlingshootSingleton* settings = Settings()) {
        // The marker sits at the same share of the bar that Release compares with: a limit of 0.8
        // lies at 0.8 of kBarLength.
        if (perfectPoint) perfectPoint->anchoredPosition.x = settings->smashAttribut.perfectLimit * kBarLength;
        if (coolPoint) coolPoint->anchoredPosition.x = settings->smashAttribut.coolLimit * kBarLength;
        // The updater holds a handle instead of a raw pointer, so a call after this object is gone
        // does nothing.
        engine::Handle<SlingshootCharacter> self(this);
        _updaterHandle = settings->SlingshootUpdater.Add([self] {
            if (self) self->UpdateCharacter();
        });
    }
}

void SlingshootCharacter::OnDestroy() {
    if (SlingshootSingleton* settings = Settings(); settings && _updaterHandle) settings->SlingshootUpdater.Remove(_updaterHandle);
}

void SlingshootCharacter::SetEnergy(float value) {
    // Keeps energy in 0 to 1 and the bar in step with it; changing _energy directly would leave
    // the bar behind.
    _energy = engine::Mathf::Clamp01(value);
    if (energyFill) energyFill->SetFillAmount(_energy);
}

engine::Vector2 SlingshootCharacter::Position2D() const {
    const engine::Vector3 at = transform()->position();
    return {at.x, at.y};
}

// Floors let a rising character through: it is on its own layer until it
// starts to fall, then solid again (before the step, so it lands).
void SlingshootCharacter::FixedUpdate() {
    if (thisRbd && gameObject()->layer == slingshot::kLayerRising && thisRbd->velocity().y <= 0.0f)
        gameObject()->layer = slingshot::kLayerPlayer;
}

void SlingshootCharacter::UpdateCharacter() {
    // _isBegin is set by the first anchored drag, so energy does not drain before the player has
    // started.
    if (_isBegin) UpdateEnergyAndFlight();
    UpdateInput();
}

void SlingshootCharacter::UpdateEnergyAndFlight() {
    SlingshootSingleton* settings = Settings();
    if (!settings) return;
    if (_energy <= 0.0f) {
        Penalize(settings->smashAttribut.decreaseScoreZeroEnergy);
        // While the match runs the bar refills in the same frame, so one empty bar costs one
        // penalty.
        if (!GameManagerPVP::IsGameOver) SetEnergy(1.0f);
        if (GlobalScriptScene* global = Global()) global->PlayAudioSFX3(dead);
        return;
    }
    // Draining pauses after a scoring contact and resumes on landing or at the next anchored drag.
    // At an energySpeed of 0.1 a full bar lasts 10 seconds.
    if (_decreaseEnergy)
        SetEnergy(engine::Mathf::MoveTowards(_energy, 0.0f, settings->currentDifficultParam.energySpeed * engine::Time::deltaTime()));
    const engine::Vector2 velocity = thisRbd ? thisRbd->velocity() : engine::Vector2{};
    const float speedSqr = velocity.x * velocity.x + velocity.y * velocity.y;
    // Nearly still, on the ground and not yet marked as standing: _stayFlag makes this run once
    // per landing, until a release clears it.
    if (speedSqr <= kLandingSpeedSqr && !_stayFlag && groundChecker && groundChecker->IsGrounded) {
        _isOnFly = false;
        _stayFlag = true;
        _decreaseEnergy = true;
        if (anime) anime->SetTrigger(_hashIdle);
        if (avatarTransform) avatarTransform->localEulerAngles = {};
        settings->isLaunchAbility = false;
        const engine::Vector2 at = Position2D();
        if (SlinsgshootPool* pool = Pool()) pool->SpawnObjectPool(at.x, at.y, SlinsgshootPool::OBJ_ID_DUST_GROUND);
        // The camera goal only climbs here: landing at 3 asks for 5, and a goal already at 6
        // stays.
        if (settings->cameraDesPos.y < at.y + 2.0f) settings->cameraDesPos = {0.0f, at.y + 2.0f, -10.0f};
    } else if (!_stayFlag && avatarTransform) {
        // The upright pose counts as flying straight up: a velocity angle of 90 gives a turn of 0,
        // and flight to the right gives -90.
        avatarTransform->localEulerAngles = {0.0f, 0.0f, Degrees(velocity) - 90.0f};
    }
}

engine::Vector2 SlingshootCharacter::ViewportOf(engine::Vector2 screen) const {
    if (!_theCam) return {};
    // Viewport units run from 0 to 1 across the view, so drag lengths do not depend on the pixel
    // count of the screen.
    const engine::Vector3 viewport = _theCam->WorldToViewportPoint(_theCam->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    return {viewport.x, viewport.y};
}

void SlingshootCharacter::UpdateInput() {
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began: _beginPosition = ViewportOf(touch.position); break;
    case engine::TouchPhase::Moved: DragStep(ViewportOf(touch.position)); break;
    case engine::TouchPhase::Ended:
        if (_isPress && _energy > 0.0f && !GameManagerPVP::IsGameOver) {
            Release();
            _stayFlag = false;
            if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(shoot);
            if (anime) anime->SetTrigger(_hashAnim);
            const engine::Vector2 at = Position2D();
            if (SlinsgshootPool* pool = Pool()) pool->SpawnObjectPool(at.x, at.y, SlinsgshootPool::OBJ_ID_DUST_GROUND);
        }
        break;
    default: break;
    }
}

// Works in two stages: passing the threshold while standing anchors the aim, and later moves,
// measured from the new anchor, set direction and power. A move that ends closer than the
// threshold leaves the last aim unchanged.
void SlingshootCharacter::DragStep(engine::Vector2 pos) {
    const engine::Vector2 fromAnchor{pos.x - _beginPosition.x, pos.y - _beginPosition.y};
    _distance = std::sqrt(fromAnchor.x * fromAnchor.x + fromAnchor.y * fromAnchor.y);
    if (_distance < kDragThreshold) return;
    if (_isPress) {
        if (_distance > _maxDistance) {
            const engine::Vector2 unit = Unit(fromAnchor);
            // Beyond the limit the end point is pulled back onto the circle: with a limit of 0.3,
            // a drag of 0.6 ends at 0.3 and gives full power 1.
            _endPosition = {_beginPosition.x + unit.x * _maxDistance, _beginPosition.y + unit.y * _maxDistance};
            _distance = _maxDistance;
        } else {
            _endPosition = pos;
        }
        // Points from the finger back to the anchor, so pulling down aims up.
        const engine::Vector2 aim{_beginPosition.x - _endPosition.x, _beginPosition.y - _endPosition.y};
        _scalePower = _distance / _maxDistance;
        if (arrowDirection) arrowDirection->localEulerAngles = {0.0f, 0.0f, Degrees(aim)};
        if (arrowPower) arrowPower->localScale = {1.0f, _scalePower, 1.0f};
        if (arrowAim) arrowAim->localPosition = {_scalePower, 0.0f, 0.0f};
    } else if (_stayFlag) {
        // The drag so far only passed the threshold: the aim is anchored here.
        _isBegin = true;
        _beginPosition = pos;
        _distance = 0.0f;
        _scalePower = 0.0f;
        // Begin and end coincide, so releasing without a further drag gives a zero direction and
        // no impulse.
        _endPosition = _beginPosition;
        if (thisRbd) thisRbd->SetVelocity({});
        // Arms collisions for the coming launch; after a contact OnCollisionEnter2D ignores them
        // until this is cleared.
        _onContactEnemy = false;
        if (GlobalScriptScene* global = Global()) global->PlayAudioSFX1(charging);
        _decreaseEnergy = true;
        if (objCharging) objCharging->SetActive(true);
        if (anime) anime->SetTrigger(_hashAnim);
        _isPress = true;
        if (arrowPower) arrowPower->localScale = {1.0f, 0.0f, 1.0f};
        if (arrowAim) arrowAim->localPosition = {};
        if (arrowDirection) {
            arrowDirection->localEulerAngles = {};
            arrowDirection->gameObject()->SetActive(true);
        }
    }
}

void SlingshootCharacter::Release() {
    if (arrowDirection) arrowDirection->gameObject()->SetActive(false);
    if (objCharging) objCharging->SetActive(false);
    _isOnFly = true;
    _isPress = false;
    SlingshootSingleton* settings = Settings();
    // The ability is sampled at launch and holds for the whole flight, until the landing clears
    // it.
    if (settings) settings->isLaunchAbility = AbilityManager::IsActiveAbility;
    _dir = Unit({_beginPosition.x - _endPosition.x, _beginPosition.y - _endPosition.y});
    const float force = settings ? settings->smashAttribut.forcePower : 0.0f;
    // A force of 10 at half pull gives 5, unless _forcePowerLimit is lower.
    const float strength = engine::Mathf::Clamp(force * _scalePower, 0.0f, _forcePowerLimit);
    _lastImpulse = {_dir.x * strength, _dir.y * strength};
    if (thisRbd) {
        // Only an upward shot passes through floors; a flat or downward one stays solid.
        if (_lastImpulse.y > 0.0f) gameObject()->layer = slingshot::kLayerRising;
        thisRbd->AddForce(_lastImpulse, physics::ForceMode2D::Impulse);
    }
    const float limitPerfect = settings ? settings->smashAttribut.perfectLimit : 0.0f;
    const float limitCool = settings ? settings->smashAttribut.coolLimit : 0.0f;
    // Graded at launch, because ContactEvent refills the energy before it reads the grade. With
    // limits 0.8 and 0.5, energy 0.6 is COOL.
    if (_energy >= limitPerfect) _energyCode = static_cast<int>(JumpBoxScore::PERFECT);
    else if (_energy >= limitCool) _energyCode = static_cast<int>(JumpBoxScore::COOL);
    else _energyCode = static_cast<int>(JumpBoxScore::GOOD);
}

void SlingshootCharacter::Penalize(int amount) {
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) score->DecreaseScore(amount, Position2D(), true);
    // Starts the immunity too, which is not timed and lasts until ContactEvent clears it.
    StartCoroutine(EnumOnAttacked());
}

void SlingshootCharacter::ShowPow() {
    if (!pow) return;
    const engine::Vector3 at = transform()->position();
    pow->transform()->SetPosition({at.x, at.y, 0.0f});
    pow->SetActive(true);
}

void SlingshootCharacter::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_onContactEnemy || GameManagerPVP::IsGameOver || !collision.collider) return;
    const physics::Collider2D* other = collision.collider;
    SlingshootSingleton* settings = Settings();
    if (other->CompareTag(CONSTANT_VARIABLE::TAG_ENEMY)) {
        // In flight or immune the character beats the monster; standing unprotected it pays the
        // penalty.
        if (_isOnFly || _isImune) {
            auto* monster = collision.gameObject ? collision.gameObject->GetComponent<SlingshootMonster>() : nullptr;
            if (!monster && collision.rigidbody) monster = collision.rigidbody->gameObject()->GetComponent<SlingshootMonster>();
            // Read before OnContactPlayer, so the score shows where the monster was hit whatever
            // that call does to it.
            const engine::Vector3 at = monster ? monster->transform()->position() : other->transform()->position();
            if (monster) monster->OnContactPlayer();
            ContactEvent(at.x, at.y);
        } else if (settings) {
            Penalize(settings->smashAttribut.decreaseScoreEnemy);
            ShowPow();
            if (GlobalScriptScene* global = Global()) global->PlayAudioSFX3(dead);
        }
        return;
    }
    const bool platformPart = other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND) || other->CompareTag(CONSTANT_VARIABLE::TAG_BOX) ||
                              other->CompareTag(CONSTANT_VARIABLE::TAG_ROOF);
    // Platform parts score only while the launch ability of this flight is on.
    if (platformPart && settings && settings->isLaunchAbility) {
        const engine::Vector3 at = other->transform()->position();
        ContactEvent(at.x, at.y);
        if (TemporaryData::useEffectGameScore)
            if (SlinsgshootPool* pool = Pool()) {
                const engine::Vector2 self = Position2D();
                pool->SpawnObjectPool(self.x, self.y, SlinsgshootPool::OBJ_ID_ICE_EXPLODE);
            }
    }
}

void SlingshootCharacter::OnTriggerEnter2D(physics::Collider2D* other) {
    if (!other || !other->CompareTag(CONSTANT_VARIABLE::TAG_FOOD)) return;
    SlingshootSingleton* settings = Settings();
    if (!settings || GameManagerPVP::IsGameOver || settings->isLaunchAbility || _isImune) return;
    const std::string& name = other->gameObject()->name;
    const SmashManGameAttribut& tuning = settings->smashAttribut;
    // The hazard is told by object name; SlingshootBom writes the fire or virus name on its blast
    // area when it is enabled.
    if (name == _tntName) {
        Penalize(tuning.decreaseScoreObstacle);
        const engine::Vector2 at = Position2D();
        if (SlinsgshootPool* pool = Pool()) pool->SpawnObjectPool(at.x, at.y, SlinsgshootPool::OBJ_ID_BOMB_EFFECT);
        StartCoroutine(EnumFlash());
    } else if (name == settings->bomFireName) {
        Penalize(tuning.decreaseScoreBomb);
        StartCoroutine(EnumFlash());
    } else if (name == settings->bomVirusName) {
        // The virus costs no points here; it splashes over the view at the camera's height.
        const float cameraY = settings->cameraTransform ? settings->cameraTransform->position().y : 0.0f;
        if (SlinsgshootPool* pool = Pool()) pool->SpawnObjectPool(0.0f, cameraY, SlinsgshootPool::OBJ_ID_VIRUS_SPLASH);
    } else {
        Penalize(tuning.decreaseScoreObstacle);
        ShowPow();
        if (GlobalScriptScene* global = Global()) global->PlayAudioSFX3(dead);
    }
}

void SlingshootCharacter::ContactEvent(float x, float y) {
    // These changes come before the null checks below, so they are made even when no score can be
    // shown. Clearing _isImune also ends the blinking in EnumOnAttacked.
    _isImune = false;
    _decreaseEnergy = false;
    _onContactEnemy = true;
    SetEnergy(1.0f);
    SlinsgshootPool* pool = Pool();
    const SlingshootSingleton* settings = Settings();
    if (!pool || !settings) return;
    const SmashManGameAttribut& tuning = settings->smashAttribut;
    const JumpBoxScore grade = energyCode();
    const int points = grade == JumpBoxScore::PERFECT ? tuning.perfectScore
                       : grade == JumpBoxScore::COOL  ? tuning.coolScore
                                                      : tuning.goodScore;
    if (BoxJumpEmoji* emoji = pool->SpawnScoreEmoji()) {
        emoji->ShowEmoji(grade, {x, y}, points);
        pool->scoreEmojiPool.push(emoji);
    }
    if (grade == JumpBoxScore::PERFECT)
        if (GlobalScriptScene* global = Global()) {
            const GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
            const int combo = score ? score->GetComboCounter() : 0;
            // The last argument rises by 0.1 per combo step: a combo of 1 gives 1.0 and 6 gives
            // 1.5.
            global->PlayAudioSFX4(pool->clipPerfect, static_cast<float>(combo + 9) / 10.0f);
        }
}

void SlingshootCharacter::ReplaceAnimatorControler(std::shared_ptr<const render::AnimatorController> controller) {
    if (anime) anime->SetController(std::move(controller));
}

void SlingshootCharacter::SetAvatarAlpha(float alpha) {
    _clrAvatar.a = alpha;
    if (avatarSprite) avatarSprite->color = _clrAvatar;
}

engine::Routine SlingshootCharacter::EnumOnAttacked(int) {
    _isImune = true;
    int counter = 1;
    while (true) {
        SetAvatarAlpha(counter % 2 == 1 ? 0.5f : 1.0f);
        co_await _blinkWait;
        ++counter;
        // Checked after the wait, so blinking ends up to one step after immunity does; the alpha
        // is restored because the last step may have been the faint one.
        if (!_isImune) {
            SetAvatarAlpha(1.0f);
            co_return;
        }
    }
}

engine::Routine SlingshootCharacter::EnumFlash() {
    if (!flashAnim) co_return;
    flashAnim->SetEnabled(true);
    flashAnim->Play(ANIM_SHAKE);
    co_await engine::WaitForSeconds(kShakeSeconds);
    // Tested again because the handle may have become empty during the wait.
    if (flashAnim) flashAnim->SetEnabled(false);
}
