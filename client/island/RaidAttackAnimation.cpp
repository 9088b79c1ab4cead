/*
 * Moves, bursts and hides the shot of a raid by following the animator's state. Controller gives
 * each shot clip one event at the end of the flight; Update places the ball from the time spent in
 * the state, and the event calls Hit or Blocked. The target is not stored: TargetIndex reads it
 * from the state's name, so it must keep the same form as ShotState.
 */
#include "client/island/RaidAttackAnimation.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/AnimatorController.hpp"

namespace {
constexpr const char* kShotPrefix = "CanonAtk";
constexpr float kShotSeconds = 2.0f;  // flight, burst, and a moment to see it
} // namespace

std::string RaidAttackAnimation::ShotState(int index) { return kShotPrefix + std::to_string(index + 1); }

std::shared_ptr<const render::AnimatorController> RaidAttackAnimation::Controller() {
    // Built on the first call and shared by later ones, hence const.
    static const auto controller = [] {
        render::AnimatorController c{.name = "raidAttack", .defaultState = kIdle};
        c.states.push_back({.name = kIdle, .clip = {.name = "raidIdle", .loop = true}});
        const auto shot = [&c](std::string state, const char* event) {
            c.states.push_back({.name = state, .clip = {.name = "raid" + state, .length = kShotSeconds,
                                                        .events = {{kFlightSeconds, event}}}});
            c.transitions.push_back({.from = state, .to = kIdle, .exitTime = 1.0f});
        };
        for (int i = 0; i < 5; ++i) shot(ShotState(i), kHitEvent);
        shot(kBlocked, kBlockedEvent);
        return std::make_shared<const render::AnimatorController>(std::move(c));
    }();
    return controller;
}

RaidAttackAnimation::RaidAttackAnimation() {
    DefineInvokable(kHitEvent, [this] { Hit(); });
    DefineInvokable(kBlockedEvent, [this] { Blocked(); });
}

int RaidAttackAnimation::TargetIndex() const {
    const render::Animator* a = animator.Get();
    if (!a) return -1;
    const std::string& state = a->currentStateName();
    // CanonAtk3 leaves 3 after the prefix, which gives index 2. The blocked state begins with the
    // same prefix and is therefore ruled out by its full name.
    if (state.rfind(kShotPrefix, 0) != 0 || state == kBlocked) return -1;
    const int index = std::atoi(state.c_str() + std::char_traits<char>::length(kShotPrefix)) - 1;
    return index >= 0 && index < 5 ? index : -1;
}

engine::Vector3 RaidAttackAnimation::TargetPosition() const {
    const int index = TargetIndex();
    if (index >= 0 && buildings[index]) return buildings[index]->position();
    return shieldPosition;
}

void RaidAttackAnimation::Update() {
    const render::Animator* a = animator.Get();
    const bool shooting = a && (TargetIndex() >= 0 || a->IsInState(kBlocked));
    if (!shooting) {
        if (cannonBall) cannonBall->gameObject()->SetActive(false);
        if (explosion) explosion->SetActive(false);
        if (shieldGlow) shieldGlow->SetActive(false);
        return;
    }
    engine::Transform* ball = cannonBall.Get();
    if (!ball) return;
    const float t = std::clamp(a->stateTime() / kFlightSeconds, 0.0f, 1.0f);
    ball->gameObject()->SetActive(t < 1.0f);
    engine::Vector3 at = engine::Vector3::Lerp(shipPosition, TargetPosition(), t);
    // A parabola that is 0 at both ends and arcHeight in the middle: with arcHeight 2, t = 0.25
    // adds 1.5 and t = 0.5 adds 2.
    at.y += 4.0f * arcHeight * t * (1.0f - t);
    ball->SetPosition(at);
}

// The burst stays visible until Update finds the animator out of the shot states.
void RaidAttackAnimation::Hit() {
    if (!explosion) return;
    explosion->transform()->SetPosition(TargetPosition());
    explosion->SetActive(true);
}

void RaidAttackAnimation::Blocked() {
    if (shieldGlow) shieldGlow->SetActive(true);
}
