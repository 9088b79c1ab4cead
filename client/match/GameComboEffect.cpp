/*
 * Places a set of ready-made effect objects for the screen, then switches them on and off by
 * request. InitialPosition has one layout for portrait and one for landscape, both measured from
 * the camera's upper right corner and the given height. The spawn methods create nothing: they
 * activate objects already in the scene, and empty handles are skipped throughout. Waves build on
 * one another, while the falling stars share a rotating index.
 */
#include "client/match/GameComboEffect.hpp"

#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/ParticleSystem.hpp"

using engine::Vector3;

namespace {

// Show and Hide act only on a real change of state, so repeated calls for the same wave leave a
// visible parent alone.
void Show(const engine::Handle<engine::GameObject>& object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void Hide(const engine::Handle<engine::GameObject>& object) {
    if (object && object->activeSelf()) object->SetActive(false);
}

void Scale(const engine::Handle<engine::Transform>& t, Vector3 scale) {
    if (t) t->localScale = scale;
}

engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->transform() : nullptr;
}

} // namespace

// The star count is taken once, so fallStarEffect has to be filled before Awake.
void GameComboEffect::Awake() { _fallStarSize = static_cast<int>(fallStarEffect.size()); }

void GameComboEffect::InitialPosition(float baseY) {
    engine::Camera* camera = engine::Camera::main();
    // Viewport point (1, 1) is the upper right corner; with no camera, the zero vector puts the
    // edges at the centre.
    const Vector3 corner = camera ? camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}) : Vector3{};
    const float a = corner.x;
    const float b = corner.y;
    // The parents move to the screen edges, not the bubbles, so each bubble keeps its own offset
    // from the edge.
    if (starBubble1 && starBubble1->parent()) starBubble1->parent()->localPosition = {a, 0, 0};
    if (starBubble2 && starBubble2->parent()) starBubble2->parent()->localPosition = {-a, 0, 0};
    // Wave 1 sits at the bottom edge and wave 2 sits 0.2 below the top: with b = 5 they land at -5
    // and 4.8.
    if (engine::Transform* w1 = TransformOf(wave1Parent)) w1->localPosition = {0, -b, 0};
    if (engine::Transform* w2 = TransformOf(wave2Parent)) w2->localPosition = {0, b - 0.2f, 0};

    if (TemporaryData::eventPropertyOnScore.isPortrait) {
        for (const auto& grade : comboGradeEffect) {
            if (!grade) continue;
            grade->transform()->localScale = {3.5f, 3.5f, 3.5f};
            grade->transform()->SetPosition({0, baseY - 0.5f, 0});
        }
        for (const auto& star : fallStarEffect) {
            if (!star) continue;
            star->transform()->localScale = {0.19f, 0.19f, 1.67f};
            star->transform()->SetPosition({0, baseY - 0.9f, 0});
        }
        // Portrait ends here, so the wave lights, circles and bubbles keep the sizes they were
        // built with.
        return;
    }
    for (engine::Transform* t : {TransformOf(wave3Circle1), TransformOf(wave3Circle2)})
        if (t) t->localScale = {2, 2, 2};
    Scale(starBubble1, {2, 2, 2});
    Scale(starBubble2, {2, 2, 2});
    // The bubbles move 0.6 inwards from their edges, the first to the left and the second to the
    // right; their height is kept.
    if (starBubble1) starBubble1->localPosition = {-0.6f, starBubble1->localPosition.y, 0};
    if (starBubble2) starBubble2->localPosition = {0.6f, starBubble2->localPosition.y, 0};
    Scale(wave1Light, {12.36f, -4.4f, 1});
    if (wave1Light) wave1Light->localPosition = {0, 2.3f, 0};
    Scale(wave1Star, {2, 2, 1});
    if (engine::Transform* c = TransformOf(wave1Circle)) c->localScale = {2, 2, 1};
    Scale(wave2Light, {12.36f, 4.4f, 1});
    if (wave2Light) wave2Light->localPosition = {0, -2.3f, 0};
    // The negative height flips the star of the upper wave, mirroring the lower one, as the
    // opposite signs of the two lights do.
    Scale(wave2Star, {2, -2, 1});
    if (engine::Transform* c = TransformOf(wave2Circle)) c->localScale = {2, 2, 1};
    for (const auto& grade : comboGradeEffect) {
        if (!grade) continue;
        grade->transform()->localScale = {6, 6, 6};
        grade->transform()->SetPosition({0, baseY, 0});
    }
    for (const auto& star : fallStarEffect) {
        if (!star) continue;
        star->transform()->localScale = {0.2f, 0.2f, 0.2f};
        star->transform()->SetPosition({0, baseY - 0.4f, 0});
        // The search includes inactive children, because a star may still be switched off while
        // the layout is made.
        if (auto* particles = star->GetComponentInChildren<render::ParticleSystem>(true))
            particles->startSize = render::MinMaxCurve(8.0f, 10.0f);
    }
}

void GameComboEffect::SpawnComboGrade(int index) {
    if (index < 0 || index >= static_cast<int>(comboGradeEffect.size())) return;
    if (const auto& grade = comboGradeEffect[static_cast<size_t>(index)]) grade->SetActive(true);
}

void GameComboEffect::SpawnFallStar() {
    // A count of zero must return here, or the modulo below would divide by zero; the second test
    // covers a list that has become shorter since Awake.
    if (_fallStarSize <= 0 || _fallStarIdx >= static_cast<int>(fallStarEffect.size())) return;
    if (const auto& star = fallStarEffect[static_cast<size_t>(_fallStarIdx)]) star->SetActive(true);
    // Three stars are used in the order 0, 1, 2, 0; an empty entry still takes its turn.
    _fallStarIdx = (_fallStarIdx + 1) % _fallStarSize;
}

void GameComboEffect::SpawnWaveCombo(int wave) {
    if (!TemporaryData::useEffectGameScore) return;
    switch (wave) {
    case 1:
        Show(wave1Parent);
        if (wave1Circle) wave1Circle->SetActive(true);
        break;
    // A higher wave also shows the lower ones, so a combo that jumps straight to wave 2 or 3 still
    // gets the full picture.
    case 2:
        Show(wave1Parent);
        Show(wave2Parent);
        if (wave2Circle) wave2Circle->SetActive(true);
        break;
    case 3:
        Show(wave1Parent);
        Show(wave2Parent);
        Show(wave3Parent);
        if (wave3Circle1) wave3Circle1->SetActive(true);
        if (wave3Circle2) wave3Circle2->SetActive(true);
        break;
    default: break;
    }
}

void GameComboEffect::ResetComboWave() {
    if (!TemporaryData::useEffectGameScore) return;
    // Hiding the parents is enough to hide the circles, whose own active flags stay as they were.
    Hide(wave1Parent);
    Hide(wave2Parent);
    Hide(wave3Parent);
}
