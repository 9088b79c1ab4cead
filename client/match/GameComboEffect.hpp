#pragma once
// The full-screen combo decoration the score keeper drives as the combo
// grows: grade badges, three waves of light, star bubbles at the screen
// edges and falling stars used in turn. Waves follow the player's
// score-effect switch (TemporaryData::useEffectGameScore); badges and stars
// always show. An index past an effect array skips the effect.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class GameComboEffect : public engine::Component {
public:
    engine::Handle<engine::GameObject> wave1Parent, wave1Circle;
    engine::Handle<engine::Transform> wave1Light, wave1Star;
    engine::Handle<engine::GameObject> wave2Parent, wave2Circle;
    engine::Handle<engine::Transform> wave2Light, wave2Star;
    engine::Handle<engine::GameObject> wave3Parent, wave3Circle1, wave3Circle2;
    engine::Handle<engine::Transform> starBubble1, starBubble2;
    std::vector<engine::Handle<engine::GameObject>> comboGradeEffect;
    std::vector<engine::Handle<engine::GameObject>> fallStarEffect;

    void Awake() override;
    /// Lays the effect out for the screen and orientation; `baseY` is the
    /// combo counter's world height.
    void InitialPosition(float baseY);
    void SpawnComboGrade(int index);
    void SpawnFallStar();
    void SpawnWaveCombo(int wave);
    void ResetComboWave();

    int fallStarIndex() const { return _fallStarIdx; }

private:
    int _fallStarIdx = 0;
    int _fallStarSize = 0;
};
